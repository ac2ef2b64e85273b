#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/CaseInputs.h"
#include "units/ListContents.h"

namespace torvex {

// A typed value and the unit it was typed in, as a mechanism left them.
struct RememberedValue {
    std::string text;
    std::string unit;

    bool operator==(const RememberedValue&) const = default;
};

// The inputs whose meaning a remembered list selection decides, by case field; kCaseInputs
// gives the control beside each that shows its unit (a list or a label), and its readiness bit.
inline constexpr std::array<int, 5> kValuesWithUnits{
    CaseFieldOf("IDC_FRICTION"), CaseFieldOf("IDC_MECH_FIELD4"), CaseFieldOf("IDC_SPEED"),
    CaseFieldOf("IDC_ACCEL"),    CaseFieldOf("IDC_DISTANCE"),
};

using ValuesWithUnits = std::array<RememberedValue, kValuesWithUnits.size()>;

// The last selections of the unit lists under one motion basis.
struct BasisMemory {
    int speedUnit = 0;
    int accelMode = 0;
    int accelUnit = 0;
    int distanceUnit = 0;

    bool operator==(const BasisMemory&) const = default;
};

// The last selections of the lists of one mechanism, brought back when it is chosen again.
struct MechanismMemory {
    int frictionMode = 0;
    int massMode = 0;
    int motionBasis = 0;
    BasisMemory application;
    BasisMemory motor;
    // The typed values as the mechanism was last left, each with its unit; empty until then.
    std::optional<ValuesWithUnits> values;

    bool operator==(const MechanismMemory&) const = default;

    // The memory of a motion-basis item: any item but the application's is motor motion.
    BasisMemory& ForBasis(int basis) { return basis == kApplicationMotion ? application : motor; }
    const BasisMemory& ForBasis(int basis) const {
        return basis == kApplicationMotion ? application : motor;
    }
};

using MechanismMemories = std::array<MechanismMemory, kMechanismCount>;

// Which unit lists of a set get their remembered item back when the motion-basis handler fills
// the lists (the acceleration list only in acceleration mode); the others start at their first
// item.
struct RestoredUnits {
    bool speed;
    bool accel;
    bool distance;
};

// In the order of UnitListSet: linear application, rotary application, motor.
inline constexpr std::array<RestoredUnits, 3> kRestoredUnits{{
    {false, true, false},
    {true, false, true},
    {true, true, true},
}};

}  // namespace torvex
