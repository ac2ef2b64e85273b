/*
 * Gathers what the painter of a verdict map needs, so that painting looks up no resources.
 * VerdictMapPictureOf takes the finished map and the request behind it, copies the axis scales,
 * and builds each axis title through TitleOf and AxisTitle.
 */
#include "analysis/VerdictMapPicture.h"

#include <utility>

#include "res/CaseFieldLabels.h"
#include "res/MessageIds.h"

namespace torvex {
namespace {

std::string TitleOf(const res::ResourceSet& resources, const CalculationInputs& inputs, int field) {
    return AxisTitle(res::CaseInputLabel(resources, inputs.form, inputs.currentMechanism, field),
                     analysis::MapInputUnit(inputs, field));
}

}  // namespace

// A label "Speed" with the unit "mm/s" becomes "Speed [mm/s]"; with an empty unit the label stands
// alone, without brackets.
std::string AxisTitle(std::string_view label, std::string_view unit) {
    std::string title(label);
    if (!unit.empty()) {
        title.append(" [").append(unit).append("]");
    }
    return title;
}

// Takes the map by value and moves it on, so a caller that passes an rvalue pays for no copy of
// the cells.
VerdictMapPicture VerdictMapPictureOf(const res::ResourceSet& resources, const MapRequest& request,
                                      VerdictMap map) {
    const auto text = [&](int id) { return std::string(resources.string(id)); };
    return VerdictMapPicture{
        .map = std::move(map),
        .xScale = request.x.range.scale,
        .yScale = request.y.range.scale,
        .title = text(res::IDS_MAP_TITLE),
        .xTitle = TitleOf(resources, request.inputs, request.x.field),
        .yTitle = TitleOf(resources, request.inputs, request.y.field),
        .usable = text(res::IDS_MAP_USABLE),
        .caution = text(res::IDS_MAP_CAUTION),
        .unusable = text(res::IDS_MAP_UNUSABLE),
        .current = text(res::IDS_MAP_CURRENT),
    };
}

}  // namespace torvex
