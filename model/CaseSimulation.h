#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/MotionProfile.h"
#include "engine/SizingCase.h"
#include "engine/SizingResult.h"
#include "simulation/SimulationDrawing.h"
#include "units/DisplayUnits.h"

namespace torvex {

// What the simulation area of the form reads after a calculation: the profile, the motor
// settings (case fields 42 and 43), the graph lists (44 and 45), the unit lists of the motion,
// and the torque results as Calculate shows them.
SimulationInputs SimulationInputsOf(const SizingCase& form, const SizingResult& result,
                                    const DisplayUnits& units, const MotionProfile& profile,
                                    std::string timeTitle);

// The simulation's texts for the report, as the form shows them.
struct SimulationTexts {
    std::vector<std::pair<std::string_view, std::string>> results;  // result control, text
    std::vector<std::pair<std::string_view, std::string>> inputs;   // inputs written back
};

// The readouts and load factor of a drawing, by the controls that show them, and the operating
// inputs it replaces (motor motion with a pulse unit only).
SimulationTexts SimulationTextsOf(const SimulationOutputs& out);

// Puts the inputs that pulse readouts replace into the form, as the dialog's refresh does.
void ApplyWrittenBackInputs(const PulseReadouts& readouts, SizingCase& form);

}  // namespace torvex
