#pragma once

#include "engine/SizingCase.h"

namespace torvex {

// The drive train between motor and mechanism: reducer 1 on the motor shaft and reducer 2
// after it, each a gear or a pulley pair; an absent reducer has ratio and efficiency factor 1.
struct ReducerTrain {
    bool first = false;
    bool second = false;
    double r1 = 1;  // speed ratio, input ÷ output
    double r2 = 1;
    double e1 = 1;  // efficiency factor, 100 ÷ efficiency %
    double e2 = 1;
    double direct = 0;        // A: inertia the motor drives directly, kg·cm²
    double throughFirst = 0;  // B: inertia driven through reducer 1 alone, kg·cm²
    double inertia = 0;       // Jr: the reducers' own inertia at the motor shaft, kg·cm²

    // A load-side inertia seen at the motor shaft (× r1² × r2²).
    double InertiaAtMotor(double loadInertia) const;
    // A load-side torque seen at the motor shaft (× r2 × e2, then × r1 × e1).
    double Reflect(double loadTorque) const;
    // A load-side speed, acceleration or travel on the motor shaft (÷ r2, then ÷ r1).
    double ToMotor(double loadValue) const;
    // A motor-side speed, acceleration or travel at the mechanism (× r2, then × r1).
    double ToLoad(double motorValue) const;
    // The torque that accelerates the total inertia `total` (kg·cm²) at `accel` rad/s²: the
    // direct part without loss, the part behind reducer 1 through e1, the rest through the
    // efficiency of the last reducer only.
    double AccelerationTorque(double accel, double total) const;
};

// The drive train of the form's reducer fields; `rotorInertia` is the motor's, kg·cm².
// Reducer 2 is looked at only when reducer 1 is a gear or a pulley.
ReducerTrain ReducerTrainOf(const SizingCase& form, double rotorInertia);

}  // namespace torvex
