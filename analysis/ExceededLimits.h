#pragma once

#include <vector>

#include "engine/Calculate.h"

namespace torvex {

// The limits a verdict holds a sizing against, as its result columns name them.
enum class Limit { InertiaRatio, TopSpeed, TorqueRatio };

// One limit a sizing goes beyond: its figure and the limit, both unrounded and in the unit the
// results show (the speed unit for the top speed, percent for the torque ratio). `caution`: the
// torque ratio is over the level that leaves no margin, not over the limit ("!?").
struct LimitExcess {
    Limit limit;
    double value;
    double bound;
    bool caution;

    // How far over the limit, as a multiple of it: what ranks the limits of different figures.
    double Share() const { return value / bound; }
};

// The limits the checks of one calculation found exceeded (by its verdict flags and readings),
// with the speed shown in `speedUnit`, the farthest over first; a torque ratio that leaves no
// margin only when no check failed. An "OK" verdict exceeds none.
std::vector<LimitExcess> ExceededLimits(const VerdictReadings& readings, unsigned verdictFlags,
                                        int speedUnit);

}  // namespace torvex
