// View > Units: the display-unit commands. The model converts the inputs measured in the unit
// and calculates a ready case again; the dialog shows the case in the new unit.
#include "form/TorvexDlg.h"

namespace torvex {

void CTorvexDlg::ChooseDisplayUnit(DisplayQuantity quantity, int unit) {
    Operate([&] { m_model.ChooseDisplayUnit(quantity, unit); });
}

void CTorvexDlg::OnSpeedUnitMin1() {
    ChooseDisplayUnit(DisplayQuantity::Speed, kSpeedMin);
}

void CTorvexDlg::OnSpeedUnitRpm() {
    ChooseDisplayUnit(DisplayQuantity::Speed, kSpeedRpm);
}

void CTorvexDlg::OnSpeedUnitRadPerSec() {
    ChooseDisplayUnit(DisplayQuantity::Speed, kSpeedRadS);
}

void CTorvexDlg::OnTorqueUnitNm() {
    ChooseDisplayUnit(DisplayQuantity::Torque, kTorqueNm);
}

void CTorvexDlg::OnTorqueUnitKgfcm() {
    ChooseDisplayUnit(DisplayQuantity::Torque, kTorqueKgfcm);
}

void CTorvexDlg::OnAngleUnitDegree() {
    ChooseDisplayUnit(DisplayQuantity::Angle, kAngleDegree);
}

void CTorvexDlg::OnAngleUnitRad() {
    ChooseDisplayUnit(DisplayQuantity::Angle, kAngleRad);
}

}  // namespace torvex
