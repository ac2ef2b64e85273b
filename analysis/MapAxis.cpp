#include "analysis/MapAxis.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/InputDomains.h"
#include "engine/NumberText.h"

namespace torvex {
namespace {

constexpr int kSignificantDigits = 4;
constexpr std::string_view kBlanks = " \t\n\v\f\r";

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

// Whether `text` is wholly a decimal number, as the form writes one, that lies beyond the
// doubles: too large, or so small that it rounds to 0.
bool IsNumberBeyondDoubles(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(kBlanks) + 1));
    if (text.starts_with('+') && !text.substr(1).starts_with('-')) {
        text.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc::result_out_of_range && end == text.data() + text.size();
}

// `value` of the power of ten `magnitude`, rounded to kSignificantDigits digits.
double RoundedToSignificantDigits(double value, int magnitude) {
    const double unit = std::pow(10.0, kSignificantDigits - 1 - magnitude);
    if (std::isfinite(unit)) {
        return std::round(value * unit) / unit;
    }
    // Below about 1e-305 the scale overflows: rounded through its decimal text instead.
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value,
                                    std::chars_format::scientific, kSignificantDigits - 1)
                          .ptr;
    double rounded = 0;
    std::from_chars(text.data(), end, rounded);
    return rounded;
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

bool IsUsableRange(const AxisRange& range) {
    const bool finite = std::isfinite(range.from) && std::isfinite(range.to);
    const bool positive = range.from > 0 && range.to > 0;
    // Two neighbouring doubles can share one logarithm.
    return finite && (range.scale == AxisScale::Linear || positive) &&
           ToScale(range.scale, range.from) != ToScale(range.scale, range.to);
}

Expected<double, RangeEndFault> ReadRangeEnd(std::string_view text) {
    if (text.find_first_not_of(kBlanks) == std::string_view::npos) {
        return Unexpected(RangeEndFault::Empty);
    }
    if (!TextFault(text, InputDomain::AnyNumber)) {
        return ReadNumber(text);
    }
    if (IsNumberBeyondDoubles(text)) {
        return Unexpected(std::isinf(ReadNumber(text)) ? RangeEndFault::TooLarge
                                                       : RangeEndFault::TooSmall);
    }
    return Unexpected(RangeEndFault::NotANumber);
}

AxisCells AxisCellsOf(const AxisRange& range, std::string_view currentText, int cells) {
    AxisCells axis;
    if (cells <= 0 || !IsUsableRange(range)) {
        return axis;
    }
    const double from = ToScale(range.scale, range.from);
    const double to = ToScale(range.scale, range.to);
    // The value `place` cells from the first edge: interpolated, so that it stays finite for
    // any ends, the largest doubles of opposite signs included.
    double shift = 0;  // in cells
    const auto valueAt = [&](double place) {
        return FromScale(range.scale, std::lerp(from, to, (place + shift) / cells));
    };
    // The current value's cell, and the shift that puts its centre on the value.
    const double current = ReadNumber(currentText);
    const bool inScale = range.scale == AxisScale::Linear || current > 0;
    if (inScale && std::isfinite(current)) {
        const double place = AxisShare(from, to, ToScale(range.scale, current)) * cells;
        if (place >= 0 && place < cells) {
            axis.current = static_cast<std::size_t>(place);
            shift = place - (static_cast<double>(*axis.current) + 0.5);
        }
    }
    // A shift that would push an end beyond the doubles (or to 0 on a logarithmic scale) is
    // left out: the current value then lies in its cell, off its centre.
    if (!IsUsableRange({valueAt(0), valueAt(cells), range.scale})) {
        shift = 0;
    }
    for (int i = 0; i <= cells; ++i) {
        axis.edges.push_back(valueAt(i));
    }
    for (int i = 0; i < cells; ++i) {
        const auto cell = static_cast<std::size_t>(i);
        std::string text =
            axis.current == cell ? std::string(currentText) : AxisValueText(valueAt(i + 0.5));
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
    // Near the largest double, rounding up would pass it: such a value is shown whole.
    double rounded = RoundedToSignificantDigits(value, magnitude);
    if (!std::isfinite(rounded)) {
        rounded = value;
    }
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

}  // namespace torvex
