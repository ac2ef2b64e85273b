// The table of all fifteen motors for one case (fifteen Calculates and their load factors)
// beside one Calculate of the same case, in CPU time, measured alternately in one run. The
// counters give both figures per run and the table's ratio to one Calculate.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/MotorComparison.h"
#include "bench/ThreadCpuClock.h"
#include "casefile/CaseFileIo.h"
#include "tests/engine/WorkedCase.h"
#include "tools/calc/CalcOptions.h"
#include "tools/calc/CaseOpening.h"

namespace torvex {
namespace {

using bench::ThreadCpuSeconds;

constexpr int kBatch = 20;  // runs of each per measurement, so the clock's own cost is small

const VerdictMessages kMessages = testing_cases::JapaneseMessages();

const char* const kExamples[] = {
    "belt-horizontal-kx10-s1.tvx",
    "ballscrew-vertical-gear.tvx",
    "rotary-table-rads-kgfcm.tvx",
};

CaseModel OpenExample(const std::string& name) {
    const std::string file = std::string(TORVEX_EXAMPLES) + "/" + name;
    CaseModel model(kMessages, calc::GraphGeometriesOf({}));
    if (const auto bytes = ReadCaseFileBytes(file)) {
        (void)calc::OpenCaseBytes(file, *bytes, model);
    }
    return model;
}

void BM_AllMotorsTable(benchmark::State& state) {
    const CaseModel model = OpenExample(kExamples[state.range(0)]);
    const CalculationInputs inputs = model.CalculationInputsNow();
    const calc::GraphSize size = calc::DialogGraphSize("IDC_TORQUE_GRAPH");
    const GraphGeometry graph = MakeGraphGeometry(size.width, size.height);
    double calculateSeconds = 0;
    double tableSeconds = 0;
    for (auto _ : state) {
        const double start = ThreadCpuSeconds();
        for (int i = 0; i < kBatch; ++i) {
            SizingState sizing = model.Sizing();
            SizingResult result =
                Calculate(inputs.form, inputs.currentMechanism, inputs.units, kMessages, sizing);
            benchmark::DoNotOptimize(result);
        }
        const double middle = ThreadCpuSeconds();
        for (int i = 0; i < kBatch; ++i) {
            MotorComparison rows = CompareMotors(inputs, kMessages, graph);
            benchmark::DoNotOptimize(rows);
        }
        const double end = ThreadCpuSeconds();
        calculateSeconds += middle - start;
        tableSeconds += end - middle;
    }
    const double runs = static_cast<double>(state.iterations()) * kBatch;
    state.SetLabel(kExamples[state.range(0)]);
    state.counters["calculate_us"] = calculateSeconds / runs * 1e6;
    state.counters["table_us"] = tableSeconds / runs * 1e6;
    state.counters["ratio"] = calculateSeconds > 0 ? tableSeconds / calculateSeconds : 0;
}
BENCHMARK(BM_AllMotorsTable)->DenseRange(0, std::size(kExamples) - 1);

}  // namespace
}  // namespace torvex

BENCHMARK_MAIN();
