#pragma once

#include <optional>
#include <string>

#include "engine/MotionProfile.h"
#include "engine/SizingCase.h"
#include "engine/SizingResult.h"
#include "units/DisplayUnits.h"
#include "units/Mechanism.h"

namespace torvex {

// The verdict messages of the current language (string table ids 135-138 and 145, UTF-8).
struct VerdictMessages {
    std::string inertiaNG;      // 135, ends with "\r\n"
    std::string speedNG;        // 136, ends with "\r\n"
    std::string torqueNG;       // 137, ends with "\r\n"
    std::string usable;         // 138
    std::string torqueCaution;  // 145, ends with "\r\n"
};

// The program-wide records that several commands share and a calculation updates.
struct SizingState {
    MotionProfile profile;
    unsigned verdictFlags = 0;
};

// Runs the whole sizing pipeline on the form's inputs. `currentMechanism` is the mechanism whose
// layout the form shows, if any; `state.profile.verticalMechanism` is read, the rest of the
// profile and the verdict flags are written. Never throws; zero divisors give inf/nan texts.
SizingResult Calculate(const SizingCase& form, std::optional<Mechanism> currentMechanism,
                       const DisplayUnits& units, const VerdictMessages& messages,
                       SizingState& state);

}  // namespace torvex
