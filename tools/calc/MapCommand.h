#pragma once

#include <string>

#include "analysis/VerdictMap.h"
#include "base/Expected.h"
#include "engine/CalculationInputs.h"
#include "res/Resources.h"
#include "tools/calc/CalcOptions.h"

namespace torvex::calc {

// The verdict map --map asks for the case `inputs`: the axes of --map-x and --map-y, the
// case's defaults for those not given; or why it cannot be drawn (a range the map's range rule
// refuses in the words of `resources`, as the map window says it).
Expected<MapRequest, std::string> MapRequestFor(const CalculationInputs& inputs,
                                                const CalcOptions& options,
                                                const res::ResourceSet& resources);

}  // namespace torvex::calc
