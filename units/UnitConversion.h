#pragma once

#include <optional>

#include "units/ListContents.h"

namespace torvex {

// 2π as the program writes it everywhere (ten significant digits).
inline constexpr double kTwoPi = 6.283185307;
// Newton-metres to kilogram-force centimetres, as the program rounds it.
inline constexpr double kKgfcmPerNm = 10.2;

// One change of display unit applied to a value: value / divisor * multiplier, evaluated in
// that order so that every conversion gives the same bits as the written formula.
struct UnitConversion {
    double divisor;
    double multiplier;

    double Apply(double value) const { return value / divisor * multiplier; }
};

// The conversion a change from `previous` to `current` calls for, or none when the two units
// measure the same way (the same unit, or min-1 and rpm) or a value is out of range.
std::optional<UnitConversion> SpeedConversion(int previous, int current);
std::optional<UnitConversion> TorqueConversion(int previous, int current);
std::optional<UnitConversion> AngleConversion(int previous, int current);

// Whether the speed input is at this moment a rotational speed (and so follows the display
// speed unit): motor motion with the rotational list item (0, not "pps") selected, or the
// rotary table under application motion.
bool SpeedInputIsRotational(int motionBasis, int speedUnitItem,
                            std::optional<Mechanism> currentMechanism);

}  // namespace torvex
