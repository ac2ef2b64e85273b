#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace torvex {

// The mechanisms in the order of the mechanism list. The value is the list index, which is also
// what a case file stores.
enum class Mechanism : int {
    BeltHorizontal = 0,
    BeltVertical = 1,
    BallScrewHorizontal = 2,
    BallScrewVertical = 3,
    RotaryTable = 4,
};

inline constexpr int kMechanismCount = 5;

// Mechanisms that share their formulas and the layout of the mechanism group.
enum class MechanismFamily : int { Belt = 0, BallScrew = 1, Rotary = 2 };

inline constexpr std::size_t kMechanismFamilyCount = 3;

struct MechanismTraits {
    MechanismFamily family;
    bool vertical;  // the load hangs on the drive: self-weight torque and a direction of travel
};

inline constexpr std::array<MechanismTraits, kMechanismCount> kMechanismTraits{{
    {MechanismFamily::Belt, false},
    {MechanismFamily::Belt, true},
    {MechanismFamily::BallScrew, false},
    {MechanismFamily::BallScrew, true},
    {MechanismFamily::Rotary, false},
}};

// The mechanism a list index or a stored selection names; any other value (-1 for no selection,
// or an index past the list) names none.
constexpr std::optional<Mechanism> MechanismOfIndex(int index) {
    if (index < 0 || index >= kMechanismCount) {
        return std::nullopt;
    }
    return static_cast<Mechanism>(index);
}

// The list index of a mechanism; -1 (no selection) for none.
constexpr int IndexOf(std::optional<Mechanism> mechanism) {
    return mechanism ? static_cast<int>(*mechanism) : -1;
}

constexpr const MechanismTraits& TraitsOf(Mechanism mechanism) {
    return kMechanismTraits[static_cast<std::size_t>(mechanism)];
}

constexpr MechanismFamily FamilyOf(Mechanism mechanism) {
    return TraitsOf(mechanism).family;
}

// The family as an index into tables with one column per family.
constexpr std::size_t ColumnOf(MechanismFamily family) {
    return static_cast<std::size_t>(family);
}

constexpr bool IsVertical(Mechanism mechanism) {
    return TraitsOf(mechanism).vertical;
}

// Whether a mechanism is chosen and it is the rotary table, or a belt or ball screw.
constexpr bool IsRotary(std::optional<Mechanism> mechanism) {
    return mechanism && FamilyOf(*mechanism) == MechanismFamily::Rotary;
}
constexpr bool IsLinear(std::optional<Mechanism> mechanism) {
    return mechanism && FamilyOf(*mechanism) != MechanismFamily::Rotary;
}

}  // namespace torvex
