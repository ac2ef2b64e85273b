// Motion basis, acceleration mode and the unit lists with their per-mechanism memory.
#include <QComboBox>
#include <array>

#include "form/TorvexDlg.h"
#include "form/UnitLists.h"
#include "model/MechanismMemory.h"
#include "res/ControlIds.h"
#include "res/ResourceIds.h"
#include "units/UnitNames.h"

namespace torvex {

using namespace res;

namespace {

// The speed-graph item of the motor speed in each display speed unit.
constexpr int kMotorSpeedItem[] = {IDS_SPEED_GRAPH_MIN1, IDS_SPEED_GRAPH_RPM, IDS_SPEED_GRAPH_RADS};

}  // namespace

// Refills the three unit lists for the chosen basis, then selects the units last used with that
// basis. The accel mode handler also calls it, so basis and mode are read from the controls and
// not passed in.
void CTorvexDlg::OnCbnSelchangeMotionBasis() {
    UpdateData(true);
    const int basis = Selection(IDC_MOTION_BASIS);
    const int mode = Selection(IDC_ACCEL_MODE);
    const std::optional<Mechanism> mechanism = m_state.currentMechanism;
    const UnitLists lists = UnitListsFor(basis, mechanism, mode, m_state.displayUnits);
    FillList(IDC_SPEED_UNIT, lists.speed);
    FillList(IDC_ACCEL_UNIT, lists.accel);
    FillList(IDC_DISTANCE_UNIT, lists.distance);
    if (MechanismMemory* memory = m_state.CurrentMemory()) {
        const BasisMemory& remembered = memory->ForBasis(basis);
        // A memory exists only while a mechanism is shown, so the lists hold a set.
        const RestoredUnits& restored =
            kRestoredUnits[static_cast<std::size_t>(*UnitListSetFor(basis, mechanism))];
        // The remembered acceleration unit is an index into the list for a given acceleration. In
        // another mode the list holds other units, so a remembered 2 would name the wrong one and
        // item 0 is taken.
        const bool given = mode == kAccelerationGiven;
        Select(IDC_SPEED_UNIT, restored.speed ? remembered.speedUnit : 0);
        Select(IDC_ACCEL_UNIT, restored.accel && given ? remembered.accelUnit : 0);
        Select(IDC_DISTANCE_UNIT, restored.distance ? remembered.distanceUnit : 0);
        // Kept so that OnCbnSelchangeMechanism can select this basis when the user returns to the
        // mechanism.
        memory->motionBasis = basis;
    }
    UpdateData(false);
}

void CTorvexDlg::OnCbnSelchangeAccelMode() {
    UpdateData(true);
    const int mode = Selection(IDC_ACCEL_MODE);
    // A given acceleration needs units that depend on the basis, so the basis handler rebuilds the
    // lists; other modes need just the time units, starting at the first.
    if (mode == kAccelerationGiven) {
        OnCbnSelchangeMotionBasis();
    } else {
        FillList(IDC_ACCEL_UNIT, UnitNames({kAccelTimeUnits.begin(), kAccelTimeUnits.end()}));
        Select(IDC_ACCEL_UNIT, 0);
    }
    RememberForBasis(&BasisMemory::accelMode, mode);
    UpdateData(false);
}

void CTorvexDlg::OnCbnSelchangeSpeedUnit() {
    UpdateData(true);
    // Taken before FillList replaces the items and put back as a position. With a speed unit of 0
    // to 2 the list is motor speed, query, application speed, so a remembered 1 is still the query
    // item after the unit changes.
    const int remembered = Selection(IDC_SPEED_GRAPH_UNIT);
    const int speed = m_state.displayUnits.speed;
    const QString speedName = UnitName(SpeedUnitName(speed));
    QStringList items;
    if (speed >= 0 && speed < static_cast<int>(std::size(kMotorSpeedItem)))
        items << LoadString(kMotorSpeedItem[speed]);
    items << LoadString(IDS_SPEED_GRAPH_QUERY);
    // A rotary application speed shares the motor's display unit, so the name goes into the item
    // and the label; otherwise a fixed item is used and the label stays.
    if (IsRotary(m_state.currentMechanism)) {
        items << LoadString(IDS_SPEED_GRAPH_APP) + QLatin1Char('(') + speedName + QLatin1Char(')');
        Text(IDC_APP_SPEED_UNIT) = speedName;
    } else {
        items << LoadString(IDS_SPEED_GRAPH_APP_LINEAR);
    }
    FillList(IDC_SPEED_GRAPH_UNIT, items);
    Select(IDC_SPEED_GRAPH_UNIT, remembered);
    RememberForBasis(&BasisMemory::speedUnit, Selection(IDC_SPEED_UNIT));
    UpdateData(false);
}

void CTorvexDlg::OnCbnSelchangeAccelUnit() {
    UpdateData(true);
    RememberForBasis(&BasisMemory::accelUnit, Selection(IDC_ACCEL_UNIT));
    UpdateData(false);
}

void CTorvexDlg::OnCbnSelchangeDistanceUnit() {
    UpdateData(true);
    RememberForBasis(&BasisMemory::distanceUnit, Selection(IDC_DISTANCE_UNIT));
    UpdateData(false);
}

// The member pointer says which remembered item to set, and the basis selected at the moment says
// in which record. With no current memory the choice is dropped.
void CTorvexDlg::RememberForBasis(int BasisMemory::*item, int selection) {
    if (MechanismMemory* memory = m_state.CurrentMemory())
        memory->ForBasis(Selection(IDC_MOTION_BASIS)).*item = selection;
}

void CTorvexDlg::OnCbnSelchangeDirection() {
    UpdateData(true);
    UpdateData(false);
}

}  // namespace torvex
