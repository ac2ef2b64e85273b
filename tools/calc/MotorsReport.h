#pragma once

#include <string>

#include "analysis/MotorComparison.h"
#include "model/CaseModel.h"
#include "res/Resources.h"
#include "tools/calc/CalcOptions.h"

namespace torvex::calc {

// The case of one opened file sized with every motor.
struct MotorsReport {
    std::string file;
    bool complete = false;  // every input but the motor was ready, so the motors were compared
    unsigned inputReadyMask = 0;
    DisplayUnits units;
    MotorComparison rows;  // filled only for a complete case
};

// Sizes the case now in the model with each motor, as the program's window of all motors does,
// with the load factor of the torque graph of the options' size. The model is left as it is.
MotorsReport CompareOpenedCase(std::string file, const CaseModel& model,
                               const VerdictMessages& messages, const CalcOptions& options);

// The table as text, its titles from the string table of `resources`; ends with a line break.
std::string MotorsTextReport(const MotorsReport& report, const res::ResourceSet& resources);

// One line: the report as a JSON object, without the line break.
std::string MotorsJsonReport(const MotorsReport& report);

}  // namespace torvex::calc
