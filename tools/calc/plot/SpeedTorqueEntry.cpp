// The plot module's speed-torque chart; see tools/calc/PlotModule.h.
#include "analysis/qt/SpeedTorqueChart.h"
#include "tools/calc/PlotModule.h"
#include "tools/calc/plot/QtGraphPicture.h"

extern "C" __attribute__((visibility("default"))) bool TorvexCalcSaveSpeedTorque(
    const std::string& path, const torvex::SpeedTorqueView& view,
    const torvex::SpeedTorqueTexts& texts, std::string& error) {
    const auto application = torvex::calc::GuiApplicationForDrawing();
    const auto saved =
        torvex::SaveSpeedTorqueChart(path, torvex::kSpeedTorqueChartSize, view, texts);
    if (!saved)
        error = saved.error();
    return saved.has_value();
}
