#include <benchmark/benchmark.h>

#include <optional>

#include "analysis/MapDefaults.h"
#include "analysis/VerdictMap.h"
#include "bench/ThreadCpuClock.h"
#include "engine/Calculate.h"
#include "tests/engine/VerdictCases.h"

namespace torvex {
namespace {

using bench::ThreadCpuSeconds;

// CPU seconds of one full Calculate of `inputs`, averaged over many.
double CalculateSeconds(const CalculationInputs& inputs) {
    constexpr int kRuns = 20000;
    const VerdictMessages messages = testing_cases::JapaneseMessages();
    SizingState state;
    state.profile.verticalMechanism =
        inputs.currentMechanism && IsVertical(*inputs.currentMechanism) ? 1 : 0;
    const double start = ThreadCpuSeconds();
    for (int i = 0; i < kRuns; ++i) {
        SizingResult result =
            Calculate(inputs.form, inputs.currentMechanism, inputs.units, messages, state);
        benchmark::DoNotOptimize(result);
    }
    return (ThreadCpuSeconds() - start) / kRuns;
}

// A 200 x 200 map of a case with its default axes. Counters: the map's CPU time in ms, and
// the map against one full Calculate of the same case, measured in the same run (a map costs
// `map_in_calculates` Calculates; 40000 cells).
void RunMap(benchmark::State& state, const CalculationInputs& inputs) {
    const double calculate = CalculateSeconds(inputs);
    const std::optional<MapRequest> request = DefaultMapRequest(inputs);
    if (!request) {
        state.SkipWithError("the case has no two map inputs");
        return;
    }
    double spent = 0;
    for (auto _ : state) {
        const double start = ThreadCpuSeconds();
        std::optional<VerdictMap> map = ComputeVerdictMap(*request);
        spent += ThreadCpuSeconds() - start;
        benchmark::DoNotOptimize(map);
    }
    const double perMap = spent / static_cast<double>(state.iterations());
    state.counters["map_cpu_ms"] = perMap * 1000;
    state.counters["calculate_cpu_us"] = calculate * 1e6;
    state.counters["map_in_calculates"] = perMap / calculate;
    state.counters["cell_over_calculate"] = perMap / 40000 / calculate;
}

void BM_VerdictMap200UsableBelt(benchmark::State& state) {
    RunMap(state, testing_cases::UsableBeltCase());
}
BENCHMARK(BM_VerdictMap200UsableBelt)->Unit(benchmark::kMillisecond);

void BM_VerdictMap200VerticalScrewMotorMotion(benchmark::State& state) {
    RunMap(state, testing_cases::VerticalScrewMotorMotionCase());
}
BENCHMARK(BM_VerdictMap200VerticalScrewMotorMotion)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torvex

BENCHMARK_MAIN();
