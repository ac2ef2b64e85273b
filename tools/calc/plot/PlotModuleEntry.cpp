// The exported entry points of the plot module; see tools/calc/PlotModule.h.
#include <QByteArray>
#include <string>

#include "analysis/qt/SpeedTorqueChart.h"
#include "analysis/qt/VerdictMapPainter.h"
#include "tools/calc/PlotModule.h"
#include "tools/calc/plot/QtGraphPicture.h"

namespace {

// Copies a drawn picture into the tool's string; false when nothing was drawn.
bool Handed(const QByteArray& drawn, std::string& bytes) {
    // The explicit length matters because picture data may contain zero bytes, at which a plain C
    // string copy would stop.
    bytes.assign(drawn.constData(), static_cast<std::size_t>(drawn.size()));
    return !bytes.empty();
}

}  // namespace

// C linkage keeps the symbol name unmangled for lookup by name, and the visibility attribute
// exports it even if the module is built with hidden symbols.
extern "C" __attribute__((visibility("default"))) const char* TorvexCalcPlotStamp() {
    return torvex::calc::kPlotModuleStamp;
}

// Ownership of the new object passes to the caller; nothing here keeps a pointer to it.
extern "C" __attribute__((visibility("default"))) torvex::calc::GraphPicture*
TorvexCalcNewGraphPicture(torvex::calc::GraphSize speed, torvex::calc::GraphSize torque) {
    return new torvex::calc::QtGraphPicture(speed, torque);
}

extern "C" __attribute__((visibility("default"))) bool TorvexCalcDrawSpeedTorque(
    torvex::PictureFormat format, const torvex::SpeedTorqueView& view,
    const torvex::SpeedTorqueTexts& texts, std::string& bytes) {
    // Must stay in scope until the chart is drawn, although it is not used by name. It is null
    // when an application already exists, which then serves instead.
    const auto application = torvex::calc::GuiApplicationForDrawing();
    return Handed(torvex::SpeedTorqueChartBytes(format, torvex::kSpeedTorqueChartSize, view, texts),
                  bytes);
}

extern "C" __attribute__((visibility("default"))) bool TorvexCalcDrawVerdictMap(
    torvex::PictureFormat format, const torvex::VerdictMapPicture& picture, std::string& bytes) {
    // Held for the length of the drawing, as for the speed-torque chart.
    const auto application = torvex::calc::GuiApplicationForDrawing();
    return Handed(
        torvex::VerdictMapBytes(format, torvex::kMapPictureWidth, torvex::kMapPictureHeight,
                                picture, torvex::FormPalette()),
        bytes);
}
