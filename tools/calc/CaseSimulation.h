#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/MotionProfile.h"
#include "engine/SizingCase.h"
#include "engine/SizingResult.h"
#include "simulation/SimulationDrawing.h"
#include "tools/calc/CalcOptions.h"
#include "units/DisplayUnits.h"

namespace torvex::calc {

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

// Draws both graphs on `speed` and `torque` as the dialog's redraw does, the speed graph at its
// size in the dialog and the torque graph at `torqueSize`, and gives the drawing's outputs.
SimulationOutputs DrawCaseSimulation(const SimulationInputs& in, GraphSize torqueSize,
                                     Canvas& speed, Canvas& torque);

// The readouts and load factor of a drawing, by the controls that show them, and the operating
// inputs it replaces (motor motion with a pulse unit only).
SimulationTexts SimulationTextsOf(const SimulationOutputs& out);

// Puts the replaced inputs into the form, as the dialog's refresh does.
void ApplyWrittenBackInputs(const SimulationOutputs& out, SizingCase& form);

}  // namespace torvex::calc
