#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "units/DisplayUnits.h"
#include "units/Mechanism.h"

// What the form's lists hold where the items are not resource strings: the unit lists of the
// operating conditions and how many items the mechanism-dependent lists have.
namespace torvex {

// Items of the motion-basis list.
inline constexpr int kApplicationMotion = 0;
inline constexpr int kMotorMotion = 1;

// Items of the acceleration-mode list.
inline constexpr int kAccelerationGiven = 0;
inline constexpr int kAccelerationTimeGiven = 1;

// Items of the reducer-kind lists.
enum ReducerKind : int { kReducerNone = 0, kReducerGear = 1, kReducerPulley = 2 };

// Items of the mass-mode lists: the pulleys' or screw's mass, or a reducer's (the first two).
enum MassMode : int { kMassInertia = 0, kMassWeight = 1, kMassSpecificGravity = 2 };

// Items of the friction-mode list of the belts and ball screws.
enum FrictionMode : int { kFrictionForce = 0, kFrictionCoefficient = 1 };

// The acceleration unit list in acceleration-time mode.
inline constexpr std::array<std::string_view, 1> kAccelTimeUnits{"sec"};

// The three unit lists of the operating conditions.
struct UnitListItems {
    std::vector<std::string_view> speed;
    std::vector<std::string_view> accel;
    std::vector<std::string_view> distance;
};

// The sets of unit lists: which one the form shows depends on the motion basis and the mechanism.
enum class UnitListSet { LinearApplication, RotaryApplication, Motor };

// The set under a motion basis (the application item, or any other as motor motion) with the
// mechanism shown; none while no mechanism is shown.
std::optional<UnitListSet> UnitListSetFor(int basis, std::optional<Mechanism> mechanism);

// The items of a set; the acceleration list as in acceleration mode. Rotational items carry the
// names of the display units.
UnitListItems UnitListItemsOf(UnitListSet set, const DisplayUnits& units);

// The three lists as the motion-basis handler fills them: the set for the basis and mechanism,
// with the acceleration list of the acceleration mode; while no mechanism is shown the speed and
// distance lists are empty, and so is the acceleration list unless the time is given.
UnitListItems UnitListItemsFor(int basis, std::optional<Mechanism> mechanism, int accelMode,
                               const DisplayUnits& units);

// How many items each of the three lists holds as UnitListItemsFor fills them, without naming
// the items.
struct UnitListSizes {
    int speed = 0;
    int accel = 0;
    int distance = 0;
};
UnitListSizes UnitListSizesFor(int basis, std::optional<Mechanism> mechanism, int accelMode);

// How many items the friction-mode and mass-mode lists hold for a family. No mass-mode items:
// the list keeps what it held.
struct ModeListSizes {
    int frictionMode;
    int massMode;
};

inline constexpr std::array<ModeListSizes, kMechanismFamilyCount> kModeListSizes{{
    {2, 3},  // belts: force or coefficient; inertia, weight or specific gravity of the pulleys
    {2, 3},  // ball screws: the same for the screw
    {1, 0},  // rotary table: friction torque only
}};

constexpr const ModeListSizes& ModeListSizesOf(Mechanism mechanism) {
    return kModeListSizes[ColumnOf(FamilyOf(mechanism))];
}

}  // namespace torvex
