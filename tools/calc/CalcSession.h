#pragma once

#include <span>
#include <string>

#include "casefile/CaseRecord.h"
#include "engine/Calculate.h"

namespace torvex::calc {

// What one program run holds between opened cases: the form, the mechanism it shows and the
// records a calculation updates.
struct CalcSession {
    CaseRecord record;
    std::optional<Mechanism> currentMechanism;
    SizingState state;
};

// Replays the fields of a case file into the session as opening it in the program does: each
// selection that its list cannot hold becomes no selection, the mechanism field sets the shown
// mechanism and the vertical flag, the mask and units take the stored values. Fields the file
// does not hold keep their values. On an error the session is left unchanged.
Expected<void, CaseFileError> ReplayCaseFields(std::span<const std::string> fields,
                                               CalcSession& session);

}  // namespace torvex::calc
