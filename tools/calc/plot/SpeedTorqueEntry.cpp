// The plot module's speed-torque chart; see tools/calc/PlotModule.h.
#include "analysis/qt/SpeedTorqueChart.h"
#include "tools/calc/PlotModule.h"
#include "tools/calc/plot/QtGraphPicture.h"

extern "C" __attribute__((visibility("default"))) bool TorvexCalcDrawSpeedTorque(
    torvex::analysis::PictureFormat format, const torvex::SpeedTorqueView& view,
    const torvex::SpeedTorqueTexts& texts, std::string& bytes) {
    // The local keeps the application alive while the chart's text is painted; dropping the
    // variable would destroy the application at once.
    const auto application = torvex::calc::GuiApplicationForDrawing();
    const QByteArray drawn =
        torvex::SpeedTorqueChartBytes(format, torvex::kSpeedTorqueChartSize, view, texts);
    // Copies by length, since the bytes are binary. An empty result means that nothing was drawn
    // and gives false.
    bytes.assign(drawn.constData(), static_cast<std::size_t>(drawn.size()));
    return !bytes.empty();
}
