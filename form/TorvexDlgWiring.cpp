// Which handler each control and menu command of the main dialog runs.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "form/TorvexDlg.h"
#include "form/TypedNumbers.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"

namespace torvex {

using namespace res;

namespace {

using Handler = void (CTorvexDlg::*)();

struct ControlHandler {
    int id;
    Handler handler;
};

// Runs `handler`, then `after` when given, on each `signal` of `sender` (when the template has
// it) that a text transfer did not cause.
template <typename Sender, typename Signal>
void ConnectHandler(CTorvexDlg& dialog, Sender* sender, Signal signal, Handler handler,
                    Handler after = nullptr) {
    if (!sender)
        return;
    QObject::connect(sender, signal, &dialog, [&dialog, handler, after] {
        if (dialog.InTransfer())
            return;
        (dialog.*handler)();
        if (after)
            (dialog.*after)();
    });
}

}  // namespace

// Each control and menu command runs its handler; a transfer's own changes run none.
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
    std::vector<QLineEdit*> numberFields;
    if (m_resources.mainDialog) {
        for (const res::ControlTemplate& row : m_resources.mainDialog->controls) {
            QLineEdit* edit = row.kind == ControlKind::Edit ? Edit(row.id) : nullptr;
            if (edit)
                numberFields.push_back(edit);
        }
    }
    for (QLineEdit* edit : numberFields)
        KeepTypedNumbersAscii(*edit);

    // The input feedback follows every handler's result.
    const Handler feedback = &CTorvexDlg::RefreshInputFeedback;
    for (const ControlHandler& entry : kSelectionHandlers)
        ConnectHandler(*this, Combo(entry.id), &QComboBox::activated, entry.handler, feedback);
    for (const ControlHandler& entry : kButtonHandlers)
        ConnectHandler(*this, qobject_cast<QPushButton*>(Control(entry.id)), &QPushButton::clicked,
                       entry.handler, feedback);
    for (const ControlHandler& entry : kCommandHandlers)
        ConnectHandler(*this, MenuAction(entry.id), &QAction::triggered, entry.handler, feedback);
    for (const ControlHandler& entry : kEditHandlers)
        ConnectHandler(*this, Edit(entry.id), &QLineEdit::textEdited, entry.handler, feedback);
    // Fields without a readiness handler are checked as they are typed, too.
    for (QLineEdit* edit : numberFields) {
        const bool handled = std::ranges::any_of(
            kEditHandlers, [&](const ControlHandler& entry) { return Edit(entry.id) == edit; });
        if (!handled)
            ConnectHandler(*this, edit, &QLineEdit::textEdited, feedback);
    }
}

}  // namespace torvex
