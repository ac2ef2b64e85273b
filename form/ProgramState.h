#pragma once

#include <QString>
#include <array>
#include <optional>

#include "engine/Calculate.h"
#include "engine/InputReadyMask.h"
#include "model/MechanismMemory.h"
#include "units/DisplayUnits.h"
#include "units/ListContents.h"
#include "units/Mechanism.h"

namespace torvex {

// The program-wide records that the dialog and the commands share. The application owns one for
// the whole run; each new main dialog resets what a new dialog starts without.
struct ProgramState {
    SizingState sizing;  // MotionProfile and VerdictFlags of the last calculation
    unsigned inputReadyMask = INPUT_READY_INITIAL;
    std::optional<Mechanism> currentMechanism;  // whose layout the form shows
    MechanismMemories mechanismMemory{};
    DisplayUnits displayUnits;
    QString currentCasePath;
    QString caseFolder;  // where the file dialogs open: the folder of the last case chosen

    // What constructing a main dialog resets: the readiness mask, the mechanism shown, the
    // last calculation (a new form shows no results of another case) and the display units.
    // The memory and the case path stay.
    void ResetForNewDialog() {
        inputReadyMask = INPUT_READY_INITIAL;
        currentMechanism.reset();
        sizing = SizingState{};
        displayUnits = DisplayUnits{};
    }

    // The memory of the mechanism shown, or nullptr while none is shown.
    MechanismMemory* CurrentMemory() {
        return currentMechanism ? &MemoryOf(*currentMechanism) : nullptr;
    }

    MechanismMemory& MemoryOf(Mechanism mechanism) {
        return mechanismMemory[static_cast<std::size_t>(IndexOf(mechanism))];
    }
};

}  // namespace torvex
