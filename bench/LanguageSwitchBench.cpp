// A language switch: the main dialog of one language is destroyed and one of the other language
// is built over the same case model and shown. Run offscreen. The English set comes from the
// library next to this program, loaded once as the application does.
#include <benchmark/benchmark.h>

#include "app/EnglishLibraryLoader.h"
#include "bench/StartupDialogs.h"
#include "res/VerdictMessages.h"

namespace {

using namespace torvex;

const res::ResourceSet* English() {
    static const auto library = LoadEnglishLibrary(QCoreApplication::applicationDirPath());
    return library ? &library->Set() : nullptr;
}

void SwitchTo(benchmark::State& state, const res::ResourceSet* resources) {
    if (!resources) {
        state.SkipWithError("libEngLishRes.so is not next to the benchmark");
        return;
    }
    ProgramState program;
    CaseModel model(program, res::VerdictMessagesOf(res::JapaneseResources()), {});
    auto dialog = std::make_unique<CTorvexDlg>(program, model, res::JapaneseResources());
    bench::ShowUntilPainted(*dialog);
    for (auto _ : state) {
        dialog.reset();
        dialog = std::make_unique<CTorvexDlg>(program, model, *resources);
        bench::ShowUntilPainted(*dialog);
    }
}

void SwitchToJapanese(benchmark::State& state) {
    SwitchTo(state, &res::JapaneseResources());
}
BENCHMARK(SwitchToJapanese)->Unit(benchmark::kMillisecond);

void SwitchToEnglish(benchmark::State& state) {
    SwitchTo(state, English());
}
BENCHMARK(SwitchToEnglish)->Unit(benchmark::kMillisecond);

}  // namespace
