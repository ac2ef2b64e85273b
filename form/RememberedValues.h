#pragma once

#include <QString>
#include <array>

#include "engine/CaseInputs.h"

namespace torvex {

// A typed value and the unit it was typed in, as a mechanism left them.
struct RememberedValue {
    QString text;
    QString unit;
};

// The inputs whose meaning a remembered list selection decides, by case field; kCaseInputs
// gives the control beside each that shows its unit (a list or a label), and its readiness bit.
inline constexpr std::array<int, 5> kValuesWithUnits{
    CaseFieldOf("IDC_FRICTION"), CaseFieldOf("IDC_MECH_FIELD4"), CaseFieldOf("IDC_SPEED"),
    CaseFieldOf("IDC_ACCEL"),    CaseFieldOf("IDC_DISTANCE"),
};

using ValuesWithUnits = std::array<RememberedValue, kValuesWithUnits.size()>;

}  // namespace torvex
