#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/ExceededLimits.h"
#include "engine/Calculate.h"
#include "engine/CalculationInputs.h"
#include "engine/MotorCatalogue.h"
#include "engine/SizingResult.h"
#include "simulation/GraphGeometry.h"

namespace torvex {

// One motor's sizing of a case: what the form shows after a Calculate of the case with that
// motor chosen.
struct MotorSizing {
    int motor = 0;              // catalogue row, the motor list's item
    SizingResult result;        // the result texts
    unsigned verdictFlags = 0;  // the flags the verdict colours are painted from
    std::string loadFactor;     // the load factor the torque graph writes
    std::string motorMaxSpeed;  // the motor's maximum speed in the shown speed unit, "%0.3f"
    // The motor of lowest rated torque among the motors of its family judged "OK".
    bool smallestPassing = false;
    // Why the verdict is not "OK": the limits exceeded, the farthest over first, or (unusable)
    // what the verdict's message names first, an input or a figure that is not a number.
    std::vector<LimitExcess> exceeded;
    bool unusable = false;
};

using MotorComparison = std::array<MotorSizing, kMotorCount>;

// Whether a form with this readiness mask can be sized with every motor: every input Calculate
// needs is ready, the choice of the motor aside.
bool CanCompareMotors(unsigned inputReadyMask);

// The family of a motor: its model name up to the first '-' ("KX10" of "KX10-S1").
std::string_view MotorFamily(const MotorSpec& motor);

// Sizes the case of `inputs` with each motor of the catalogue, as many Calculates of the form
// with that motor chosen would, and the load factor of each as the torque graph of `torqueGraph`
// shows it. The motor chosen in `inputs` plays no part. Rows are in catalogue order.
MotorComparison CompareMotors(const CalculationInputs& inputs, const VerdictMessages& messages,
                              const GraphGeometry& torqueGraph);

// When no motor is judged "OK": the row of the motor closest to passing, a "!?" before any "NG",
// then the least far over its farthest limit (the smaller motor of two alike); -1 otherwise.
int ClosestToPassing(const MotorComparison& rows);

}  // namespace torvex
