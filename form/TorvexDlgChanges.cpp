// Changes since the case was last opened or saved: the question before a changed case is set
// aside, and the case handed to the dialog of another language.
#include <QAction>

#include "form/DialogExitCodes.h"
#include "form/TorvexDlg.h"
#include "res/CommandIds.h"
#include "res/MessageIds.h"

namespace torvex {

using namespace res;

CaseRecord CTorvexDlg::CurrentRecord() const {
    return {CaptureCase(), m_state.inputReadyMask, m_state.displayUnits};
}

bool CTorvexDlg::CaseChanged() {
    UpdateData(true);
    return SnapshotOf(CurrentRecord()) != m_savedCase;
}

void CTorvexDlg::NoteCaseUnchanged() {
    m_savedCase = SnapshotOf(CurrentRecord());
}

bool CTorvexDlg::HasCaseFile() const {
    const QAction* save = MenuAction(IDM_FILE_SAVE);
    return save && save->isEnabled();
}

bool CTorvexDlg::MayLeaveCase() {
    if (!CaseChanged() || !m_fileSteps.askToSaveChanges)
        return true;
    const CaseChangeQuestion question{
        LoadString(IDS_CASE_CHANGED_QUESTION), LoadString(IDS_CASE_CHANGED_SAVE),
        LoadString(IDS_CASE_CHANGED_DISCARD), LoadString(IDS_CASE_CHANGED_CANCEL)};
    switch (m_fileSteps.askToSaveChanges(this, question)) {
        case CaseChangeAnswer::Save:
            if (HasCaseFile())
                OnFileSave();
            else
                OnFileSaveAs();
            // A cancelled or failed save keeps the case, and the command with it.
            return !CaseChanged();
        case CaseChangeAnswer::Discard:
            return true;
        case CaseChangeAnswer::Cancel:
            break;
    }
    return false;
}

void CTorvexDlg::reject() {
    if (MayLeaveCase())
        TemplateDialog::reject();
}

void CTorvexDlg::OnLanguageJapanese() {
    if (MayLeaveCase())
        done(kExitSwitchToJapanese);
}

void CTorvexDlg::OnLanguageEnglish() {
    if (MayLeaveCase())
        done(kExitSwitchToEnglish);
}

CarriedCase CTorvexDlg::CaseToCarry() {
    UpdateData(true);
    return {CurrentRecord(), m_savedCase, HasCaseFile()};
}

void CTorvexDlg::ContinueCase(const CarriedCase& carried) {
    // A fresh form already holds the case a fresh form carries.
    UpdateData(true);
    if (SnapshotOf(carried.record) != SnapshotOf(CurrentRecord())) {
        // The fields come from a dialog's own form, so the form takes every one of them.
        (void)ReplayCase(CaseFieldsOf(carried.record));
    }
    if (carried.hasFile)
        EnableSaveCommand();
    if (carried.Changed())
        m_savedCase = carried.saved;
    else
        NoteCaseUnchanged();
}

}  // namespace torvex
