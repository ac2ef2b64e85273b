#pragma once

namespace torvex {

// The times of one point-to-point move with a trapezoidal (or triangular) speed profile.
struct MoveTimes {
    double accelTime = 0;
    double constTime = 0;
    double decelTime = 0;
    double totalTime = 0;
    double topSpeed = 0;  // reached: below the requested speed when the move is triangular
};

// The move of `travel` at top speed `speed` and acceleration `accel` (one consistent unit
// system), decelerating at `decelPercent` % of the acceleration. The move is trapezoidal only
// when the travel is strictly longer than the two ramps.
MoveTimes PlanMove(double speed, double accel, double travel, double decelPercent);

}  // namespace torvex
