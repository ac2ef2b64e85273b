// A language switch: the main dialog of one language is destroyed and a fresh one of the other
// language is built and shown. Run offscreen. The English set comes from the library next to
// this program, loaded once as the application does.
#include <benchmark/benchmark.h>

#include "app/EnglishLibraryLoader.h"
#include "bench/StartupDialogs.h"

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
    auto dialog = std::make_unique<CTorvexDlg>(program, res::JapaneseResources());
    bench::ShowUntilPainted(*dialog);
    for (auto _ : state) {
        dialog.reset();
        dialog = std::make_unique<CTorvexDlg>(program, *resources);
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
