#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/AxisTicks.h"
#include "base/Expected.h"
#include "engine/CalculationInputs.h"
#include "engine/CaseInputs.h"
#include "engine/SizingCase.h"

namespace torvex {

// The inputs a verdict map can run along, in the order kCaseInputs gives them (its mapAxis):
// text inputs of a continuous quantity. The acceleration is the input as the case gives it, a
// rate or a time, in the case's own unit.
inline constexpr auto kMapInputs = [] {
    std::array<int, std::ranges::count_if(kCaseInputs, &CaseInput::mapAxis)> fields{};
    for (std::size_t field = 0; field < kCaseInputs.size(); ++field) {
        if (const int order = kCaseInputs[field].mapAxis; order > 0) {
            fields.at(static_cast<std::size_t>(order - 1)) = static_cast<int>(field);
        }
    }
    return fields;
}();

// The map input (a field of kMapInputs) that `key` names; nullopt for a key of another input
// or of none.
std::optional<int> MapInputOfKey(std::string_view key);

// The map inputs that a calculation of `inputs` reads, in the order of kMapInputs.
std::vector<int> MapInputsOf(const CalculationInputs& inputs);

// The unit the form shows beside input `field` for `inputs` ("" for none): InputUnitText.
std::string MapInputUnit(const CalculationInputs& inputs, int field);

// The text of input `field` (a text field of kCaseInputs) in `form`.
const std::string& InputText(const SizingCase& form, int field);
std::string& InputText(SizingCase& form, int field);

// The span of one axis. A logarithmic span needs both ends above 0.
struct AxisRange {
    double from = 0;
    double to = 0;
    AxisScale scale = AxisScale::Linear;
};

// Whether a range can be drawn: finite ends that differ on its scale, both above 0 on a
// logarithmic one.
bool IsUsableRange(const AxisRange& range);

// Why a typed end of a range is not a number.
enum class RangeEndFault {
    Empty,
    NotANumber,  // not wholly a decimal number ("12abc", "nan", "inf")
    TooLarge,    // a number beyond the largest double ("1e400")
    TooSmall,    // a number other than 0 that rounds to 0 ("1e-400")
};

// An end of a range read as the form reads numbers: blanks around it, a sign ("+1" is 1) and an
// exponent allowed.
Expected<double, RangeEndFault> ReadRangeEnd(std::string_view text);

// One axis of a map: which input runs along it and over what.
struct MapAxis {
    int field = 0;
    AxisRange range;
};

// The cells along one axis: the text each cell puts into the input, the value it reads as,
// the cell edges (one more than the cells, on the axis's scale) and the cell of the current
// value. The axis is shifted by at most half a cell so that the current value, when it lies
// in the range, is exactly the value of its cell, with the form's own text.
struct AxisCells {
    std::vector<std::string> texts;
    std::vector<double> values;
    std::vector<double> edges;
    std::optional<std::size_t> current;
};

AxisCells AxisCellsOf(const AxisRange& range, std::string_view currentText, int cells);

// A value as an input text: four significant digits, no exponent.
std::string AxisValueText(double value);

}  // namespace torvex
