#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/MapAxis.h"
#include "engine/CalculationInputs.h"

namespace torvex {

// The three verdicts of a calculation, as its mark shows them: "OK", "!?" and "NG".
enum class Verdict : std::uint8_t { Usable, Caution, Unusable };

// The verdict a mark text stands for; any other text is not usable.
Verdict VerdictOfMark(std::string_view mark);

// What to map: the case, and the two inputs that run along the axes (different inputs).
struct MapRequest {
    CalculationInputs inputs;
    MapAxis x;
    MapAxis y;
    int columns = 200;
    int rows = 200;
};

// The verdict of every cell: the verdict of one Calculate of the case with the cell's two
// values, row by row from the first value of y.
struct VerdictMap {
    AxisCells x;
    AxisCells y;
    std::vector<Verdict> cells;

    std::size_t columns() const { return x.texts.size(); }
    std::size_t rows() const { return y.texts.size(); }
    Verdict at(std::size_t column, std::size_t row) const {
        return cells[row * columns() + column];
    }
};

// The case a cell stands for: the request's case with the cell's two texts.
SizingCase CellCase(const MapRequest& request, const VerdictMap& map, std::size_t column,
                    std::size_t row);

// Maps the request; std::nullopt when `cancelled` was set meanwhile. A range that cannot be
// drawn gives an axis of no cells. Each cell costs a fraction of a full Calculate: no result
// text is written, and the check of the inputs is made once per axis value.
std::optional<VerdictMap> ComputeVerdictMap(const MapRequest& request,
                                            const std::atomic<bool>* cancelled = nullptr);

}  // namespace torvex
