/*
 * Computes a grid of verdicts by putting each pair of axis texts into one case and calculating it.
 * Input checks are made beforehand, per axis value and once for the remaining inputs, and combined
 * for each cell. Rows run on the outside and columns on the inside, the order in which
 * VerdictMap::at reads the cells.
 */
#include "analysis/VerdictMap.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/Calculate.h"
#include "engine/InputDomains.h"
#include "engine/NumberText.h"

namespace torvex {
namespace {

struct MarkVerdict {
    std::string_view mark;
    Verdict verdict;
};
// "NG" needs no entry, since VerdictOfMark turns every mark not listed here into Unusable.
constexpr std::array<MarkVerdict, 2> kMarks{{{"OK", Verdict::Usable}, {"!?", Verdict::Caution}}};

// For each value of an axis, whether the case that holds it uses an unusable input there.
std::vector<bool> UnusableValues(const MapRequest& request, const MapAxis& axis,
                                 const AxisCells& cells) {
    const CalculationInputs& inputs = request.inputs;
    // An input the case does not use cannot spoil a cell, so its values are all reported as usable
    // without being checked.
    const bool used = InputUsed(inputs.form, inputs.currentMechanism, axis.field);
    std::vector<bool> unusable;
    SizingCase scratch = inputs.form;
    for (const std::string& text : cells.texts) {
        InputText(scratch, axis.field) = text;
        unusable.push_back(
            used && InputProblemOf(scratch, inputs.currentMechanism, axis.field).has_value());
    }
    return unusable;
}

// Whether an input other than the two mapped ones is unusable.
bool OtherInputUnusable(const MapRequest& request) {
    // Problems of the two mapped inputs are left out because their texts in the request are
    // replaced in every cell; UnusableValues judges the replacements.
    const std::vector<InputProblem> problems =
        InputProblems(request.inputs.form, request.inputs.currentMechanism);
    return std::any_of(problems.begin(), problems.end(), [&](const InputProblem& problem) {
        return problem.field != request.x.field && problem.field != request.y.field;
    });
}

}  // namespace

Verdict VerdictOfMark(std::string_view mark) {
    const auto found = std::find_if(kMarks.begin(), kMarks.end(),
                                    [&](const MarkVerdict& entry) { return entry.mark == mark; });
    return found != kMarks.end() ? found->verdict : Verdict::Unusable;
}

// The map must come from the same request, as its texts are written into that request's fields. An
// index beyond an axis throws std::out_of_range.
SizingCase CellCase(const MapRequest& request, const VerdictMap& map, std::size_t column,
                    std::size_t row) {
    SizingCase form = request.inputs.form;
    InputText(form, request.x.field) = map.x.texts.at(column);
    InputText(form, request.y.field) = map.y.texts.at(row);
    return form;
}

std::optional<VerdictMap> ComputeVerdictMap(const MapRequest& request,
                                            const std::atomic<bool>* cancelled) {
    const CalculationInputs& inputs = request.inputs;
    VerdictMap map;
    map.x = AxisCellsOf(request.x.range, InputText(inputs.form, request.x.field), request.columns);
    map.y = AxisCellsOf(request.y.range, InputText(inputs.form, request.y.field), request.rows);
    map.cells.reserve(map.columns() * map.rows());
    const std::vector<bool> xUnusable = UnusableValues(request, request.x, map.x);
    const std::vector<bool> yUnusable = UnusableValues(request, request.y, map.y);
    const bool otherUnusable = OtherInputUnusable(request);
    // One working copy serves all cells: the y text changes once per row and the x text at each
    // column, so no case is copied per cell.
    CalculationInputs cell = inputs;
    SizingState state;
    state.profile.verticalMechanism =
        inputs.currentMechanism && IsVertical(*inputs.currentMechanism) ? 1 : 0;
    for (std::size_t row = 0; row < map.rows(); ++row) {
        // Looked at once per row, so a cancel takes effect after the current row and the partial
        // map is dropped. Relaxed order is enough because the flag guards no other data.
        if (cancelled && cancelled->load(std::memory_order_relaxed)) {
            return std::nullopt;
        }
        InputText(cell.form, request.y.field) = map.y.texts[row];
        for (std::size_t column = 0; column < map.columns(); ++column) {
            InputText(cell.form, request.x.field) = map.x.texts[column];
            const bool usable = !otherUnusable && !xUnusable[column] && !yUnusable[row];
            // Appending keeps the index at row * columns + column: with 200 columns, column 5 of
            // row 2 is cell 405.
            map.cells.push_back(VerdictOfMark(CalculateVerdict(cell, usable, state)));
        }
    }
    return map;
}

}  // namespace torvex
