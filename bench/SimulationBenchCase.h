/*
 * Supplies the fixed input and the two graph geometries that the recording and the QPainter
 * benchmarks share, so that both time the same drawing.
 */
#pragma once

#include <string>

#include "res/ResourceIds.h"
#include "res/Resources.h"
#include "simulation/SimulationDrawing.h"

namespace torvex::bench {

// A trapezoidal move on the dialog's graph sizes (speed 297 x 170, torque 297 x 164).
inline SimulationInputs ExampleSimulation() {
    SimulationInputs in;
    in.profile.accelTime = 0.1;
    in.profile.constTime = 0.3;
    in.profile.decelTime = 0.1;
    // The total is stored separately from its phases: 0.1 + 0.3 + 0.1 = 0.5. Change it together
    // with them.
    in.profile.totalTime = 0.5;
    in.profile.ratedTorque = 0.4;
    in.profile.torqueQueryFactor = 200;
    in.profile.motorSpeedMin = 1500;
    in.profile.motorAccel = 628.3185307;
    in.profile.motorRevolutions = 2.5;
    in.profile.appDistance = 25;
    in.profile.appSpeed = 200;
    in.drive = {1000, 100};
    in.torque = {.total = 0.5, .accel = 0.3, .decelRatio = 100};
    in.timeTitle = std::string(res::JapaneseResources().string(res::IDS_TIME_AXIS));
    return in;
}

inline const GraphGeometry kSpeedGeometry = MakeGraphGeometry(297, 170);
inline const GraphGeometry kTorqueGeometry = MakeGraphGeometry(297, 164);

}  // namespace torvex::bench
