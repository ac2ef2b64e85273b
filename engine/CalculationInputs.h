#pragma once

#include <optional>

#include "engine/SizingCase.h"
#include "units/DisplayUnits.h"
#include "units/Mechanism.h"

namespace torvex {

// Everything one Calculate reads of a form besides its messages: the inputs, the mechanism
// whose layout the form shows, and the display units.
struct CalculationInputs {
    SizingCase form;
    std::optional<Mechanism> currentMechanism;
    DisplayUnits units;
};

}  // namespace torvex
