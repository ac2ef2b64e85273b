/*
 * Reduces a move of constant-torque phases to two sums, squared torque over time and duration, and
 * derives the RMS torque and the rest needed from them. Rest adds to both sums at the holding
 * torque.
 */
#include "analysis/MoveRms.h"

#include <cmath>

namespace torvex {

namespace {

struct SquareSum {
    double torqueSquaredTime = 0;  // Σ T²·t, N²·m²·s
    double time = 0;               // s
};

SquareSum MoveSquares(const PhaseTorques& m) {
    return {m.accel * m.accel * m.accelTime + m.constant * m.constant * m.constTime +
                m.decel * m.decel * m.decelTime,
            m.accelTime + m.constTime + m.decelTime};
}

bool AllFinite(const PhaseTorques& m) {
    for (const double value :
         {m.accel, m.constant, m.decel, m.accelTime, m.constTime, m.decelTime, m.holding}) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

// Finite torques can still overflow once squared, so the sums are tested again here; the negated
// comparison also refuses a NaN time.
std::optional<double> RootMean(const SquareSum& sum) {
    if (!(sum.time > 0) || !std::isfinite(sum.torqueSquaredTime) || !std::isfinite(sum.time))
        return std::nullopt;
    return std::sqrt(sum.torqueSquaredTime / sum.time);
}

}  // namespace

std::optional<double> MoveRmsTorque(const PhaseTorques& move) {
    if (!AllFinite(move))
        return std::nullopt;
    return RootMean(MoveSquares(move));
}

std::optional<double> CycleRmsTorque(const PhaseTorques& move, double restSeconds) {
    if (!AllFinite(move) || !std::isfinite(restSeconds))
        return std::nullopt;
    SquareSum sum = MoveSquares(move);
    sum.torqueSquaredTime += move.holding * move.holding * restSeconds;
    sum.time += restSeconds;
    return RootMean(sum);
}

Dwell RequiredDwell(const PhaseTorques& move, double ratedTorque) {
    const SquareSum sum = MoveSquares(move);
    // The empty return keeps the default need, Undefined.
    if (!AllFinite(move) || !std::isfinite(ratedTorque) || !std::isfinite(sum.torqueSquaredTime))
        return {};
    const double ratedSquared = ratedTorque * ratedTorque;
    const double excess = sum.torqueSquaredTime - ratedSquared * sum.time;
    if (excess <= 0)
        return {DwellNeed::None, 0};
    // Rest at t seconds is enough once S + Th²·t = Tr²·(T + t), so t is excess over margin. With S
    // = 16, T = 2, Tr = 2 and Th = 0, that is 8 / 4 = 2 s. A margin of 0 or less would give no
    // usable quotient.
    const double margin = ratedSquared - move.holding * move.holding;
    if (margin <= 0)
        return {DwellNeed::Impossible, 0};
    return {DwellNeed::Rest, excess / margin};
}

}  // namespace torvex
