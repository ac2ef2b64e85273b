// Opening and calculating one case file through the case model, beside the bare path the
// command-line sizer took before it had the model: the file decoded into a record, one Calculate
// and the simulation drawn from it. Both are measured alternately in one run, in CPU time; the
// counters give both figures and the model's ratio to the bare path.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/ThreadCpuClock.h"
#include "casefile/CaseFileCodec.h"
#include "casefile/CaseFileIo.h"
#include "casefile/CaseRecord.h"
#include "model/CaseModel.h"
#include "model/CaseSimulation.h"
#include "simulation/RecordingCanvas.h"
#include "tests/engine/WorkedCase.h"

namespace torvex {
namespace {

using bench::ThreadCpuSeconds;

constexpr int kBatch = 20;  // runs of each per measurement, so the clock's own cost is small

const char* const kExamples[] = {
    "belt-horizontal-kx10-s1.tvx",
    "ballscrew-vertical-gear.tvx",
    "rotary-table-rads-kgfcm.tvx",
};

// The graphs as the dialog draws them.
GraphGeometries DialogGraphs() {
    const GraphGeometry graph = MakeGraphGeometry(297, 170);
    return {graph, graph};
}

// The bare path: decode, one Calculate of the record, the simulation drawn from its results.
SimulationOutputs OpenBare(std::span<const unsigned char> bytes, const VerdictMessages& messages,
                           const GraphGeometries& graphs) {
    const auto fields = DecodeCaseFile(bytes);
    const auto record = ApplyCaseFields(*fields, CaseRecord{});
    const std::optional<Mechanism> mechanism = MechanismOfIndex(record->form.mechanism);
    SizingState sizing;
    sizing.profile.verticalMechanism = mechanism && IsVertical(*mechanism) ? 1 : 0;
    const SizingResult result = Calculate(record->form, mechanism, record->units, messages, sizing);
    const SimulationInputs in =
        SimulationInputsOf(record->form, result, record->units, sizing.profile, std::string());
    RecordingCanvas speed;
    RecordingCanvas torque;
    return DrawSimulation(speed, graphs.speed, torque, graphs.torque, in);
}

void BM_OpenAndCalculate(benchmark::State& state) {
    const std::string file =
        std::string(TORVEX_EXAMPLES) + "/" + kExamples[static_cast<std::size_t>(state.range(0))];
    const auto bytes = ReadCaseFileBytes(file);
    if (!bytes) {
        state.SkipWithError("the example case cannot be read");
        return;
    }
    const VerdictMessages messages = testing_cases::JapaneseMessages();
    const GraphGeometries graphs = DialogGraphs();
    CaseModel model(messages, graphs);
    double bareSeconds = 0;
    double modelSeconds = 0;
    for (auto _ : state) {
        const double start = ThreadCpuSeconds();
        for (int i = 0; i < kBatch; ++i) {
            SimulationOutputs drawn = OpenBare(*bytes, messages, graphs);
            benchmark::DoNotOptimize(drawn);
        }
        const double middle = ThreadCpuSeconds();
        for (int i = 0; i < kBatch; ++i) {
            auto opened = model.Open(*bytes);
            benchmark::DoNotOptimize(opened);
        }
        const double end = ThreadCpuSeconds();
        bareSeconds += middle - start;
        modelSeconds += end - middle;
    }
    const double runs = static_cast<double>(state.iterations()) * kBatch;
    state.SetLabel(kExamples[static_cast<std::size_t>(state.range(0))]);
    state.counters["bare_us"] = bareSeconds / runs * 1e6;
    state.counters["model_us"] = modelSeconds / runs * 1e6;
    state.counters["ratio"] = bareSeconds > 0 ? modelSeconds / bareSeconds : 0;
}
BENCHMARK(BM_OpenAndCalculate)->DenseRange(0, std::size(kExamples) - 1);

}  // namespace
}  // namespace torvex

BENCHMARK_MAIN();
