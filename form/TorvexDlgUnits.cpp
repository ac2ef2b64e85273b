// View > Units: the display-unit commands and the routines that relabel the form, convert the
// inputs expressed in the changed unit and rebuild the lists naming it.
#include <QComboBox>
#include <optional>

#include "engine/CaseInputs.h"
#include "form/TorvexDlg.h"
#include "form/UnitLists.h"
#include "model/NumberConversion.h"
#include "res/ControlIds.h"
#include "res/ResourceIds.h"
#include "units/UnitConversion.h"
#include "units/UnitNames.h"

namespace torvex {

using namespace res;

namespace {

constexpr int kTorqueResultUnitLabels[] = {IDC_R_EXT_TORQUE_UNIT, IDC_R_ACCEL_TORQUE_UNIT,
                                           IDC_R_FRICTION_TORQUE_UNIT, IDC_R_GRAVITY_TORQUE_UNIT,
                                           IDC_R_TOTAL_TORQUE_UNIT};
constexpr int kTorqueGraphUnitItem[] = {IDS_TORQUE_GRAPH_NM, IDS_TORQUE_GRAPH_KGFCM};

// Converts an input's text as the model converts it.
void ConvertText(QString& text, const std::optional<UnitConversion>& conversion) {
    if (conversion) {
        std::string converted = text.toStdString();
        ConvertNumberText(converted, conversion);
        text = QString::fromStdString(converted);
    }
}

}  // namespace

void CTorvexDlg::ChooseDisplayUnit(int DisplayUnits::*current, int DisplayUnits::*previous,
                                   int unit, void (CTorvexDlg::*apply)()) {
    UpdateData(true);
    DisplayUnits& units = m_state.displayUnits;
    units.*previous = units.*current;
    units.*current = unit;
    (this->*apply)();
    UpdateData(false);
}

void CTorvexDlg::OnSpeedUnitMin1() {
    ChooseDisplayUnit(&DisplayUnits::speed, &DisplayUnits::previousSpeed, kSpeedMin,
                      &CTorvexDlg::ApplySpeedUnit);
}

void CTorvexDlg::OnSpeedUnitRpm() {
    ChooseDisplayUnit(&DisplayUnits::speed, &DisplayUnits::previousSpeed, kSpeedRpm,
                      &CTorvexDlg::ApplySpeedUnit);
}

void CTorvexDlg::OnSpeedUnitRadPerSec() {
    ChooseDisplayUnit(&DisplayUnits::speed, &DisplayUnits::previousSpeed, kSpeedRadS,
                      &CTorvexDlg::ApplySpeedUnit);
}

void CTorvexDlg::OnTorqueUnitNm() {
    ChooseDisplayUnit(&DisplayUnits::torque, &DisplayUnits::previousTorque, kTorqueNm,
                      &CTorvexDlg::ApplyTorqueUnit);
}

void CTorvexDlg::OnTorqueUnitKgfcm() {
    ChooseDisplayUnit(&DisplayUnits::torque, &DisplayUnits::previousTorque, kTorqueKgfcm,
                      &CTorvexDlg::ApplyTorqueUnit);
}

void CTorvexDlg::OnAngleUnitDegree() {
    ChooseDisplayUnit(&DisplayUnits::angle, &DisplayUnits::previousAngle, kAngleDegree,
                      &CTorvexDlg::ApplyAngleUnit);
}

void CTorvexDlg::OnAngleUnitRad() {
    ChooseDisplayUnit(&DisplayUnits::angle, &DisplayUnits::previousAngle, kAngleRad,
                      &CTorvexDlg::ApplyAngleUnit);
}

void CTorvexDlg::RecalculateWhenComplete() {
    // A case being replayed is calculated once, when all of it is in the form.
    if (m_state.inputReadyMask == INPUT_READY_ALL && !m_replayingCase) {
        OnBnClickedCalculate();
    }
}

void CTorvexDlg::ApplySpeedUnit() {
    UpdateData(true);
    const DisplayUnits& units = m_state.displayUnits;
    const QString name = UnitName(SpeedUnitName(units.speed));
    Text(IDC_R_MAX_SPEED_UNIT) = name;
    Text(IDC_UNIT_SPEED) = name;
    if (SpeedInputIsRotational(Selection(IDC_MOTION_BASIS), Selection(IDC_SPEED_UNIT),
                               m_state.currentMechanism)) {
        ConvertText(Text(IDC_SPEED), SpeedConversion(units.previousSpeed, units.speed));
    }
    UpdateData(false);
    OnCbnSelchangeSpeedUnit();
    OnCbnSelchangeMotionBasis();
    RecalculateWhenComplete();
}

void CTorvexDlg::ApplyTorqueUnit() {
    UpdateData(true);
    const DisplayUnits& units = m_state.displayUnits;
    const QString name = UnitName(TorqueUnitName(units.torque));
    for (const int label : kTorqueResultUnitLabels) {
        Text(label) = name;
    }
    Text(IDC_UNIT_TORQUE) = name;

    if (units.torque >= kTorqueNm && units.torque <= kTorqueKgfcm) {
        const int graphItem = Selection(IDC_TORQUE_GRAPH_UNIT);
        FillList(IDC_TORQUE_GRAPH_UNIT, {LoadString(kTorqueGraphUnitItem[units.torque]),
                                         LoadString(IDS_TORQUE_GRAPH_QUERY)});
        Select(IDC_TORQUE_GRAPH_UNIT, graphItem);
    }

    // The inputs the mechanism takes as torques (the rotary table's friction and external
    // force) follow the unit.
    const SizingCase form = CaptureCase();
    const auto conversion = TorqueConversion(units.previousTorque, units.torque);
    for (std::size_t field = 0; field < kCaseInputs.size(); ++field) {
        const CaseInput& input = kCaseInputs[field];
        if (input.text &&
            MeaningOf(static_cast<int>(field), form, m_state.currentMechanism).quantity ==
                Quantity::Torque) {
            Text(ControlId(input.unitControl)) = name;
            ConvertText(Text(ControlId(input.control)), conversion);
        }
    }
    UpdateData(false);
    RecalculateWhenComplete();
}

void CTorvexDlg::ApplyAngleUnit() {
    UpdateData(true);
    const DisplayUnits& units = m_state.displayUnits;
    const QString name = UnitName(AngleUnitName(units.angle));
    const auto conversion = AngleConversion(units.previousAngle, units.angle);
    Text(IDC_UNIT_ANGLE) = name;

    if (Selection(IDC_MOTION_BASIS) == kMotorMotion) {
        // The distance is an angle only while the angle item (not "pulse") is selected.
        const int item = Selection(IDC_DISTANCE_UNIT);
        if (item == 0) {
            ConvertText(Text(IDC_DISTANCE), conversion);
        }
        FillList(IDC_DISTANCE_UNIT, UnitListsOf(UnitListSet::Motor, units).distance);
        Select(IDC_DISTANCE_UNIT, item);
    } else if (IsRotary(m_state.currentMechanism)) {
        const int item = Selection(IDC_DISTANCE_UNIT);
        Text(IDC_APP_DISTANCE_UNIT) = name;
        ConvertText(Text(IDC_DISTANCE), conversion);
        FillList(IDC_DISTANCE_UNIT, UnitListsOf(UnitListSet::RotaryApplication, units).distance);
        Select(IDC_DISTANCE_UNIT, item);
    }
    UpdateData(false);
    RecalculateWhenComplete();
}

}  // namespace torvex
