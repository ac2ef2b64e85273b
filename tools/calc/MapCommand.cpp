#include "tools/calc/MapCommand.h"

#include "engine/InputDomains.h"
#include "engine/NumberText.h"

namespace torvex::calc {
namespace {

int FieldOfControl(std::string_view control) {
    for (std::size_t i = 0; i < kCaseFields.size(); ++i) {
        if (kCaseFields[i].control == control) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int FieldOfName(std::string_view name) {
    for (const MapInputName& input : kMapInputNames) {
        if (input.name == name) {
            return FieldOfControl(input.control);
        }
    }
    return -1;
}

std::string_view NameOfField(int field) {
    for (const MapInputName& input : kMapInputNames) {
        if (FieldOfControl(input.control) == field) {
            return input.name;
        }
    }
    return {};
}

// Why the case's own value of an axis's input gives no range to draw around it.
std::string NoDefaultRange(const CalculationInputs& inputs, int field, std::string_view option) {
    const std::string name(NameOfField(field));
    return "the case's " + name + " is '" + analysis::InputText(inputs.form, field) +
           "', around which no range can be drawn: give one, as in " + std::string(option) + " " +
           name + ":FROM:TO";
}

Expected<analysis::MapAxis, std::string> AxisOf(const CalculationInputs& inputs,
                                                const MapAxisOption& option) {
    const int field = FieldOfName(option.input);
    if (field < 0 || !InputUsed(inputs.form, inputs.currentMechanism, field)) {
        return Unexpected("the case does not use the input '" + option.input + "'");
    }
    analysis::AxisRange range =
        analysis::DefaultRange(ReadNumber(analysis::InputText(inputs.form, field)));
    if (option.from && option.to) {
        const bool positive = *option.from > 0 && *option.to > 0;
        const bool logarithmic = option.logarithmic.value_or(positive);
        range = {*option.from, *option.to,
                 logarithmic ? AxisScale::Logarithmic : AxisScale::Linear};
    } else if (option.logarithmic) {
        range.scale = *option.logarithmic ? AxisScale::Logarithmic : AxisScale::Linear;
    }
    if (option.from && option.to && !analysis::IsUsableRange(range)) {
        return Unexpected("the range of '" + option.input +
                          "' cannot be drawn: give two different numbers, both above 0 on a "
                          "log scale");
    }
    return analysis::MapAxis{field, range};
}

}  // namespace

Expected<MapRequest, std::string> MapRequestFor(const CalculationInputs& inputs,
                                                const CalcOptions& options) {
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
            const auto chosen = AxisOf(inputs, **option);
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
    for (const auto& [option, axis] :
         {std::pair{"--map-x", &request->x}, std::pair{"--map-y", &request->y}}) {
        if (!analysis::IsUsableRange(axis->range)) {
            return Unexpected(NoDefaultRange(inputs, axis->field, option));
        }
    }
    return *request;
}

}  // namespace torvex::calc
