/*
 * Turns a calculation's verdict flags into a ranked list of figures and their bounds. The flags
 * alone decide what enters; the readings only supply the numbers and are not compared with the
 * limits again.
 */
#include "analysis/ExceededLimits.h"

#include <algorithm>

#include "engine/Judgement.h"
#include "units/DisplayUnits.h"
#include "units/UnitConversion.h"

namespace torvex {

std::vector<LimitExcess> ExceededLimits(const VerdictReadings& readings, unsigned verdictFlags,
                                        int speedUnit) {
    const auto conversion = SpeedConversion(kSpeedMin, speedUnit);
    // Reading and limit both pass through here, so they share a unit; without a conversion both
    // stay as read.
    const auto shownSpeed = [&](double min) { return conversion ? conversion->Apply(min) : min; };
    std::vector<LimitExcess> exceeded;
    if (verdictFlags & VerdictFlags::InertiaNG)
        exceeded.push_back({Limit::InertiaRatio, readings.inertiaRatio, kInertiaRatioLimit, false});
    if (verdictFlags & VerdictFlags::SpeedNG)
        exceeded.push_back({Limit::TopSpeed, shownSpeed(readings.speedMin),
                            shownSpeed(readings.maxSpeedMin), false});
    if (verdictFlags & VerdictFlags::TorqueNG)
        exceeded.push_back(
            {Limit::TorqueRatio, readings.torquePercent, kTorqueLimitPercent, false});
    // A torque ratio that only leaves no margin decides nothing beside a failed check.
    if ((verdictFlags & VerdictFlags::TorqueCaution) && exceeded.empty())
        exceeded.push_back(
            {Limit::TorqueRatio, readings.torquePercent, kTorqueCautionPercent, true});
    // Ranked by ratio, since the units differ: 30 against 10 (3.0) precedes 120 against 100 (1.2).
    // Equal ratios keep the order of the checks above.
    std::stable_sort(
        exceeded.begin(), exceeded.end(),
        [](const LimitExcess& a, const LimitExcess& b) { return a.Share() > b.Share(); });
    return exceeded;
}

}  // namespace torvex
