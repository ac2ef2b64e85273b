// Input readiness: the thirteen bits that gate the Calculate button.
#include "engine/NumberText.h"
#include "form/TorvexDlg.h"
#include "res/ControlIds.h"

namespace torvex {

using namespace res;

// Keeps one bit per required input and lets Calculate be pressed while the full mask is set. An
// edit handler passes its control and bit to OnEnUpdate, which reads the text, updates the bit and
// then refreshes the buttons. The bit has to come first, because the refresh looks at the mask and
// not at the fields.
void CTorvexDlg::SetReady(unsigned bit, bool on) {
    SetReadyBit(m_state.inputReadyMask, bit, on);
}

// Tests for zero, not for a positive number, so the sign plays no part.
bool CTorvexDlg::IsNonZero(int id) const {
    return ReadNumber(Text(id).toStdString()) != 0;
}

void CTorvexDlg::RefreshCalculateButton() {
    const bool ready = m_state.inputReadyMask == INPUT_READY_ALL;
    EnableControl(IDC_CALCULATE, ready);
    // Update is switched off here when an input is lacking, but a full mask does not switch it on.
    if (!ready)
        EnableControl(IDC_UPDATE, false);
}

void CTorvexDlg::OnEnUpdate(int id, unsigned bit) {
    UpdateData(true);
    SetReady(bit, IsNonZero(id));
    RefreshCalculateButton();
    UpdateData(false);
}

void CTorvexDlg::OnEnUpdateMechField5() {
    OnEnUpdate(IDC_MECH_FIELD5, ReadyBit::MechField5);
}
void CTorvexDlg::OnEnUpdateSpeed() {
    OnEnUpdate(IDC_SPEED, ReadyBit::Speed);
}
void CTorvexDlg::OnEnUpdateAccel() {
    OnEnUpdate(IDC_ACCEL, ReadyBit::Accel);
}
void CTorvexDlg::OnEnUpdateDecelRatio() {
    OnEnUpdate(IDC_DECEL_RATIO, ReadyBit::DecelRatio);
}
void CTorvexDlg::OnEnUpdateDistance() {
    OnEnUpdate(IDC_DISTANCE, ReadyBit::Distance);
}
void CTorvexDlg::OnEnUpdateRed1In() {
    OnEnUpdate(IDC_RED1_IN, ReadyBit::Red1In);
}
void CTorvexDlg::OnEnUpdateRed1Out() {
    OnEnUpdate(IDC_RED1_OUT, ReadyBit::Red1Out);
}
void CTorvexDlg::OnEnUpdateRed2In() {
    OnEnUpdate(IDC_RED2_IN, ReadyBit::Red2In);
}
void CTorvexDlg::OnEnUpdateRed2Out() {
    OnEnUpdate(IDC_RED2_OUT, ReadyBit::Red2Out);
}
void CTorvexDlg::OnEnUpdateRed1Efficiency() {
    OnEnUpdate(IDC_RED1_EFFICIENCY, ReadyBit::Red1Efficiency);
}
void CTorvexDlg::OnEnUpdateRed2Efficiency() {
    OnEnUpdate(IDC_RED2_EFFICIENCY, ReadyBit::Red2Efficiency);
}

}  // namespace torvex
