#pragma once

#include <QString>
#include <array>

#include "engine/Calculate.h"
#include "form/InputReadyMask.h"
#include "units/DisplayUnits.h"

namespace torvex {

// The last selections of the lists of one mechanism, brought back when it is chosen again.
struct MechanismMemory {
    int frictionMode = 0;
    int massMode = 0;
    int motionBasis = 0;
    int speedUnitApp = 0;
    int accelModeApp = 0;
    int accelUnitApp = 0;
    int distanceUnitApp = 0;
    int speedUnitMotor = 0;
    int accelModeMotor = 0;
    int accelUnitMotor = 0;
    int distanceUnitMotor = 0;
};

inline constexpr int kMechanismCount = 5;

// The program-wide records that the dialog and the commands share. The application owns one for
// the whole run; each new main dialog resets what a new dialog starts without.
struct ProgramState {
    SizingState sizing;  // MotionProfile and VerdictFlags of the last calculation
    unsigned inputReadyMask = INPUT_READY_INITIAL;
    int currentMechanism = -1;  // -1 none, 0-4 as the mechanism list
    std::array<MechanismMemory, kMechanismCount> mechanismMemory{};
    DisplayUnits displayUnits;
    QString currentCasePath;
    QString caseFolder;  // where the file dialogs open: the folder of the last case chosen

    // What constructing a main dialog resets: the readiness mask, the mechanism shown, the
    // verdict flags and the display units. The memory, the profile and the case path stay.
    void ResetForNewDialog() {
        inputReadyMask = INPUT_READY_INITIAL;
        currentMechanism = -1;
        sizing.verdictFlags = 0;
        displayUnits = DisplayUnits{};
    }

    // The memory of the mechanism shown, or nullptr while none is shown.
    MechanismMemory* CurrentMemory() {
        return currentMechanism >= 0 && currentMechanism < kMechanismCount
                   ? &mechanismMemory[static_cast<std::size_t>(currentMechanism)]
                   : nullptr;
    }
};

}  // namespace torvex
