// The main dialog shows its case model: the lists with their items and selections, the texts,
// the rows each choice shows, the display units and the readiness of Calculate and Update.
#include <QComboBox>

#include "base/qt/Utf8Text.h"
#include "engine/CaseInputs.h"
#include "form/ReducerLayout.h"
#include "form/TorvexDlg.h"
#include "form/UnitLists.h"
#include "res/ControlIds.h"
#include "res/ResourceIds.h"
#include "units/UnitNames.h"

namespace torvex {

using namespace res;

namespace {

// Draws the dialog from m_model, which is the source of the values, units and button states.
// ShowModel takes a mask of what changed and calls the matching parts. Within ShowInputs the order
// counts: the layout and unit lists are filled first, then selections and texts are set, and then
// the reducer parts run, since they read their choices back from the controls. m_shown remembers
// the motor and mechanism last shown, so an unchanged one is not written again.
constexpr bool IsReducerKind(int kind) {
    return kind >= kReducerNone && kind <= kReducerPulley;
}

// The speed-graph item of the motor speed in each display speed unit.
constexpr int kMotorSpeedItem[] = {IDS_SPEED_GRAPH_MIN1, IDS_SPEED_GRAPH_RPM, IDS_SPEED_GRAPH_RADS};
// Indexed by the display torque unit, so its order must match the unit numbers.
constexpr int kTorqueGraphUnitItem[] = {IDS_TORQUE_GRAPH_NM, IDS_TORQUE_GRAPH_KGFCM};

constexpr int kTorqueResultUnitLabels[] = {IDC_R_EXT_TORQUE_UNIT, IDC_R_ACCEL_TORQUE_UNIT,
                                           IDC_R_FRICTION_TORQUE_UNIT, IDC_R_GRAVITY_TORQUE_UNIT,
                                           IDC_R_TOTAL_TORQUE_UNIT};

}  // namespace

void CTorvexDlg::ShowModel(unsigned aspects) {
    // Several aspects can be combined in the mask. Changed display units redraw the inputs as
    // well, because captions and unit lists depend on them; changed results alone leave the inputs
    // untouched. The button refresh and the steps after it run for any mask.
    if (aspects & (CaseAspect::Inputs | CaseAspect::DisplayUnits | CaseAspect::Memory))
        ShowInputs();
    if (aspects & CaseAspect::DisplayUnits)
        ShowDisplayUnits();
    if (aspects & (CaseAspect::Results | CaseAspect::Freshness))
        ShowResults();
    RefreshCalculateButton();
    UpdateData(false);
    ShowInputFeedback();
}

void CTorvexDlg::ShowInputs() {
    const SizingCase& form = m_model.Inputs();
    // The lists whose items follow the case are filled first, so each can show its item.
    if (const std::optional<Mechanism> mechanism = m_model.ShownMechanism())
        ApplyMechanismLayout(*mechanism);
    ShowUnitLists();
    ShowGraphLists();
    for (const CaseInput& input : kCaseInputs) {
        const int id = ControlId(input.control);
        // An input has either a selection member or a text member; a null selection pointer means
        // text.
        if (input.selection) {
            // An item already selected is not selected again.
            if (Selection(id) != form.*input.selection)
                Select(id, form.*input.selection);
        } else {
            Text(id) = FromUtf8(form.*input.text);
        }
    }
    // The motor and reducer parts come after the loop, which has by now put the case's choices
    // into the lists they read.
    ShowMotor();
    for (const layout::ReducerControls* reducer : {&layout::kReducer1, &layout::kReducer2}) {
        ShowReducer(*reducer);
        ShowReducerMassMode(*reducer);
    }
    ShowMechanism();
    ShowFrictionUnit();
    ShowMechMassMode();
}

void CTorvexDlg::ShowMotor() {
    const int motor = m_model.Inputs().motorModel;
    const bool typing = m_model.UnknownMotorName().has_value();
    // A name being typed leaves the other lists as they were: the motor is only misspelt.
    EnableControl(IDC_RED1_TYPE, motor >= 0 || typing);
    EnableControl(IDC_MECHANISM, motor >= 0 || typing);
    // The list's text names the motor chosen, or holds the name typed that names none (a window
    // that takes over the case, in another language, shows it too).
    if (typing) {
        // Written just once on entering the typed state, so that later refreshes do not overwrite
        // the box while the user is still typing in it.
        if (m_shown.motor != kShownTypedName)
            Text(IDC_MOTOR_MODEL) = FromUtf8(*m_model.UnknownMotorName());
        m_shown.motor = kShownTypedName;
    } else if (motor != m_shown.motor) {
        // While a name was being typed this held kShownTypedName, so a motor chosen next differs
        // from it and its text is written.
        m_shown.motor = motor;
        Text(IDC_MOTOR_MODEL) =
            motor >= 0 ? Combo(IDC_MOTOR_MODEL)->itemText(motor) : LoadString(IDS_SELECT_MOTOR);
    }
}

void CTorvexDlg::ShowReducer(const layout::ReducerControls& reducer) {
    // Takes type and mass mode from the controls, so it relies on ShowInputs having selected them
    // already.
    const int kind = Selection(reducer.type);
    const bool present = kind == kReducerGear || kind == kReducerPulley;
    const int massMode = Selection(reducer.massMode);
    if (IsReducerKind(kind)) {
        for (const layout::ReducerRow& row : layout::kReducerRows)
            for (layout::ReducerControl control : row.controls)
                if (control)
                    ShowControl(reducer.*control, layout::ReducerRowShown(row, kind, massMode));
    }
    if (present)
        Text(reducer.ratioLabel) =
            LoadString(layout::kRatioLabelString[static_cast<std::size_t>(kind)]);
    // Reducer 2 exists only behind reducer 1.
    if (reducer.type == layout::kReducer1.type) {
        // Without reducer 1 the second one's group and type list are hidden; its selection is not
        // changed here.
        ShowControl(IDC_RED2_GROUP, present);
        ShowControl(IDC_RED2_TYPE, present);
    }
}

void CTorvexDlg::ShowReducerMassMode(const layout::ReducerControls& reducer) {
    const int massMode = Selection(reducer.massMode);
    if (massMode != kMassInertia && massMode != kMassWeight)
        return;
    Text(reducer.massUnit) = UnitName(MassModeUnit(massMode));
    const bool pcdShown = massMode == kMassWeight && Selection(reducer.type) == kReducerGear;
    // Weight without a gear passes neither test and leaves the four controls as they are; inertia
    // hides them.
    if (massMode == kMassInertia || pcdShown)
        for (int id : {reducer.pcdLabel, reducer.inPcd, reducer.outPcd, reducer.pcdUnit})
            ShowControl(id, pcdShown);
}

void CTorvexDlg::ShowUnitLists() {
    const SizingCase& form = m_model.Inputs();
    // Asks the model and not the lists for basis and mode, because this runs before ShowInputs has
    // put the selections in place.
    const UnitLists lists =
        UnitListsFor(form.motionBasis, m_model.ShownMechanism(), form.accelMode, m_model.Units());
    ShowListItems(IDC_SPEED_UNIT, lists.speed);
    ShowListItems(IDC_ACCEL_UNIT, lists.accel);
    ShowListItems(IDC_DISTANCE_UNIT, lists.distance);
}

void CTorvexDlg::ShowGraphLists() {
    const int speed = m_model.Units().speed;
    const QString speedName = UnitName(SpeedUnitName(speed));
    QStringList items;
    // The unit is an index into three items; outside 0 to 2 the motor speed item is left out and
    // the list starts with the query item.
    if (speed >= 0 && speed < static_cast<int>(std::size(kMotorSpeedItem)))
        items << LoadString(kMotorSpeedItem[speed]);
    items << LoadString(IDS_SPEED_GRAPH_QUERY);
    if (IsRotary(m_model.ShownMechanism())) {
        items << LoadString(IDS_SPEED_GRAPH_APP) + QLatin1Char('(') + speedName + QLatin1Char(')');
        Text(IDC_APP_SPEED_UNIT) = speedName;
    } else {
        items << LoadString(IDS_SPEED_GRAPH_APP_LINEAR);
    }
    ShowListItems(IDC_SPEED_GRAPH_UNIT, items);

    const int torque = m_model.Units().torque;
    // Guards the index into kTorqueGraphUnitItem; for another unit the torque list keeps its
    // items.
    if (torque >= kTorqueNm && torque <= kTorqueKgfcm)
        ShowListItems(IDC_TORQUE_GRAPH_UNIT, {LoadString(kTorqueGraphUnitItem[torque]),
                                              LoadString(IDS_TORQUE_GRAPH_QUERY)});
}

// Rewrites the speed, torque and angle unit labels. The labels beside the inputs are set by
// ShowInputs, which ShowModel also runs when the display units change.
void CTorvexDlg::ShowDisplayUnits() {
    const DisplayUnits& units = m_model.Units();
    const QString speed = UnitName(SpeedUnitName(units.speed));
    Text(IDC_R_MAX_SPEED_UNIT) = speed;
    Text(IDC_UNIT_SPEED) = speed;
    const QString torque = UnitName(TorqueUnitName(units.torque));
    for (const int label : kTorqueResultUnitLabels)
        Text(label) = torque;
    Text(IDC_UNIT_TORQUE) = torque;
    Text(IDC_UNIT_ANGLE) = UnitName(AngleUnitName(units.angle));
}

// The model decides about both buttons, so no state is kept here; ShowModel calls it after each
// refresh, whatever has changed.
void CTorvexDlg::RefreshCalculateButton() {
    EnableControl(IDC_CALCULATE, m_model.CanCalculate());
    EnableControl(IDC_UPDATE, m_model.CanUpdate());
}

}  // namespace torvex
