#include "res/VerdictMapTexts.h"

#include <utility>

#include "analysis/MapAxis.h"
#include "res/CaseFieldLabels.h"
#include "res/MessageIds.h"

namespace torvex::res {

std::string MapAxisTitle(const ResourceSet& resources, const CalculationInputs& inputs, int field) {
    std::string title = DistinctInputLabel(resources, inputs.form, inputs.currentMechanism, field);
    if (const std::string unit = MapInputUnit(inputs, field); !unit.empty()) {
        title.append(" [").append(unit).append("]");
    }
    return title;
}

VerdictMapPicture VerdictMapPictureOf(const ResourceSet& resources, const MapRequest& request,
                                      VerdictMap map) {
    const auto text = [&](int id) { return std::string(resources.string(id)); };
    return VerdictMapPicture{
        .map = std::move(map),
        .xScale = request.x.range.scale,
        .yScale = request.y.range.scale,
        .title = text(IDS_MAP_TITLE),
        .xTitle = MapAxisTitle(resources, request.inputs, request.x.field),
        .yTitle = MapAxisTitle(resources, request.inputs, request.y.field),
        .usable = text(IDS_MAP_USABLE),
        .caution = text(IDS_MAP_CAUTION),
        .unusable = text(IDS_MAP_UNUSABLE),
        .current = text(IDS_MAP_CURRENT),
    };
}

}  // namespace torvex::res
