// One full redraw of the motion simulation painted with QPainter into the two graph images, as
// the window does on every refresh.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "bench/SimulationBenchCase.h"
#include "simulation/qt/ImageCanvas.h"

namespace torvex::bench {
namespace {

void FullRedrawImage(benchmark::State& state) {
    const SimulationInputs in = ExampleSimulation();
    QImage speed = MakeGraphImage(kSpeedGeometry.width, kSpeedGeometry.height);
    QImage torque = MakeGraphImage(kTorqueGeometry.width, kTorqueGeometry.height);
    for (auto _ : state) {
        ImageCanvas speedCanvas(speed);
        ImageCanvas torqueCanvas(torque);
        SimulationOutputs out =
            DrawSimulation(speedCanvas, kSpeedGeometry, torqueCanvas, kTorqueGeometry, in);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(FullRedrawImage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace torvex::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
