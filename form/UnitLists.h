#pragma once

#include <QStringList>
#include <string_view>

#include "units/DisplayUnits.h"

namespace torvex {

// The items of the three unit lists of the operating conditions.
struct UnitLists {
    QStringList speed;
    QStringList accel;
    QStringList distance;
};

// A fixed 8-bit unit name as the form shows it.
QString UnitName(std::string_view name);

// The unit lists for a motion basis (0 application, 1 motor), a mechanism (-1 none, 0-4) and an
// acceleration mode (0 acceleration, 1 acceleration time) under the given display units; all
// three are empty while no mechanism is chosen.
UnitLists UnitListsFor(int basis, int mechanism, int accelMode, const DisplayUnits& units);

}  // namespace torvex
