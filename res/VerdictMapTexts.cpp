/*
 * Composes the texts around a verdict map: axis titles, legend, range refusals and cell tooltips.
 * Verdicts and range faults become message numbers by indexing two arrays with the enum value, so
 * array order and enum order must change together. Labels and units depend on the
 * CalculationInputs passed along. MapAxisTitle serves both the picture and the refusal text, which
 * therefore name an input alike.
 */
#include "res/VerdictMapTexts.h"

#include <array>
#include <utility>

#include "analysis/MapAxis.h"
#include "res/CaseFieldLabels.h"
#include "res/InputDomainTexts.h"
#include "res/MessageArgs.h"
#include "res/MessageIds.h"

namespace torvex::res {
namespace {

// The legend's text of each verdict, in the order of Verdict.
constexpr std::array<int, 3> kVerdictTexts{IDS_MAP_USABLE, IDS_MAP_CAUTION, IDS_MAP_UNUSABLE};

// The message of each range fault, in the order of MapRangeFault.
constexpr std::array<int, 4> kRangeFaultTexts{
    IDS_MAP_RANGE_NOT_A_NUMBER, IDS_MAP_RANGE_OUTSIDE_DOMAIN, IDS_MAP_RANGE_LOG_THROUGH_ZERO,
    IDS_MAP_RANGE_SAME_ENDS};

std::string_view VerdictText(const ResourceSet& resources, Verdict verdict) {
    // at() throws std::out_of_range for a verdict beyond the third instead of reading past the
    // table.
    return resources.string(kVerdictTexts.at(static_cast<std::size_t>(verdict)));
}

// "Load weight: 0.5 kg": input `field` of `inputs` with `text` as its value.
std::string CellValueLine(const ResourceSet& resources, const CalculationInputs& inputs, int field,
                          const std::string& text) {
    std::string value = text;
    // An input without a unit keeps its bare value, with no trailing space.
    if (const std::string unit = MapInputUnit(inputs, field); !unit.empty()) {
        value.append(" ").append(unit);
    }
    return WithArgs(
        resources.string(IDS_MAP_CELL_VALUE),
        {CaseInputLabel(resources, inputs.form, inputs.currentMechanism, field), value});
}

}  // namespace

std::string MapAxisTitle(const ResourceSet& resources, const CalculationInputs& inputs, int field) {
    std::string title = DistinctInputLabel(resources, inputs.form, inputs.currentMechanism, field);
    // A label "Load weight" with unit "kg" becomes "Load weight [kg]"; without a unit no empty
    // brackets appear.
    if (const std::string unit = MapInputUnit(inputs, field); !unit.empty()) {
        title.append(" [").append(unit).append("]");
    }
    return title;
}

// The map comes by value and is moved into the picture, so a caller that no longer needs it can
// move it in and avoid a copy.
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
        .usable = std::string(VerdictText(resources, Verdict::Usable)),
        .caution = std::string(VerdictText(resources, Verdict::Caution)),
        .unusable = std::string(VerdictText(resources, Verdict::Unusable)),
        .current = text(IDS_MAP_CURRENT),
    };
}

std::string MapRangeProblemText(const ResourceSet& resources, const CalculationInputs& inputs,
                                int field, const MapRangeProblem& problem) {
    // Zero means that there is no request text; the second argument is then empty and the string
    // table isn't asked for number 0.
    const int request = DomainRequestString(problem.domain);
    return WithArgs(resources.string(kRangeFaultTexts.at(static_cast<std::size_t>(problem.fault))),
                    {MapAxisTitle(resources, inputs, field),
                     request != 0 ? resources.string(request) : std::string_view()});
}

std::string MapCellTip(const ResourceSet& resources, const MapRequest& request,
                       const VerdictMap& map, std::size_t column, std::size_t row) {
    // Uses the value texts stored with the map's axes rather than formatting values anew; a column
    // or row outside them makes at() throw.
    return CellValueLine(resources, request.inputs, request.x.field, map.x.texts.at(column)) +
           "\n" + CellValueLine(resources, request.inputs, request.y.field, map.y.texts.at(row)) +
           "\n" + std::string(VerdictText(resources, map.at(column, row)));
}

}  // namespace torvex::res
