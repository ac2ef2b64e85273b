#pragma once

#include <optional>

#include "engine/Calculate.h"
#include "engine/InputReadyMask.h"
#include "model/MechanismMemory.h"
#include "units/DisplayUnits.h"
#include "units/Mechanism.h"

namespace torvex {

// What a case holds beside its inputs: the last calculation's move and verdict, the readiness of
// Calculate, the mechanism whose layout it shows, what each mechanism remembers and the display
// units. A case model keeps it in a state of its own or in one its owner shares with others.
struct CaseState {
    SizingState sizing;  // MotionProfile and VerdictFlags of the last calculation
    unsigned inputReadyMask = INPUT_READY_INITIAL;
    std::optional<Mechanism> currentMechanism;  // whose layout the case shows
    MechanismMemories mechanismMemory{};
    DisplayUnits displayUnits;

    // What a new case starts without: the readiness mask, the mechanism shown, the last
    // calculation and the display units. The memory stays.
    void ResetForNewCase() {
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
    const MechanismMemory& MemoryOf(Mechanism mechanism) const {
        return mechanismMemory[static_cast<std::size_t>(IndexOf(mechanism))];
    }
};

}  // namespace torvex
