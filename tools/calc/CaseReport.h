#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/SpeedTorque.h"
#include "engine/Calculate.h"
#include "model/CaseModel.h"
#include "simulation/SimulationDrawing.h"
#include "tools/calc/CalcOptions.h"

namespace torvex::calc {

// Everything the tool reports for one opened case; both outputs are written from this.
struct CaseReport {
    std::string file;
    bool complete = false;  // the mask was 8191 and the case was calculated
    unsigned inputReadyMask = 0;
    std::optional<Mechanism> mechanism;
    DisplayUnits units;
    // Filled only for a complete case.
    std::vector<std::pair<std::string_view, std::string>> results;  // result control, text
    std::vector<std::pair<std::string_view, std::string>> inputs;   // written back by the graphs
    unsigned verdictFlags = 0;
    std::vector<std::pair<std::string_view, double>> motionProfile;  // field name, value
    SimulationInputs simulation;  // what the two graphs are drawn from
    SpeedTorqueView speedTorque;  // the move against the motor's speed-torque curve
};

// The report of the case just opened into the model: its results, when opening it calculated
// it, with the motion drawn from them (the readouts and the pulse commands written back).
CaseReport ReportOpenedCase(std::string file, const CaseModel& model);

}  // namespace torvex::calc
