// One full redraw of the motion simulation (both graphs, labels, load factor, readouts) on the
// recording canvas: the cost of the computation and the drawing calls without any painting.
#include <benchmark/benchmark.h>

#include "bench/SimulationBenchCase.h"
#include "simulation/RecordingCanvas.h"

namespace torvex::bench {
namespace {

void FullRedrawRecording(benchmark::State& state) {
    const SimulationInputs in = ExampleSimulation();
    for (auto _ : state) {
        RecordingCanvas speed;
        RecordingCanvas torque;
        SimulationOutputs out = DrawSimulation(speed, kSpeedGeometry, torque, kTorqueGeometry, in);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(FullRedrawRecording)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace torvex::bench

BENCHMARK_MAIN();
