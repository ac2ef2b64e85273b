// Start-up of the main dialog to its first painted window, beside a bare dialog built the same
// way (menu bar and client area of the same size) and the same template in plain Qt widgets. Run
// offscreen; the ratio of the two times is the figure to watch. scripts in bench/startup_ratio
// measure whole processes and instructions.
#include <benchmark/benchmark.h>

#include "bench/PlainDialog.h"
#include "bench/StartupDialogs.h"

namespace {

using namespace torvex::bench;

void BareDialogFirstShow(benchmark::State& state) {
    for (auto _ : state) {
        auto dialog = MakeBareDialog();
        ShowUntilPainted(*dialog);
        benchmark::DoNotOptimize(dialog.get());
    }
}
BENCHMARK(BareDialogFirstShow)->Unit(benchmark::kMillisecond);

void PlainDialogFirstShow(benchmark::State& state) {
    for (auto _ : state) {
        auto dialog = MakePlainDialog(torvex::res::JapaneseResources());
        ShowUntilPainted(*dialog);
        benchmark::DoNotOptimize(dialog.get());
    }
}
BENCHMARK(PlainDialogFirstShow)->Unit(benchmark::kMillisecond);

void MainDialogFirstShow(benchmark::State& state) {
    for (auto _ : state) {
        auto main = std::make_unique<MainDialog>();
        ShowUntilPainted(main->dialog);
        benchmark::DoNotOptimize(main.get());
    }
}
BENCHMARK(MainDialogFirstShow)->Unit(benchmark::kMillisecond);

}  // namespace
