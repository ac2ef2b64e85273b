// Changes since the case was last opened or saved: the question before a changed case is set
// aside, and the language commands, which keep the case.

#include "form/DialogExitCodes.h"
#include "form/TorvexDlg.h"
#include "res/MessageIds.h"

namespace torvex {

using namespace res;

bool CTorvexDlg::HasCaseFile() const {
    return m_state.caseHasFile;
}

bool CTorvexDlg::MayLeaveCase() {
    UpdateData(true);
    if (!m_model.Changed() || !m_fileSteps.askToSaveChanges)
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
            return !m_model.Changed();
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

// The application shows the same case in a dialog of the other language: nothing is lost, so
// nothing is asked.
void CTorvexDlg::OnLanguageJapanese() {
    done(kExitSwitchToJapanese);
}

void CTorvexDlg::OnLanguageEnglish() {
    done(kExitSwitchToEnglish);
}

}  // namespace torvex
