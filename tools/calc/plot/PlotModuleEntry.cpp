// The exported entry points of the plot module; see tools/calc/PlotModule.h.
#include <string>

#include "analysis/qt/SpeedTorqueChart.h"
#include "analysis/qt/VerdictMapPainter.h"
#include "tools/calc/PlotModule.h"
#include "tools/calc/plot/QtGraphPicture.h"

namespace {

// The result of `saved` as it crosses the C boundary: its reason is kept here until the next
// call, as the tool copies it at once.
torvex::calc::PlotModuleResult ResultOf(const torvex::Expected<void, std::string>& saved) {
    static std::string reason;
    if (saved) {
        return {nullptr};
    }
    reason = saved.error();
    return {reason.c_str()};
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const char* TorvexCalcPlotStamp() {
    return torvex::calc::kPlotModuleStamp;
}

extern "C" __attribute__((visibility("default"))) torvex::calc::GraphPicture*
TorvexCalcNewGraphPicture(torvex::calc::GraphSize speed, torvex::calc::GraphSize torque) {
    return new torvex::calc::QtGraphPicture(speed, torque);
}

extern "C" __attribute__((visibility("default"))) torvex::calc::PlotModuleResult
TorvexCalcSaveSpeedTorque(const char* path, const torvex::SpeedTorqueView& view,
                          const torvex::SpeedTorqueTexts& texts) {
    const auto application = torvex::calc::GuiApplicationForDrawing();
    return ResultOf(torvex::SaveSpeedTorqueChart(path, torvex::kSpeedTorqueChartSize, view, texts));
}

extern "C" __attribute__((visibility("default"))) torvex::calc::PlotModuleResult
TorvexCalcSaveVerdictMap(const char* path, const torvex::VerdictMapPicture& picture) {
    const auto application = torvex::calc::GuiApplicationForDrawing();
    return ResultOf(torvex::SaveVerdictMap(
        path, torvex::kMapPictureWidth, torvex::kMapPictureHeight, picture, torvex::FormPalette()));
}
