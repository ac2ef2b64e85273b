/*
 * Splits a move into ramp and constant-speed distances, then derives the times from those
 * distances.
 */
#include "engine/MoveProfile.h"

#include <cmath>

namespace torvex {

MoveTimes PlanMove(double speed, double accel, double travel, double decelPercent) {
    const double decel = accel * decelPercent / 100;
    double accelDistance = speed * speed / (2 * accel);
    double decelDistance = speed * speed / (2 * decel);
    // Speed 100, acceleration 1000 and 50 % deceleration need ramps of 5 + 10. A travel of 10 is
    // too short, so it splits into 3.33 and 6.67 and the top speed is about 81.6.
    const bool trapezoidal = travel > accelDistance + decelDistance;
    double constDistance = 0;
    if (trapezoidal) {
        constDistance = travel - accelDistance - decelDistance;
    } else {
        // The ramps share the travel in the ratio of deceleration to acceleration.
        accelDistance = travel / (100 / decelPercent + 1);
        decelDistance = travel - accelDistance;
    }
    MoveTimes move;
    move.accelTime = std::sqrt(2 * accelDistance / accel);
    move.decelTime = std::sqrt(2 * decelDistance / decel);
    move.topSpeed = trapezoidal ? speed : accel * move.accelTime;
    move.constTime = constDistance / move.topSpeed;
    move.totalTime = (move.constTime + move.accelTime) + move.decelTime;
    return move;
}

}  // namespace torvex
