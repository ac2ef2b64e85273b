// The case model's readings of its texts: a number kept while the case's choices give it another
// meaning or unit (a belt weight that becomes a screw lead, an acceleration typed in mm/s^2 now
// read in G) is told apart until it is typed again or taken as meant.
#include "engine/CaseInputs.h"
#include "engine/NumberText.h"
#include "model/CaseModel.h"
#include "model/CaseModelNotice.h"

namespace torvex {

std::optional<TextReading> CaseModel::ReadingNow(int field) const {
    return ReadingOf(m_form, m_state->currentMechanism, m_state->displayUnits, field);
}

std::optional<TextReading> CaseModel::TypedReading(int field) const {
    if (field < 0 || static_cast<std::size_t>(field) >= m_readings.size()) {
        return std::nullopt;
    }
    const std::optional<TextReading>& typed = m_readings[static_cast<std::size_t>(field)];
    if (!typed) {
        return std::nullopt;
    }
    const std::optional<TextReading> now = ReadingNow(field);
    // An empty text or 0 means nothing in any unit.
    if (!now || now->text != typed->text || typed->SameMeaning(*now) ||
        ReadNumber(now->text) == 0) {
        return std::nullopt;
    }
    return typed;
}

void CaseModel::ConfirmReading(int field) {
    if (field < 0 || static_cast<std::size_t>(field) >= m_readings.size()) {
        return;
    }
    const Notice notice(*this);
    RebaseReading(field);
}

void CaseModel::RebaseReading(int field) {
    m_readings[static_cast<std::size_t>(field)] = ReadingNow(field);
}

void CaseModel::RebaseReadings() {
    for (std::size_t field = 0; field < kCaseInputs.size(); ++field) {
        if (kCaseInputs[field].text) {
            RebaseReading(static_cast<int>(field));
        }
    }
}

// A text read for the first time, or changed by the case itself (a value a mechanism brings
// back, a unit conversion), is read as it stands; a kept text keeps the reading it was typed
// under, so a later change of meaning shows.
void CaseModel::FollowReadings() {
    for (std::size_t field = 0; field < kCaseInputs.size(); ++field) {
        const CaseInput& input = kCaseInputs[field];
        std::optional<TextReading>& typed = m_readings[field];
        if (!input.text || (typed && typed->text == m_form.*input.text)) {
            continue;
        }
        if (std::optional<TextReading> now = ReadingNow(static_cast<int>(field))) {
            typed = std::move(now);
        }
    }
}

}  // namespace torvex
