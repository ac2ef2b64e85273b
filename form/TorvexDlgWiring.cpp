// Which handler each control, menu command, key and dropped file of the main dialog runs, and
// the handlers that give a list's item or an edit's text to the case model.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <utility>
#include <vector>

#include "dialog/FileDropTarget.h"
#include "engine/CaseInputs.h"
#include "form/CommandKeys.h"
#include "form/TorvexDlg.h"
#include "form/TypedNumbers.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"

namespace torvex {

using namespace res;

namespace {

using Handler = void (CTorvexDlg::*)();

// One row of the wiring tables. The table a row stands in, not the row itself, decides which kind
// of sender is looked up and which signal is connected.
struct ControlHandler {
    int id;
    Handler handler;
};

// Runs `handler` on each `signal` of `sender` (when the template has it) that a text transfer
// did not cause.
template <typename Sender, typename Signal, typename Handler>
void ConnectHandler(CTorvexDlg& dialog, Sender* sender, Signal signal, Handler handler) {
    // A control that is absent, or that a cast found to be of another type, arrives here as null
    // and is left unconnected.
    if (!sender)
        return;
    // The transfer test is made when the signal arrives, not when it is connected. The lambda
    // takes no arguments, so Qt drops the signal's own (index, text or checked state) and handlers
    // read the value from the dialog. Naming the dialog as context ends the connection when it is
    // destroyed.
    QObject::connect(sender, signal, &dialog, [&dialog, handler] {
        if (!dialog.InTransfer())
            handler(dialog);
    });
}

// The key that names the case input whose list or edit is control `id` (empty for none).
std::string_view KeyOfControl(const CTorvexDlg& dialog, int id) {
    // The position in kCaseInputs is also the field number: a match on the third entry gives field
    // 2 and the key KeyOfField(2). The first match wins.
    for (std::size_t field = 0; field < kCaseInputs.size(); ++field)
        if (dialog.ControlId(kCaseInputs[field].control) == id)
            return KeyOfField(static_cast<int>(field));
    return {};
}

}  // namespace

// Each control, menu command, key and dropped file runs its handler; a transfer's own changes
// run none.
void CTorvexDlg::ConnectHandlers() {
    // Selection changes made by the user.
    static constexpr ControlHandler kSelectionHandlers[] = {
        {IDC_MOTOR_MODEL, &CTorvexDlg::OnCbnSelchangeMotorModel},
        {IDC_RED1_TYPE, &CTorvexDlg::OnCbnSelchangeRed1Type},
        {IDC_RED2_TYPE, &CTorvexDlg::OnCbnSelchangeRed2Type},
        {IDC_RED1_MASS_MODE, &CTorvexDlg::OnCbnSelchangeRed1MassMode},
        {IDC_RED2_MASS_MODE, &CTorvexDlg::OnCbnSelchangeRed2MassMode},
        {IDC_MECHANISM, &CTorvexDlg::OnCbnSelchangeMechanism},
        {IDC_FRICTION_MODE, &CTorvexDlg::OnCbnSelchangeFrictionMode},
        {IDC_MECH_MASS_MODE, &CTorvexDlg::OnCbnSelchangeMechMassMode},
        {IDC_MOTION_BASIS, &CTorvexDlg::OnCbnSelchangeMotionBasis},
        {IDC_ACCEL_MODE, &CTorvexDlg::OnCbnSelchangeAccelMode},
        {IDC_SPEED_UNIT, &CTorvexDlg::OnCbnSelchangeSpeedUnit},
        {IDC_ACCEL_UNIT, &CTorvexDlg::OnCbnSelchangeAccelUnit},
        {IDC_DISTANCE_UNIT, &CTorvexDlg::OnCbnSelchangeDistanceUnit},
        {IDC_DIRECTION, &CTorvexDlg::OnCbnSelchangeDirection},
        {IDC_SPEED_GRAPH_UNIT, &CTorvexDlg::OnCbnSelchangeSpeedGraphUnit},
        {IDC_TORQUE_GRAPH_UNIT, &CTorvexDlg::OnCbnSelchangeTorqueGraphUnit},
    };

    // Edits by the user (typing, cut, paste, delete).
    static constexpr ControlHandler kEditHandlers[] = {
        {IDC_MECH_FIELD5, &CTorvexDlg::OnEnUpdateMechField5},
        {IDC_SPEED, &CTorvexDlg::OnEnUpdateSpeed},
        {IDC_ACCEL, &CTorvexDlg::OnEnUpdateAccel},
        {IDC_DECEL_RATIO, &CTorvexDlg::OnEnUpdateDecelRatio},
        {IDC_DISTANCE, &CTorvexDlg::OnEnUpdateDistance},
        {IDC_RED1_IN, &CTorvexDlg::OnEnUpdateRed1In},
        {IDC_RED1_OUT, &CTorvexDlg::OnEnUpdateRed1Out},
        {IDC_RED2_IN, &CTorvexDlg::OnEnUpdateRed2In},
        {IDC_RED2_OUT, &CTorvexDlg::OnEnUpdateRed2Out},
        {IDC_RED1_EFFICIENCY, &CTorvexDlg::OnEnUpdateRed1Efficiency},
        {IDC_RED2_EFFICIENCY, &CTorvexDlg::OnEnUpdateRed2Efficiency},
    };

    static constexpr ControlHandler kButtonHandlers[] = {
        {IDC_CALCULATE, &CTorvexDlg::OnBnClickedCalculate},
        {IDC_UPDATE, &CTorvexDlg::OnBnClickedUpdate},
    };

    // Menu commands of menu 135.
    static constexpr ControlHandler kCommandHandlers[] = {
        {IDM_FILE_OPEN, &CTorvexDlg::OnFileOpen},
        {IDM_FILE_SAVE, &CTorvexDlg::OnFileSave},
        {IDM_FILE_SAVE_AS, &CTorvexDlg::OnFileSaveAs},
        {IDM_FILE_PRINT, &CTorvexDlg::OnFilePrint},
        {IDM_APP_EXIT, &CTorvexDlg::OnAppExit},
        {IDM_EDIT_CUT, &CTorvexDlg::OnEditCut},
        {IDM_EDIT_COPY, &CTorvexDlg::OnEditCopy},
        {IDM_EDIT_PASTE, &CTorvexDlg::OnEditPaste},
        {IDM_EDIT_CLEAR, &CTorvexDlg::OnEditClear},
        {IDM_UNIT_SPEED_MIN1, &CTorvexDlg::OnSpeedUnitMin1},
        {IDM_UNIT_SPEED_RPM, &CTorvexDlg::OnSpeedUnitRpm},
        {IDM_UNIT_SPEED_RADS, &CTorvexDlg::OnSpeedUnitRadPerSec},
        {IDM_UNIT_TORQUE_NM, &CTorvexDlg::OnTorqueUnitNm},
        {IDM_UNIT_TORQUE_KGFCM, &CTorvexDlg::OnTorqueUnitKgfcm},
        {IDM_UNIT_ANGLE_DEGREE, &CTorvexDlg::OnAngleUnitDegree},
        {IDM_UNIT_ANGLE_RAD, &CTorvexDlg::OnAngleUnitRad},
        {IDM_LANG_JAPANESE, &CTorvexDlg::OnLanguageJapanese},
        {IDM_LANG_ENGLISH, &CTorvexDlg::OnLanguageEnglish},
        {IDM_HELP_MANUAL, &CTorvexDlg::OnHelpManual},
        {IDM_APP_ABOUT, &CTorvexDlg::OnAppAbout},
    };

    // Every editable field of the form holds a number; its typed characters become ASCII before
    // any handler reads the text. Without a main dialog template the window is empty.
    std::vector<int> numberFields;
    if (m_resources.mainDialog) {
        for (const res::ControlTemplate& row : m_resources.mainDialog->controls) {
            // Only rows with an existing line edit are kept, because the loops below dereference
            // or connect Edit(id) for each one.
            if (row.kind == ControlKind::Edit && Edit(row.id))
                numberFields.push_back(row.id);
        }
    }
    // Qt runs the slots of a signal in the order they were connected, so this loop must stay ahead
    // of the edit connections below. A full-width 5 has then already become an ASCII 5 when
    // TypeIntoField reads the field.
    for (const int id : numberFields)
        KeepTypedNumbersAscii(*Edit(id));

    // Wraps a member pointer as a callable on the dialog, so that table rows and the lambda for
    // the remaining fields can share ConnectHandler.
    const auto run = [](Handler handler) {
        return [handler](CTorvexDlg& dialog) { (dialog.*handler)(); };
    };
    // QComboBox emits activated only for a user's choice, and also when the item already selected
    // is chosen again, so a handler may run without any change.
    for (const ControlHandler& entry : kSelectionHandlers)
        ConnectHandler(*this, Combo(entry.id), &QComboBox::activated, run(entry.handler));
    for (const ControlHandler& entry : kButtonHandlers)
        ConnectHandler(*this, qobject_cast<QPushButton*>(Control(entry.id)), &QPushButton::clicked,
                       run(entry.handler));
    for (const ControlHandler& entry : kCommandHandlers)
        ConnectHandler(*this, MenuAction(entry.id), &QAction::triggered, run(entry.handler));
    for (const ControlHandler& entry : kEditHandlers)
        ConnectHandler(*this, Edit(entry.id), &QLineEdit::textEdited, run(entry.handler));
    // A combo box has a line edit only while it is editable. Typing a name there takes a different
    // path from picking a list item, which arrives through activated above.
    if (QComboBox* motors = Combo(IDC_MOTOR_MODEL); motors && motors->lineEdit())
        ConnectHandler(*this, motors->lineEdit(), &QLineEdit::textEdited,
                       run(&CTorvexDlg::OnCbnEditchangeMotorModel));
    // The other fields of the case go to the model as they are typed, too.
    for (const int id : numberFields) {
        // Fields in kEditHandlers are left out here, since a second connection would give the
        // model the same text twice for each keystroke. IDC_SPEED, for example, is already served
        // by OnEnUpdateSpeed.
        const bool handled = std::ranges::any_of(
            kEditHandlers, [&](const ControlHandler& entry) { return entry.id == id; });
        if (!handled)
            ConnectHandler(*this, Edit(id), &QLineEdit::textEdited,
                           [id](CTorvexDlg& dialog) { dialog.TypeIntoField(id); });
    }
    AddCommandKeys(*this);
    new FileDropTarget(*this, [this](const QString& path) { OpenDroppedCase(path); });
}

// Runs a model operation between reading the controls and showing the outcome. Calls may nest:
// m_operating goes 0, 1, 2, 1, 0 for one call inside another, and only the outermost reads the
// controls at the start and calls ShowModel at the end, once for all the aspects gathered. With no
// aspect pending, nothing is shown.
void CTorvexDlg::Operate(const std::function<void()>& operation) {
    // During a nested call the controls have not yet been refreshed from the model, so they are
    // not read again.
    if (m_operating == 0)
        UpdateData(true);
    ++m_operating;
    operation();
    // The pending aspects are cleared before ShowModel starts, so any that are set while it runs
    // are kept for a later showing instead of being wiped.
    if (--m_operating == 0 && m_pendingAspects != 0)
        ShowModel(std::exchange(m_pendingAspects, 0u));
}

void CTorvexDlg::ChooseFromList(int id) {
    // The selection is read inside the lambda, after Operate has transferred the controls, so it
    // is the item just chosen. A control that is no case input would pass an empty key.
    Operate([&] { (void)m_model.Choose(KeyOfControl(*this, id), Selection(id)); });
}

void CTorvexDlg::TypeIntoField(int id) {
    // The model gets each intermediate text, not just the finished number: typing 12 passes "1"
    // and then "12". The text goes over as UTF-8.
    Operate([&] { (void)m_model.Type(KeyOfControl(*this, id), Text(id).toStdString()); });
}

// ---- The handlers of the lists, edits and buttons ---------------------------------------------

void CTorvexDlg::OnCbnSelchangeMotorModel() {
    ChooseFromList(IDC_MOTOR_MODEL);
}
void CTorvexDlg::OnCbnEditchangeMotorModel() {
    // The name goes to the model through a call of its own rather than by key and list position,
    // since typed text need not match a list item.
    Operate([this] { m_model.TypeMotorName(Text(IDC_MOTOR_MODEL).toStdString()); });
}
void CTorvexDlg::OnCbnSelchangeRed1Type() {
    ChooseFromList(IDC_RED1_TYPE);
}
void CTorvexDlg::OnCbnSelchangeRed2Type() {
    ChooseFromList(IDC_RED2_TYPE);
}
void CTorvexDlg::OnCbnSelchangeRed1MassMode() {
    ChooseFromList(IDC_RED1_MASS_MODE);
}
void CTorvexDlg::OnCbnSelchangeRed2MassMode() {
    ChooseFromList(IDC_RED2_MASS_MODE);
}
void CTorvexDlg::OnCbnSelchangeMechanism() {
    ChooseFromList(IDC_MECHANISM);
}
void CTorvexDlg::OnCbnSelchangeFrictionMode() {
    ChooseFromList(IDC_FRICTION_MODE);
}
void CTorvexDlg::OnCbnSelchangeMechMassMode() {
    ChooseFromList(IDC_MECH_MASS_MODE);
}
void CTorvexDlg::OnCbnSelchangeMotionBasis() {
    ChooseFromList(IDC_MOTION_BASIS);
}
void CTorvexDlg::OnCbnSelchangeAccelMode() {
    ChooseFromList(IDC_ACCEL_MODE);
}
void CTorvexDlg::OnCbnSelchangeSpeedUnit() {
    ChooseFromList(IDC_SPEED_UNIT);
}
void CTorvexDlg::OnCbnSelchangeAccelUnit() {
    ChooseFromList(IDC_ACCEL_UNIT);
}
void CTorvexDlg::OnCbnSelchangeDistanceUnit() {
    ChooseFromList(IDC_DISTANCE_UNIT);
}
void CTorvexDlg::OnCbnSelchangeDirection() {
    ChooseFromList(IDC_DIRECTION);
}
// While the model's drawings stay the same, ShowResults answers a new unit here by relabelling the
// speed graph, without redrawing its curves.
void CTorvexDlg::OnCbnSelchangeSpeedGraphUnit() {
    ChooseFromList(IDC_SPEED_GRAPH_UNIT);
}
void CTorvexDlg::OnCbnSelchangeTorqueGraphUnit() {
    ChooseFromList(IDC_TORQUE_GRAPH_UNIT);
}

void CTorvexDlg::OnEnUpdateMechField5() {
    TypeIntoField(IDC_MECH_FIELD5);
}
void CTorvexDlg::OnEnUpdateSpeed() {
    TypeIntoField(IDC_SPEED);
}
void CTorvexDlg::OnEnUpdateAccel() {
    TypeIntoField(IDC_ACCEL);
}
void CTorvexDlg::OnEnUpdateDecelRatio() {
    TypeIntoField(IDC_DECEL_RATIO);
}
void CTorvexDlg::OnEnUpdateDistance() {
    TypeIntoField(IDC_DISTANCE);
}
void CTorvexDlg::OnEnUpdateRed1In() {
    TypeIntoField(IDC_RED1_IN);
}
void CTorvexDlg::OnEnUpdateRed1Out() {
    TypeIntoField(IDC_RED1_OUT);
}
void CTorvexDlg::OnEnUpdateRed2In() {
    TypeIntoField(IDC_RED2_IN);
}
void CTorvexDlg::OnEnUpdateRed2Out() {
    TypeIntoField(IDC_RED2_OUT);
}
void CTorvexDlg::OnEnUpdateRed1Efficiency() {
    TypeIntoField(IDC_RED1_EFFICIENCY);
}
void CTorvexDlg::OnEnUpdateRed2Efficiency() {
    TypeIntoField(IDC_RED2_EFFICIENCY);
}

void CTorvexDlg::OnBnClickedCalculate() {
    // Operate transfers the controls before the calculation runs, and the results are shown only
    // after it returns.
    Operate([this] { m_model.Calculate(); });
}

void CTorvexDlg::OnBnClickedUpdate() {
    // Not wrapped in Operate here: RedrawSimulation does that itself when there are results, and
    // otherwise paints empty grids directly.
    RedrawSimulation();
}

}  // namespace torvex
