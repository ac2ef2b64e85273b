// The exported entry points of the plot module; see tools/calc/PlotModule.h.
#include "analysis/qt/VerdictMapPainter.h"
#include "form/VerdictColours.h"
#include "tools/calc/PlotModule.h"
#include "tools/calc/plot/QtGraphPicture.h"

extern "C" __attribute__((visibility("default"))) const char* TorvexCalcPlotStamp() {
    return torvex::calc::kPlotModuleStamp;
}

extern "C" __attribute__((visibility("default"))) torvex::calc::GraphPicture*
TorvexCalcNewGraphPicture(torvex::calc::GraphSize speed, torvex::calc::GraphSize torque) {
    return new torvex::calc::QtGraphPicture(speed, torque);
}

extern "C" __attribute__((visibility("default"))) bool TorvexCalcDrawVerdictMap(
    torvex::analysis::PictureFormat format, const torvex::analysis::VerdictMapPicture& picture,
    std::string& bytes) {
    const auto application = torvex::calc::GuiApplicationForDrawing();
    const torvex::analysis::MapPalette palette{torvex::kPassingColour, torvex::kCautionColour,
                                               torvex::kFailingColour};
    const QByteArray drawn =
        torvex::analysis::VerdictMapBytes(format, torvex::analysis::kMapPictureWidth,
                                          torvex::analysis::kMapPictureHeight, picture, palette);
    bytes.assign(drawn.constData(), static_cast<std::size_t>(drawn.size()));
    return !bytes.empty();
}
