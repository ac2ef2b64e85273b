// Motion basis, acceleration mode and the unit lists with their per-mechanism memory.
#include <QComboBox>

#include "form/TorvexDlg.h"
#include "form/UnitLists.h"
#include "res/ControlIds.h"
#include "res/ResourceIds.h"
#include "units/UnitNames.h"

namespace torvex {

using namespace res;

namespace {

constexpr int kApplication = 0;
constexpr int kAccelGiven = 0;
constexpr int kRotary = 4;

// The speed-graph item of the motor speed in each display speed unit.
constexpr int kMotorSpeedItem[] = {IDS_SPEED_GRAPH_MIN1, IDS_SPEED_GRAPH_RPM, IDS_SPEED_GRAPH_RADS};

}  // namespace

void CTorvexDlg::OnCbnSelchangeMotionBasis() {
    UpdateData(true);
    const int basis = Selection(IDC_MOTION_BASIS);
    const int mode = Selection(IDC_ACCEL_MODE);
    const int mechanism = m_state.currentMechanism;
    const UnitLists lists = UnitListsFor(basis, mechanism, mode, m_state.displayUnits);
    FillList(IDC_SPEED_UNIT, lists.speed);
    FillList(IDC_ACCEL_UNIT, lists.accel);
    FillList(IDC_DISTANCE_UNIT, lists.distance);
    if (MechanismMemory* memory = m_state.CurrentMemory()) {
        const bool given = mode == kAccelGiven;
        if (basis != kApplication) {
            Select(IDC_SPEED_UNIT, memory->speedUnitMotor);
            Select(IDC_ACCEL_UNIT, given ? memory->accelUnitMotor : 0);
            Select(IDC_DISTANCE_UNIT, memory->distanceUnitMotor);
        } else if (mechanism == kRotary) {
            Select(IDC_SPEED_UNIT, memory->speedUnitApp);
            Select(IDC_ACCEL_UNIT, 0);
            Select(IDC_DISTANCE_UNIT, memory->distanceUnitApp);
        } else {
            Select(IDC_SPEED_UNIT, 0);
            Select(IDC_ACCEL_UNIT, given ? memory->accelUnitApp : 0);
            Select(IDC_DISTANCE_UNIT, 0);
        }
        memory->motionBasis = basis;
    }
    UpdateData(false);
}

void CTorvexDlg::OnCbnSelchangeAccelMode() {
    UpdateData(true);
    const int mode = Selection(IDC_ACCEL_MODE);
    if (mode == kAccelGiven) {
        OnCbnSelchangeMotionBasis();
    } else {
        FillList(IDC_ACCEL_UNIT, {QStringLiteral("sec")});
        Select(IDC_ACCEL_UNIT, 0);
    }
    if (MechanismMemory* memory = m_state.CurrentMemory())
        (Selection(IDC_MOTION_BASIS) == kApplication ? memory->accelModeApp
                                                     : memory->accelModeMotor) = mode;
    UpdateData(false);
}

void CTorvexDlg::OnCbnSelchangeSpeedUnit() {
    UpdateData(true);
    const int remembered = Selection(IDC_SPEED_GRAPH_UNIT);
    const int speed = m_state.displayUnits.speed;
    const QString speedName = UnitName(SpeedUnitName(speed));
    QStringList items;
    if (speed >= 0 && speed < static_cast<int>(std::size(kMotorSpeedItem)))
        items << LoadString(kMotorSpeedItem[speed]);
    items << LoadString(IDS_SPEED_GRAPH_QUERY);
    if (m_state.currentMechanism == kRotary) {
        items << LoadString(IDS_SPEED_GRAPH_APP) + QLatin1Char('(') + speedName + QLatin1Char(')');
        Text(IDC_APP_SPEED_UNIT) = speedName;
    } else {
        items << LoadString(IDS_SPEED_GRAPH_APP_LINEAR);
    }
    FillList(IDC_SPEED_GRAPH_UNIT, items);
    Select(IDC_SPEED_GRAPH_UNIT, remembered);
    if (MechanismMemory* memory = m_state.CurrentMemory())
        (Selection(IDC_MOTION_BASIS) == kApplication ? memory->speedUnitApp
                                                     : memory->speedUnitMotor) =
            Selection(IDC_SPEED_UNIT);
    UpdateData(false);
}

void CTorvexDlg::OnCbnSelchangeAccelUnit() {
    UpdateData(true);
    if (MechanismMemory* memory = m_state.CurrentMemory())
        (Selection(IDC_MOTION_BASIS) == kApplication ? memory->accelUnitApp
                                                     : memory->accelUnitMotor) =
            Selection(IDC_ACCEL_UNIT);
    UpdateData(false);
}

void CTorvexDlg::OnCbnSelchangeDistanceUnit() {
    UpdateData(true);
    if (MechanismMemory* memory = m_state.CurrentMemory())
        (Selection(IDC_MOTION_BASIS) == kApplication ? memory->distanceUnitApp
                                                     : memory->distanceUnitMotor) =
            Selection(IDC_DISTANCE_UNIT);
    UpdateData(false);
}

void CTorvexDlg::OnCbnSelchangeDirection() {
    UpdateData(true);
    UpdateData(false);
}

}  // namespace torvex
