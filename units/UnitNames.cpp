/*
 * Turns display unit numbers into names by position in constant tables, with one bounds check
 * shared by the lookups.
 */
#include "units/UnitNames.h"

#include <array>

namespace torvex {

namespace {

// The order is the mapping: index 2 gives rad/s.
constexpr std::array<std::string_view, 3> kSpeedNames{"min-1", "rpm", "rad/s"};
constexpr std::array<std::string_view, 2> kTorqueNames{"Nm", "kgfcm"};
constexpr std::array<std::string_view, 2> kAngleNames{"degree", "rad"};

template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int index) {
    // Indexing itself checks nothing, so -1 or N must stop here.
    if (index < 0 || static_cast<std::size_t>(index) >= N) {
        return {};
    }
    // The view refers to a string literal, so it never dangles.
    return names[static_cast<std::size_t>(index)];
}

}  // namespace

std::string_view SpeedUnitName(int speedUnit) {
    return NameAt(kSpeedNames, speedUnit);
}
std::string_view TorqueUnitName(int torqueUnit) {
    return NameAt(kTorqueNames, torqueUnit);
}
std::string_view AngleUnitName(int angleUnit) {
    return NameAt(kAngleNames, angleUnit);
}

}  // namespace torvex
