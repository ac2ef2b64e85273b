#pragma once

#include <optional>

namespace torvex {

// The torque of each phase of a move held as a step (N·m, signed) and how long each phase lasts
// (s); `holding` is the torque the motor gives while the axis rests after the move.
struct PhaseTorques {
    double accel = 0;
    double constant = 0;
    double decel = 0;
    double accelTime = 0;
    double constTime = 0;
    double decelTime = 0;
    double holding = 0;
};

// The root mean square of the three phase torques over the move, exact for step levels however
// short a phase is. None when the move takes no time or a value is not a finite number.
std::optional<double> MoveRmsTorque(const PhaseTorques& move);

// What rest after each move keeps the RMS torque of the whole cycle within the rated torque.
enum class DwellNeed {
    None,        // the move alone is within the rated torque
    Rest,        // `seconds` of rest are needed
    Impossible,  // no rest is long enough: the holding torque is not below the rated torque
    Undefined,   // a torque, a time or the rated torque is not a finite number
};

struct Dwell {
    DwellNeed need = DwellNeed::Undefined;
    double seconds = 0;  // the shortest rest, for DwellNeed::Rest
};

// The shortest rest t at the holding torque with (S + Th²·t) / (T + t) <= Tr², where S is the
// move's sum of squared torque over time and T its duration.
Dwell RequiredDwell(const PhaseTorques& move, double ratedTorque);

// The RMS torque of a cycle of the move and a rest of `restSeconds` at the holding torque; none
// when the cycle takes no time or a value is not finite.
std::optional<double> CycleRmsTorque(const PhaseTorques& move, double restSeconds);

}  // namespace torvex
