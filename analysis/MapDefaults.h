#pragma once

#include <array>
#include <optional>

#include "analysis/ExceededLimits.h"
#include "analysis/MapAxis.h"
#include "analysis/VerdictMap.h"
#include "engine/CalculationInputs.h"

namespace torvex {

// The limit of the verdict that decides a case: the one it fails, or else the one nearest to
// failing (each reading as a share of the value where the verdict changes).
Limit DecidingLimitOf(const CalculationInputs& inputs);

// The range of map input `field` around its value in `inputs`, within the input's domain:
// a quarter to four times a value above 0 on a logarithmic scale, the factor four times wider
// for each step of `widening`; a value of 0 or below gets a linear span of its size (at least
// 1) either side, cut at 0 where the input cannot go below it. Percentages stop at 100.
AxisRange DefaultRangeOf(const CalculationInputs& inputs, int field, int widening = 0);

// The default ranges of a map of `inputs` over `fields`: widened together, step by step within
// each input's domain, until the map holds at least two verdicts (or widening no longer helps).
std::array<AxisRange, 2> DefaultMapRanges(const CalculationInputs& inputs,
                                          const std::array<int, 2>& fields);

// The map that shows what decides the case: the two inputs the deciding limit depends on most
// directly (the load inertia or weight and a reducer ratio for an inertia ratio, and so on), in
// ranges that hold at least two verdicts where the inputs allow it; std::nullopt for a case
// with fewer than two map inputs.
std::optional<MapRequest> DefaultMapRequest(const CalculationInputs& inputs);

}  // namespace torvex
