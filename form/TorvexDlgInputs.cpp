// The form as the windows beside the dialog read it and enter inputs into it.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "engine/CaseInputs.h"
#include "form/TorvexDlg.h"
#include "res/ControlIds.h"

namespace torvex {

CalculationInputs CTorvexDlg::CurrentInputs() {
    UpdateData(true);
    return {CaptureCase(), m_state.currentMechanism, m_state.displayUnits};
}

void CTorvexDlg::EnterInputs(const SizingCase& inputs) {
    UpdateData(true);
    // In case-file order: a mechanism comes before the fields it shows, a value before its unit.
    for (const CaseInput& input : kCaseInputs) {
        const int id = ControlId(input.control);
        if (input.text) {
            QLineEdit* edit = Edit(id);
            const QString text = QString::fromStdString(inputs.*input.text);
            if (edit && edit->text() != text) {
                edit->setText(text);
                emit edit->textEdited(text);
            }
        } else if (QComboBox* combo = Combo(id);
                   combo && Selection(id) != inputs.*input.selection) {
            const int item = inputs.*input.selection;
            combo->setCurrentIndex(item);
            emit combo->activated(item);
        }
    }
    if (auto* calculate = qobject_cast<QPushButton*>(Control(res::IDC_CALCULATE));
        calculate && calculate->isEnabled())
        calculate->click();
}

}  // namespace torvex
