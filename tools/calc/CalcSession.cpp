/*
 * Puts the stored fields of a case file into a session one after another. Their order matters:
 * once the mechanism field has set currentMechanism, the selections after it are checked with that
 * mechanism, and those before it with the earlier one.
 */
#include "tools/calc/CalcSession.h"

#include "engine/CaseInputs.h"
#include "engine/SelectionLists.h"

namespace torvex::calc {

namespace {

constexpr int kMechanismField = CaseFieldOf("IDC_MECHANISM");

void KeepSelectionInItsList(int field, CalcSession& session) {
    const auto size = SelectionListSize(field, session.record.form, session.currentMechanism);
    const CaseInput& input = kCaseInputs[static_cast<std::size_t>(field)];
    int& selection = session.record.form.*input.selection;
    // A list of 5 keeps selections 0 to 4 and turns 5 into -1; without a size nothing is checked.
    if (size && selection >= *size) {
        selection = -1;
    }
}

// The mechanism handler: the shown layout follows the list, and the vertical flag follows a
// mechanism that is selected.
void ShowMechanism(CalcSession& session) {
    session.currentMechanism = MechanismOfIndex(session.record.form.mechanism);
    if (session.currentMechanism) {
        session.state.profile.verticalMechanism = IsVertical(*session.currentMechanism) ? 1 : 0;
    }
}

}  // namespace

Expected<void, CaseFileError> ReplayCaseFields(std::span<const std::string> fields,
                                               CalcSession& session) {
    // Works on a copy that replaces the session only after the last field, because an error can
    // come halfway.
    CalcSession replayed = session;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int field = static_cast<int>(i);
        if (auto applied = ApplyCaseField(field, fields[i], replayed.record); !applied) {
            return applied;
        }
        // Fields past the end of kCaseInputs are applied too, but have no selection to check.
        if (i < kCaseInputs.size() && kCaseInputs[i].selection != nullptr) {
            KeepSelectionInItsList(field, replayed);
        }
        if (field == kMechanismField) {
            ShowMechanism(replayed);
        }
    }
    session = std::move(replayed);
    return {};
}

}  // namespace torvex::calc
