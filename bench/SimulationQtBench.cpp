// One full redraw of the motion simulation painted with QPainter into the two graph images, as
// the window does on every refresh; and the part of it that keeps the axis labels apart.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "bench/SimulationBenchCase.h"
#include "simulation/LabelSpacing.h"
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

// Measuring the labels of both graphs on the canvas and choosing those that stand clear: what
// the spacing adds to each FullRedrawImage.
void LabelSpacingImage(benchmark::State& state) {
    const SimulationInputs in = ExampleSimulation();
    QImage image = MakeGraphImage(kSpeedGeometry.width, kSpeedGeometry.height);
    ImageCanvas canvas(image);
    const GraphGeometry& g = kSpeedGeometry;
    const GraphLabel title = TimeAxisTitle(g, in.timeTitle);
    const std::vector<GraphLabel> times = TimeValueLabels(g, in.profile.totalTime);
    const std::vector<GraphLabel> values = ValueLabelsFor(GraphKind::Speed, g, in, in.profile);
    for (auto _ : state) {
        for (int graph = 0; graph < 2; ++graph) {
            benchmark::DoNotOptimize(
                SpacedLabels(InsideWidth(times, canvas, g.width), canvas, {title}));
            benchmark::DoNotOptimize(SpacedLabels(values, canvas));
        }
    }
}
BENCHMARK(LabelSpacingImage)->Unit(benchmark::kMicrosecond);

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
