#pragma once

#include <QStringList>
#include <optional>
#include <string_view>
#include <vector>

#include "units/DisplayUnits.h"
#include "units/ListContents.h"
#include "units/Mechanism.h"

namespace torvex {

// The items of the three unit lists of the operating conditions.
struct UnitLists {
    QStringList speed;
    QStringList accel;
    QStringList distance;
};

// A fixed 8-bit unit name as the form shows it.
QString UnitName(std::string_view name);

// Unit names as the items of a list.
QStringList UnitNames(const std::vector<std::string_view>& names);

// The unit lists for a motion basis, the mechanism shown and an acceleration mode under the
// given display units; all three are empty while no mechanism is shown.
UnitLists UnitListsFor(int basis, std::optional<Mechanism> mechanism, int accelMode,
                       const DisplayUnits& units);

// The unit lists of one set, the acceleration list as in acceleration mode.
UnitLists UnitListsOf(UnitListSet set, const DisplayUnits& units);

}  // namespace torvex
