// The Calculate command: pull the form, run the sizing engine, show every result.
#include "engine/Calculate.h"
#include "engine/SizingCase.h"
#include "engine/SizingResult.h"
#include "form/TorvexDlg.h"
#include "res/ControlIds.h"
#include "res/VerdictMessages.h"

namespace torvex {

void CTorvexDlg::OnBnClickedCalculate() {
    UpdateData(true);
    const SizingResult result =
        Calculate(CaptureCase(), m_state.currentMechanism, m_state.displayUnits,
                  res::VerdictMessagesOf(m_resources), m_state.sizing);
    for (const ResultField& field : kResultFields)
        Text(ControlId(field.control)) = QString::fromStdString(result.*field.text);
    MarkResultsCurrent();
    ShowSimulation();
    UpdateData(false);
    EnableControl(res::IDC_UPDATE, true);
}

}  // namespace torvex
