// The case model's files: a case opened from a file's bytes, as File > Open puts it into the
// form, and the image a save writes.
#include "casefile/CaseFileCodec.h"
#include "engine/CaseInputs.h"
#include "model/CaseModel.h"
#include "model/CaseModelNotice.h"

namespace torvex {

Expected<void, OpenRefused> CaseModel::Open(std::span<const unsigned char> bytes) {
    const auto fields = DecodeCaseFile(bytes);
    if (!fields) {
        return Unexpected(OpenRefused{fields.error()});
    }
    // A file without a single field end is no case.
    if (fields->empty()) {
        return Unexpected(OpenRefused{});
    }
    if (const auto opened = OpenFields(*fields); !opened) {
        return Unexpected(OpenRefused{opened.error()});
    }
    return {};
}

Expected<void, CaseFileError> CaseModel::OpenFields(std::span<const std::string> fields) {
    // Every field is checked before the first one goes in, so a case that is refused leaves
    // this one unchanged.
    if (const auto checked = ApplyCaseFields(fields, CaseRecord{}); !checked) {
        return Unexpected(checked.error());
    }
    const Notice notice(*this);
    // The case takes another case's inputs: its results were calculated for others.
    MarkOutOfDate();
    // The lists' handlers run as each field comes in, but nothing is calculated until the whole
    // case, units included, is in: a calculation in between would write its pulse commands back
    // into inputs that the next one reads.
    m_replaying = true;
    CaseRecord scratch;
    for (std::size_t field = 0; field < fields.size(); ++field) {
        ReplayField(static_cast<int>(field), fields[field], scratch);
    }
    m_replaying = false;
    // An opened case means what its file says.
    RebaseReadings();
    if (!Calculate()) {
        m_updateOffered = false;
    }
    // The mask the case restored may count a mechanism although the case chose none.
    if (m_form.mechanism < 0) {
        SetReady(ReadyBit::Mechanism, false);
    }
    m_saved = SnapshotOf(Record());
    return {};
}

void CaseModel::ReplayField(int field, std::string_view text, CaseRecord& scratch) {
    // Checked with the whole file before. The field is read into the scratch record and only
    // that field is taken from it.
    if (field < static_cast<int>(kCaseInputs.size())) {
        (void)ApplyCaseField(field, text, scratch);
        const CaseInput& input = kCaseInputs[static_cast<std::size_t>(field)];
        if (input.text) {
            m_form.*input.text = std::move(scratch.form.*input.text);
            return;
        }
        Select(field, scratch.form.*input.selection);
        RunSelectionHandler(field);
        return;
    }
    scratch.inputReadyMask = m_state->inputReadyMask;
    scratch.units = m_state->displayUnits;
    (void)ApplyCaseField(field, text, scratch);
    m_state->inputReadyMask = scratch.inputReadyMask;
    m_state->displayUnits = scratch.units;
    // The mask is taken as stored; a display unit relabels and converts as its command does.
    static constexpr std::pair<int, void (CaseModel::*)()> kUnitReplays[] = {
        {kSpeedUnitField, &CaseModel::ApplySpeedUnit},
        {kTorqueUnitField, &CaseModel::ApplyTorqueUnit},
        {kAngleUnitField, &CaseModel::ApplyAngleUnit},
    };
    for (const auto& [unitField, apply] : kUnitReplays) {
        if (unitField == field) {
            (this->*apply)();
        }
    }
}

Expected<CaseFileImage, CaseFileError> CaseModel::SaveBytes() const {
    return EncodeCaseFile(CaptureCaseTexts(Record()));
}

void CaseModel::NoteSaved() {
    const Notice notice(*this);
    m_saved = SnapshotOf(Record());
}

}  // namespace torvex
