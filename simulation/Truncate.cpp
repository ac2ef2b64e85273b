/*
 * Rules out NaN and values beyond the int range first, so that the final cast is defined.
 */
#include "simulation/Truncate.h"

#include <cmath>
#include <limits>

namespace torvex {

int TruncToInt(double value) {
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    // NaN fails both comparisons below and would otherwise reach the cast.
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= kLowest) {
        return std::numeric_limits<int>::min();
    }
    if (value >= kHighest) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}

}  // namespace torvex
