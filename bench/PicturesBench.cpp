// Rasterising the pictures at their size of use: the mechanism picture is loaded again on every
// paint of the window (a kept rendering), the logo and the icon once per dialog.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "res/Pictures.h"
#include "res/ResourceIds.h"

namespace torvex::bench {
namespace {

void MechanismPicture150(benchmark::State& state) {
    const int id = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QImage image = res::LoadBitmap(id, {150, 150});
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(MechanismPicture150)
    ->Arg(res::IDB_BELT_HORIZONTAL)
    ->Arg(res::IDB_BALL_SCREW_VERTICAL)
    ->Arg(res::IDB_ROTARY_TABLE)
    ->Unit(benchmark::kMicrosecond);

// A size not asked for before: the drawing is rasterised anew (more sizes than are kept).
void MechanismPictureFirstRendering(benchmark::State& state) {
    int step = 0;
    for (auto _ : state) {
        const int side = 150 + step++ % 64;
        QImage image = res::LoadBitmap(res::IDB_BELT_HORIZONTAL, {side, side});
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(MechanismPictureFirstRendering)->Unit(benchmark::kMicrosecond);

void Logo(benchmark::State& state) {
    for (auto _ : state) {
        QImage image = res::LoadBitmap(res::IDB_LOGO);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(Logo)->Unit(benchmark::kMicrosecond);

void WindowIcon(benchmark::State& state) {
    for (auto _ : state) {
        QIcon icon = res::LoadIcon(res::IDR_MAINFRAME);
        benchmark::DoNotOptimize(icon);
    }
}
BENCHMARK(WindowIcon)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace torvex::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
