#pragma once

#include <QString>
#include <array>

#include "form/InputReadyMask.h"
#include "res/ControlIds.h"

namespace torvex {

// A typed value and the unit it was typed in, as a mechanism left them.
struct RememberedValue {
    QString text;
    QString unit;
};

// The inputs whose meaning a remembered list selection decides, each beside the control that
// shows its unit (a list or a label), and the readiness bit the input keeps, if any.
struct ValueWithUnit {
    int field;
    int unit;
    unsigned readyBit;
};

inline constexpr std::array<ValueWithUnit, 5> kValuesWithUnits{{
    {res::IDC_FRICTION, res::IDC_FRICTION_UNIT, 0},
    {res::IDC_MECH_FIELD4, res::IDC_MECH_FIELD4_UNIT, 0},
    {res::IDC_SPEED, res::IDC_SPEED_UNIT, ReadyBit::Speed},
    {res::IDC_ACCEL, res::IDC_ACCEL_UNIT, ReadyBit::Accel},
    {res::IDC_DISTANCE, res::IDC_DISTANCE_UNIT, ReadyBit::Distance},
}};

using ValuesWithUnits = std::array<RememberedValue, kValuesWithUnits.size()>;

}  // namespace torvex
