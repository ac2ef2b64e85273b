/*
 * Chooses the unit names and list lengths for speed, acceleration and distance from one constant
 * table. UnitListSetFor picks a row from the motion basis and mechanism; the item functions turn
 * that row into names, and UnitListSizesFor reads just its counts. Names of rotational display
 * units are looked up at call time, so the table stays constant while the units change.
 */
#include "units/ListContents.h"

#include "units/UnitNames.h"

namespace torvex {

namespace {

// An item of a unit list: a fixed unit name, or the name of a display unit.
enum class ItemFrom { Fixed, DisplaySpeed, DisplayAngle };

// The name counts only for a Fixed item; for the display kinds it is left empty and NameOf ignores
// it.
struct UnitItem {
    ItemFrom from;
    std::string_view name;
};

constexpr UnitItem Fixed(std::string_view name) {
    return {ItemFrom::Fixed, name};
}
constexpr UnitItem kDisplaySpeed{ItemFrom::DisplaySpeed, ""};
constexpr UnitItem kDisplayAngle{ItemFrom::DisplayAngle, ""};

// Both slots always exist, so count tells how many are real. A slot left out of the table is a
// Fixed item with an empty name and must not be listed.
struct ListRow {
    std::array<UnitItem, 2> items;
    std::size_t count;
};

struct SetRow {
    ListRow speed;
    ListRow accel;
    ListRow distance;
};

// Rows in the order of UnitListSet.
constexpr std::array<SetRow, 3> kUnitListSets{{
    {{{Fixed("mm/s")}, 1}, {{Fixed("mm/s^2"), Fixed("G")}, 2}, {{Fixed("mm")}, 1}},
    {{{kDisplaySpeed}, 1}, {{Fixed("rad/s^2")}, 1}, {{kDisplayAngle}, 1}},
    {{{kDisplaySpeed, Fixed("pps")}, 2},
     {{Fixed("rad/s^2"), Fixed("kpps^2")}, 2},
     {{kDisplayAngle, Fixed("pulse")}, 2}},
}};

std::string_view NameOf(const UnitItem& item, const DisplayUnits& units) {
    switch (item.from) {
        case ItemFrom::DisplaySpeed:
            return SpeedUnitName(units.speed);
        case ItemFrom::DisplayAngle:
            return AngleUnitName(units.angle);
        case ItemFrom::Fixed:
            break;
    }
    return item.name;
}

std::vector<std::string_view> Items(const ListRow& row, const DisplayUnits& units) {
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < row.count; ++i) {
        names.push_back(NameOf(row.items[i], units));
    }
    return names;
}

}  // namespace

// The mechanism is tested first, so motor motion without a mechanism also gives no set.
std::optional<UnitListSet> UnitListSetFor(int basis, std::optional<Mechanism> mechanism) {
    if (!mechanism) {
        return std::nullopt;
    }
    if (basis != kApplicationMotion) {
        return UnitListSet::Motor;
    }
    return IsRotary(mechanism) ? UnitListSet::RotaryApplication : UnitListSet::LinearApplication;
}

UnitListItems UnitListItemsOf(UnitListSet set, const DisplayUnits& units) {
    // The enumerator is the row index, without a range check, so a new set needs its row at the
    // same position.
    const SetRow& row = kUnitListSets[static_cast<std::size_t>(set)];
    return {Items(row.speed, units), Items(row.accel, units), Items(row.distance, units)};
}

UnitListItems UnitListItemsFor(int basis, std::optional<Mechanism> mechanism, int accelMode,
                               const DisplayUnits& units) {
    const std::optional<UnitListSet> set = UnitListSetFor(basis, mechanism);
    UnitListItems lists = set ? UnitListItemsOf(*set, units) : UnitListItems{};
    // The acceleration-mode handler fills the time list, with a mechanism or without one.
    if (accelMode != kAccelerationGiven) {
        // Replaces the whole list instead of adding to it. A linear mechanism under application
        // motion with the time given shows mm/s, sec and mm; mm/s^2 and G are gone.
        lists.accel.assign(kAccelTimeUnits.begin(), kAccelTimeUnits.end());
    }
    return lists;
}

// Must follow the same choices as UnitListItemsFor, or the counts would disagree with the lists.
// Under motor motion with a mechanism the sizes are 2, 2, 2 with acceleration given and 2, 1, 2
// with the time given; without a mechanism the latter becomes 0, 1, 0.
UnitListSizes UnitListSizesFor(int basis, std::optional<Mechanism> mechanism, int accelMode) {
    const std::optional<UnitListSet> set = UnitListSetFor(basis, mechanism);
    const int timeUnits = static_cast<int>(kAccelTimeUnits.size());
    if (!set) {
        return {0, accelMode != kAccelerationGiven ? timeUnits : 0, 0};
    }
    const SetRow& row = kUnitListSets[static_cast<std::size_t>(*set)];
    const int accel =
        accelMode != kAccelerationGiven ? timeUnits : static_cast<int>(row.accel.count);
    return {static_cast<int>(row.speed.count), accel, static_cast<int>(row.distance.count)};
}

}  // namespace torvex
