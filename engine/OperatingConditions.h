#pragma once

#include "engine/Mechanisms.h"
#include "engine/Reducers.h"

namespace torvex {

// The operating conditions of the move on both sides of the drive train.
struct LoadMotion {
    double motorAccel = 0;   // rad/s² of the motor shaft
    double speed = 0;        // requested top speed at the mechanism (mm/s, or rad/s rotary)
    double accel = 0;        // acceleration at the mechanism (mm/s², or rad/s² rotary)
    double travel = 0;       // travel at the mechanism (mm, or rad rotary)
    double appDistance = 0;  // the travel in the application's unit (mm, or the angle unit)
};

// The conditions typed as the application's motion (motion basis 0).
LoadMotion ApplicationMotion(const MechanismModel& model, const MechanismInput& in,
                             const ReducerTrain& reducers);

// The conditions typed as the motor's motion (motion basis 1) in the motor's units, pulses
// included, brought through the reducers and the mechanism to the load side.
LoadMotion MotorMotion(const MechanismModel& model, const MechanismInput& in,
                       const ReducerTrain& reducers);

// The conditions of the form's motion basis.
LoadMotion OperatingConditions(const MechanismModel& model, const MechanismInput& in,
                               const ReducerTrain& reducers);

}  // namespace torvex
