// The motion simulation of the main dialog: graphs, axis labels and command readouts.
#include "form/TorvexDlg.h"
#include "res/ControlIds.h"

namespace torvex {

void CTorvexDlg::DrawSimulationGraph(GraphKind) {}

void CTorvexDlg::UpdateAxisLabelsAndReadouts(GraphKind) {}

void CTorvexDlg::RedrawSimulation() {
    if (m_state.inputReadyMask != INPUT_READY_ALL)
        return;
    DrawSimulationGraph(GraphKind::Speed);
    DrawSimulationGraph(GraphKind::Torque);
    UpdateAxisLabelsAndReadouts(GraphKind::Speed);
    UpdateAxisLabelsAndReadouts(GraphKind::Torque);
}

void CTorvexDlg::OnBnClickedUpdate() {
    RedrawSimulation();
}

void CTorvexDlg::OnCbnSelchangeSpeedGraphUnit() {
    if (m_state.inputReadyMask == INPUT_READY_ALL)
        UpdateAxisLabelsAndReadouts(GraphKind::Speed);
}

void CTorvexDlg::OnCbnSelchangeTorqueGraphUnit() {
    if (m_state.inputReadyMask == INPUT_READY_ALL)
        UpdateAxisLabelsAndReadouts(GraphKind::Torque);
}

}  // namespace torvex
