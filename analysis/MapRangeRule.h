#pragma once

#include <optional>

#include "analysis/MapAxis.h"
#include "engine/CalculationInputs.h"
#include "engine/CaseInputs.h"

namespace torvex {

// Why a range cannot be the axis of a map input, in the order the ends are checked.
enum class MapRangeFault {
    NotANumber,      // an end is no finite number
    OutsideDomain,   // an end lies outside the values the input takes (a mass below 0)
    LogThroughZero,  // a logarithmic axis with an end at or below 0
    SameEnds,        // the two ends fall on one point of the axis's scale
};

// A refused range: why, the input's domain (for OutsideDomain), and which ends are at fault.
struct MapRangeProblem {
    MapRangeFault fault;
    InputDomain domain;
    bool from;
    bool to;

    friend bool operator==(const MapRangeProblem&, const MapRangeProblem&) = default;
};

// The one rule for the range of a map's axis, in the window and in torvex-calc: both ends
// finite and within the domain of input `field` as the case means it (the domain the form
// checks the input against), above 0 on a logarithmic scale, and apart on the axis's scale.
// std::nullopt when the range can be drawn.
std::optional<MapRangeProblem> MapRangeProblemOf(const CalculationInputs& inputs, int field,
                                                 const AxisRange& range);

}  // namespace torvex
