#include "analysis/MapAxis.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/InputDomains.h"
#include "engine/NumberText.h"

namespace torvex::analysis {
namespace {

constexpr double kDefaultSpanFactor = 4;
constexpr int kSignificantDigits = 4;

const CaseInput& FieldOf(int field) {
    return kCaseInputs[static_cast<std::size_t>(field)];
}

// Positions on the axis's scale and back.
double ToScale(AxisScale scale, double value) {
    return scale == AxisScale::Logarithmic ? std::log(value) : value;
}
double FromScale(AxisScale scale, double position) {
    return scale == AxisScale::Logarithmic ? std::exp(position) : position;
}

}  // namespace

std::optional<int> MapInputOfKey(std::string_view key) {
    const std::optional<int> field = FieldOfKey(key);
    if (!field || std::ranges::find(kMapInputs, *field) == kMapInputs.end()) {
        return std::nullopt;
    }
    return field;
}

std::vector<int> MapInputsOf(const CalculationInputs& inputs) {
    std::vector<int> used;
    std::copy_if(kMapInputs.begin(), kMapInputs.end(), std::back_inserter(used),
                 [&](int field) { return InputUsed(inputs.form, inputs.currentMechanism, field); });
    return used;
}

std::string MapInputUnit(const CalculationInputs& inputs, int field) {
    return InputUnitText(inputs.form, inputs.currentMechanism, inputs.units, field);
}

const std::string& InputText(const SizingCase& form, int field) {
    return form.*FieldOf(field).text;
}
std::string& InputText(SizingCase& form, int field) {
    return form.*FieldOf(field).text;
}

AxisRange DefaultRange(double current) {
    if (current > 0 && std::isfinite(current)) {
        return {current / kDefaultSpanFactor, current * kDefaultSpanFactor, AxisScale::Logarithmic};
    }
    const double span = std::isfinite(current) ? std::max(std::abs(current), 1.0) : 1.0;
    const double centre = std::isfinite(current) ? current : 0;
    return {centre - span, centre + span, AxisScale::Linear};
}

bool IsUsableRange(const AxisRange& range) {
    const bool finite = std::isfinite(range.from) && std::isfinite(range.to);
    const bool positive = range.from > 0 && range.to > 0;
    return finite && range.from != range.to && (range.scale == AxisScale::Linear || positive);
}

AxisCells AxisCellsOf(const AxisRange& range, std::string_view currentText, int cells) {
    AxisCells axis;
    if (cells <= 0 || !IsUsableRange(range)) {
        return axis;
    }
    const double from = ToScale(range.scale, range.from);
    const double step = (ToScale(range.scale, range.to) - from) / cells;
    // The current value's cell, and the shift that puts its centre on the value.
    double shift = 0;
    const double current = ReadNumber(currentText);
    const bool inScale = range.scale == AxisScale::Linear || current > 0;
    if (inScale && std::isfinite(current)) {
        const double place = (ToScale(range.scale, current) - from) / step;
        if (place >= 0 && place < cells) {
            axis.current = static_cast<std::size_t>(place);
            shift = (place - (static_cast<double>(*axis.current) + 0.5)) * step;
        }
    }
    for (int i = 0; i <= cells; ++i) {
        axis.edges.push_back(FromScale(range.scale, from + shift + i * step));
    }
    for (int i = 0; i < cells; ++i) {
        const auto cell = static_cast<std::size_t>(i);
        std::string text =
            axis.current == cell
                ? std::string(currentText)
                : AxisValueText(FromScale(range.scale, from + shift + (i + 0.5) * step));
        axis.values.push_back(ReadNumber(text));
        axis.texts.push_back(std::move(text));
    }
    return axis;
}

std::string AxisValueText(double value) {
    if (!std::isfinite(value) || value == 0) {
        return "0";
    }
    const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
    const int decimals = std::max(0, kSignificantDigits - 1 - magnitude);
    const double unit = std::pow(10.0, kSignificantDigits - 1 - magnitude);
    const double rounded = std::round(value * unit) / unit;
    char buffer[400];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, decimals)
            .ptr;
    std::string text(buffer, end);
    // Trailing zeros of the decimals say nothing.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

}  // namespace torvex::analysis
