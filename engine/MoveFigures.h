#pragma once

#include <optional>
#include <string>

#include "engine/MotionProfile.h"

namespace torvex {

// The numbers of one calculation. Inertias are in kg·cm², the motor's acceleration in rad/s²,
// torques in N·m whatever the display unit, the ratios as the results show them.
struct MoveFigures {
    double motorInertia = 0;
    double reducerInertia = 0;
    double tableInertia = 0;
    double beltInertia = 0;
    double pulleyScrewInertia = 0;
    double totalInertia = 0;
    double inertiaRatio = 0;
    double extTorque = 0;
    double accel = 0;
    double accelTorque = 0;
    double frictionTorque = 0;
    double gravityTorque = 0;
    double totalTorque = 0;
    std::optional<double> torqueRatio;  // percent; none when no torque is available
    MotionProfile profile;
    std::string verdictMark;
    unsigned verdictFlags = 0;
};

}  // namespace torvex
