#include "tools/calc/MapCommand.h"

#include <array>
#include <utility>

#include "analysis/MapDefaults.h"
#include "analysis/MapRangeRule.h"
#include "engine/CaseInputs.h"
#include "engine/InputDomains.h"
#include "res/VerdictMapTexts.h"

namespace torvex::calc {
namespace {

// Why the case's own value of an axis's input gives no range to draw around it.
std::string NoDefaultRange(const CalculationInputs& inputs, int field, std::string_view option) {
    // A map's input has one key whatever the mechanism.
    const std::string key(KeysOf(kCaseInputs[static_cast<std::size_t>(field)]).front());
    return "the case's " + key + " is '" + InputText(inputs.form, field) +
           "', around which no range can be drawn: give one, as in " + std::string(option) + " " +
           key + ":FROM:TO";
}

// The axis an option asks for; without ends, its range is left for the defaults of the pair.
Expected<MapAxis, std::string> AxisOf(const CalculationInputs& inputs, const MapAxisOption& option,
                                      const res::ResourceSet& resources) {
    const std::optional<int> input = MapInputOfKey(option.input);
    if (!input || !InputUsed(inputs.form, inputs.currentMechanism, *input)) {
        return Unexpected("the case does not use the input '" + option.input + "'");
    }
    if (!option.from || !option.to) {
        return MapAxis{*input, {}};
    }
    const bool positive = *option.from > 0 && *option.to > 0;
    const bool logarithmic = option.logarithmic.value_or(positive);
    const AxisRange range{*option.from, *option.to,
                          logarithmic ? AxisScale::Logarithmic : AxisScale::Linear};
    if (const auto problem = MapRangeProblemOf(inputs, *input, range)) {
        return Unexpected(res::MapRangeProblemText(resources, inputs, *input, *problem));
    }
    return MapAxis{*input, range};
}

// Whether the option gives both ends of its axis's range.
bool GivesRange(const std::optional<MapAxisOption>& option) {
    return option && option->from && option->to;
}

}  // namespace

Expected<MapRequest, std::string> MapRequestFor(const CalculationInputs& inputs,
                                                const CalcOptions& options,
                                                const res::ResourceSet& resources) {
    std::optional<MapRequest> request = DefaultMapRequest(inputs);
    if (!request) {
        if (!options.mapX || !options.mapY) {
            return Unexpected(std::string("the case has no two inputs that a map can run along"));
        }
        request = MapRequest{inputs, {}, {}};
    }
    const MapRequest defaults = *request;
    for (const auto& [option, axis] :
         {std::pair{&options.mapX, &request->x}, std::pair{&options.mapY, &request->y}}) {
        if (*option) {
            const auto chosen = AxisOf(inputs, **option, resources);
            if (!chosen) {
                return Unexpected(chosen.error());
            }
            *axis = *chosen;
        }
    }
    // One axis given the other's default input: the other takes the first's default.
    if (request->x.field == request->y.field && !options.mapY) {
        request->y = defaults.x;
    } else if (request->x.field == request->y.field && !options.mapX) {
        request->x = defaults.y;
    }
    if (request->x.field == request->y.field) {
        return Unexpected(std::string("the map's two axes need two different inputs"));
    }
    // An axis without ends of its own takes the default range of the pair shown.
    const std::array<AxisRange, 2> pairRanges =
        DefaultMapRanges(inputs, {request->x.field, request->y.field});
    const std::array<std::pair<const std::optional<MapAxisOption>*, MapAxis*>, 2> axes{
        {{&options.mapX, &request->x}, {&options.mapY, &request->y}}};
    for (std::size_t i = 0; i < axes.size(); ++i) {
        const auto& [option, axis] = axes[i];
        if (GivesRange(*option)) {
            continue;
        }
        axis->range = pairRanges[i];
        if (*option && (*option)->logarithmic) {
            axis->range.scale =
                *(*option)->logarithmic ? AxisScale::Logarithmic : AxisScale::Linear;
        }
    }
    // A default range the rule refuses leaves the range to the user.
    for (const auto& [option, axis] :
         {std::pair{"--map-x", &request->x}, std::pair{"--map-y", &request->y}}) {
        if (MapRangeProblemOf(inputs, axis->field, axis->range)) {
            return Unexpected(NoDefaultRange(inputs, axis->field, option));
        }
    }
    return *request;
}

}  // namespace torvex::calc
