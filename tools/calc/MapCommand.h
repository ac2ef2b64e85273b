#pragma once

#include <string>

#include "analysis/VerdictMap.h"
#include "base/Expected.h"
#include "engine/CalculationInputs.h"
#include "tools/calc/CalcOptions.h"

namespace torvex::calc {

// The verdict map --map asks for the case `inputs`: the axes of --map-x and --map-y, the
// case's defaults for those not given; or why it cannot be drawn.
Expected<MapRequest, std::string> MapRequestFor(const CalculationInputs& inputs,
                                                const CalcOptions& options);

}  // namespace torvex::calc
