#pragma once

#include <string>
#include <vector>

#include "casefile/CaseRecord.h"
#include "engine/SizingCase.h"
#include "units/DisplayUnits.h"

namespace torvex {

// What decides whether the case changed since it was last opened or saved: every input as the
// form holds it and the three display units. The readiness mask is left out, as it follows from
// the inputs; so typing a value and typing the old one back leaves the case unchanged.
struct CaseSnapshot {
    SizingCase inputs;
    int speedUnit = kSpeedMin;
    int torqueUnit = kTorqueNm;
    int angleUnit = kAngleDegree;

    bool operator==(const CaseSnapshot&) const = default;
};

CaseSnapshot SnapshotOf(const CaseRecord& record);

// The field texts a case file of `record` gives its reader: each character as the 8-bit
// character the reader keeps of it (its low byte; one the reader would take for a field end or
// skip is left out), so replaying them restores the record as saving and opening it would.
std::vector<std::string> CaseFieldsOf(const CaseRecord& record);

}  // namespace torvex
