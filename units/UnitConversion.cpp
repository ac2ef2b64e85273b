/*
 * Picks the divisor and multiplier that carry a speed, torque or angle from one display unit to
 * another, using a constant table per quantity and one shared search. Nothing is converted here:
 * the caller runs Apply on its value when a conversion comes back. A separate test tells whether
 * the speed input is rotational.
 */
#include "units/UnitConversion.h"

#include <array>

#include "units/DisplayUnits.h"

namespace torvex {

namespace {

// A conversion between two units of one quantity.
struct ConversionRow {
    int from;
    int to;
    UnitConversion conversion;
};

// min-1 and rpm are one quantity under two names: only rad/s converts.
constexpr std::array<ConversionRow, 4> kSpeedRows{{
    {kSpeedRadS, kSpeedMin, {kTwoPi, 60.0}},
    {kSpeedRadS, kSpeedRpm, {kTwoPi, 60.0}},
    {kSpeedMin, kSpeedRadS, {60.0, kTwoPi}},
    {kSpeedRpm, kSpeedRadS, {60.0, kTwoPi}},
}};

// Each direction needs its own row: 102 kgfcm / 10.2 * 1 gives 10 Nm.
constexpr std::array<ConversionRow, 2> kTorqueRows{{
    {kTorqueKgfcm, kTorqueNm, {kKgfcmPerNm, 1.0}},
    {kTorqueNm, kTorqueKgfcm, {1.0, kKgfcmPerNm}},
}};

constexpr std::array<ConversionRow, 2> kAngleRows{{
    {kAngleDegree, kAngleRad, {360.0, kTwoPi}},
    {kAngleRad, kAngleDegree, {kTwoPi, 360.0}},
}};

template <std::size_t N>
std::optional<UnitConversion> Find(const std::array<ConversionRow, N>& rows, int previous,
                                   int current) {
    for (const ConversionRow& row : rows) {
        if (row.from == previous && row.to == current) {
            return row.conversion;
        }
    }
    // No row matched, as for min-1 to rpm, so there is no factor to apply.
    return std::nullopt;
}

}  // namespace

std::optional<UnitConversion> SpeedConversion(int previous, int current) {
    return Find(kSpeedRows, previous, current);
}

std::optional<UnitConversion> TorqueConversion(int previous, int current) {
    return Find(kTorqueRows, previous, current);
}

std::optional<UnitConversion> AngleConversion(int previous, int current) {
    return Find(kAngleRows, previous, current);
}

bool SpeedInputIsRotational(int motionBasis, int speedUnitItem,
                            std::optional<Mechanism> currentMechanism) {
    // With no mechanism chosen IsRotary is false, so the second case cannot hold.
    return (motionBasis == kMotorMotion && speedUnitItem == 0) ||
           (IsRotary(currentMechanism) && motionBasis == kApplicationMotion);
}

}  // namespace torvex
