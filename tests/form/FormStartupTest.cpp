// The main dialog as it opens: controls from the template, defaults, colours, keys.
#include <gtest/gtest.h>
#include <QAction>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QSignalSpy>

#include "dialog/GraphFrame.h"
#include "form/AboutDlg.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "tests/TorvexDlgTestAccess.h"
#include "tests/form/FormUser.h"

namespace torvex::test {
namespace {

using namespace res;
using namespace Qt::StringLiterals;

// Opens the main dialog over a new ProgramState and compares its controls, texts, colours, fonts,
// menu and keys with the template and the expected defaults. Later tests follow texts between the
// dialog's members and its widgets: UpdateData(true) reads the widgets into the members,
// UpdateData(false) writes the members back. Constructing the dialog resets much of the state, so
// a test that needs particular flags sets them after construction, and the reset test sets its
// leftovers before.
TEST(FormStartup, EveryIdentifiedControlOfTheTemplateExistsAtItsPlace) {
    ProgramState state;
    FormUser user(state);
    int identified = 0;
    for (const ControlTemplate& row : JapaneseResources().mainDialog->controls) {
        if (row.id == IDC_STATIC)
            continue;
        ++identified;
        QWidget* control = user.dialog->Control(row.id);
        ASSERT_NE(control, nullptr) << row.name;
        // isHidden and isEnabled can be compared with the template although the dialog has not
        // been shown; isVisible would be false for every control here.
        EXPECT_EQ(control->isHidden(), row.hidden) << row.name;
        EXPECT_EQ(control->isEnabled(), !row.disabled) << row.name;
        EXPECT_EQ(user.dialog->ControlId(row.name), row.id);
    }
    // A fixed total catches rows lost from the template, which the loop alone would not miss.
    EXPECT_EQ(identified, 150);  // the status line beside Calculate included
    EXPECT_EQ(user.dialog->Control(IDC_R_MOTOR_INERTIA)->geometry(), QRect(99, 489, 52, 21));
}

TEST(FormStartup, GraphFramesDrawOnTheirTemplateAreaAtOneAndAHalfPixelsPerUnit) {
    ProgramState state;
    FormUser user(state);
    // The width matches 198 units at 1.5 pixels each: 198 x 1.5 = 297.
    EXPECT_EQ(user.dialog->Graph(GraphKind::Speed)->ClientSize(), QSize(297, 170));
    EXPECT_EQ(user.dialog->Graph(GraphKind::Torque)->ClientSize(), QSize(297, 164));
}

// Inside this unnamed namespace the name hides the ShownText function other tests call, so shown
// texts are read through `user.Shown` here.
struct ShownText {
    int id;
    const char* text;
};

// What the form shows when it opens.
const ShownText kOpeningTexts[] = {
    {IDC_MOTOR_MODEL, "選択してください"},
    {IDC_RED1_TYPE, "無"},
    {IDC_MECHANISM, ""},
    {IDC_RED1_EFFICIENCY, "90"},
    {IDC_DECEL_RATIO, "100"},
    {IDC_MECH_FIELD7, "90"},
    {IDC_FRICTION_UNIT, "N"},
    {IDC_MECH_FIELD4_UNIT, "kgcm^2"},
    {IDC_R_EXT_TORQUE_UNIT, "Nm"},
    {IDC_R_TOTAL_TORQUE_UNIT, "Nm"},
    {IDC_R_MAX_SPEED_UNIT, "min-1"},
    {IDC_RESOLUTION, "1000"},
    {IDC_PPS_UNIT, "100"},
    {IDC_UNIT_SPEED_CAPTION, "回転速度"},
    {IDC_UNIT_SPEED, "min-1"},
    {IDC_UNIT_TORQUE_CAPTION, "トルク"},
    {IDC_UNIT_TORQUE, "Nm"},
    {IDC_UNIT_ANGLE_CAPTION, "角度"},
    {IDC_UNIT_ANGLE, "degree"},
    {IDC_SPEED_GRAPH_UNIT, "モータ速度 (min-1)"},
    {IDC_TORQUE_GRAPH_UNIT, "モータトルク (Nm)"},
    // Template texts that are never seen.
    {IDC_EXT_FORCE_LABEL, ""},
    {IDC_APP_DISTANCE, ""},
    {IDC_APP_DISTANCE_UNIT, ""},
    {IDC_APP_SPEED, ""},
    {IDC_APP_SPEED_UNIT, ""},
    {IDC_VERDICT_MARK, ""},
    {IDC_R_TOTAL_INERTIA, ""},
};

TEST(FormStartup, ShowsTheDefaultsOfTheCase) {
    ProgramState state;
    FormUser user(state);
    for (const ShownText& row : kOpeningTexts)
        EXPECT_EQ(user.Shown(row.id), QString::fromUtf8(row.text)) << row.id;
    // The label is blank but not hidden, so its empty text above is what the user really sees.
    EXPECT_TRUE(user.Visible(IDC_EXT_FORCE_LABEL));
    // The mechanism list stays disabled until a motor is chosen; TypingAModelNameChoosesItsMotor
    // checks that it then opens.
    EXPECT_FALSE(user.Enabled(IDC_RED1_TYPE));
    EXPECT_FALSE(user.Enabled(IDC_MECHANISM));
    EXPECT_FALSE(user.Enabled(IDC_CALCULATE));
    EXPECT_FALSE(user.Enabled(IDC_UPDATE));
    EXPECT_EQ(user.dialog->windowTitle(), u"TorvexTool");
}

TEST(FormStartup, ConstructionResetsTheDialogRecordsAndKeepsTheMemory) {
    ProgramState state;
    // These values stand for what an earlier dialog left behind. They are set before FormUser is
    // built because the constructor itself does the resetting.
    state.inputReadyMask = INPUT_READY_ALL;
    state.currentMechanism = Mechanism::BallScrewVertical;
    state.sizing.verdictFlags = VerdictFlags::VerdictNG;
    state.displayUnits = DisplayUnits{2, 1, 1, 2, 1, 1};
    state.mechanismMemory[2].application.accelUnit = 1;
    state.sizing.profile.torqueTimeConstant = 0.0071;
    FormUser user(state);
    EXPECT_EQ(state.inputReadyMask, INPUT_READY_INITIAL);
    EXPECT_FALSE(state.currentMechanism);
    EXPECT_EQ(state.sizing.verdictFlags, 0u);
    EXPECT_EQ(state.displayUnits.speed, kSpeedMin);
    EXPECT_EQ(state.displayUnits.previousTorque, kTorqueNm);
    // The remembered mechanism inputs are the exception: the unit set above must survive the new
    // dialog.
    EXPECT_EQ(state.mechanismMemory[2].application.accelUnit, 1);
    // The last calculation's move belongs to the case of the dialog before.
    EXPECT_EQ(state.sizing.profile.torqueTimeConstant, kDefaultTorqueTimeConstant);
}

TEST(FormStartup, VerdictControlsAreBlueBeforeAnyCalculation) {
    ProgramState state;
    FormUser user(state);
    for (int id : {IDC_R_INERTIA_RATIO, IDC_R_TORQUE_RATIO, IDC_R_MAX_SPEED, IDC_VERDICT_MARK})
        EXPECT_EQ(user.dialog->Control(id)->palette().color(QPalette::Text), QColor(0, 0, 255));
    // A result that carries no verdict keeps the dialog's ordinary text colour, which shows that
    // the blue is not applied to every result.
    EXPECT_EQ(user.dialog->Control(IDC_R_TOTAL_INERTIA)->palette().color(QPalette::Text),
              user.dialog->palette().color(QPalette::Text));
}

TEST(FormStartup, UsesTheJapaneseFontsAtTheirSizes) {
    ProgramState state;
    FormUser user(state);
    // QFontInfo names the font actually in use after matching, so this fails where the font is not
    // installed. `font()` would only repeat the family asked for.
    EXPECT_EQ(QFontInfo(user.dialog->font()).family(), u"IPAPGothic");
    EXPECT_EQ(user.dialog->font().pixelSize(), 12);
    EXPECT_EQ(user.dialog->Control(IDC_VERDICT_MARK)->font().pixelSize(), 48);
}

TEST(FormStartup, MenuBarHoldsEveryCommandAndSaveStartsGreyed) {
    ProgramState state;
    FormUser user(state);
    int commands = 0;
    for (const MenuEntry& entry : JapaneseResources().menu) {
        // Entries with command 0 have no action to look up.
        if (entry.command == 0)
            continue;
        ++commands;
        QAction* action = user.dialog->MenuAction(entry.command);
        ASSERT_NE(action, nullptr) << entry.command;
        EXPECT_EQ(action->isEnabled(), entry.command != IDM_FILE_SAVE) << entry.command;
    }
    // With an empty menu table the loop would check nothing and still pass.
    EXPECT_GT(commands, 0);
    // File, Edit, View, Tools, Help.
    EXPECT_EQ(user.dialog->MenuBar()->actions().size(), 5);
}

TEST(FormStartup, EnterDoesNothingAndEscapeEndsTheDialog) {
    ProgramState state;
    FormUser user(state);
    // The spy is attached before the first key, so a close caused by either Enter would be
    // counted.
    QSignalSpy finished(user.dialog.get(), &QDialog::finished);
    QTest::keyClick(user.dialog->Edit(IDC_RESOLUTION), Qt::Key_Return);
    QTest::keyClick(user.dialog->Combo(IDC_MOTOR_MODEL)->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(user.dialog->Selection(IDC_MOTOR_MODEL), -1);
    user.dialog->show();
    QTest::keyClick(user.dialog.get(), Qt::Key_Escape);
    ASSERT_EQ(finished.count(), 1);
    // The first argument of `finished` is the result code; Rejected tells a cancel from an
    // accepted dialog.
    EXPECT_EQ(finished.first().first().toInt(), static_cast<int>(QDialog::Rejected));
}

// One row gives the flags and the colour expected on each of the four controls, so a flag that
// coloured the wrong control would show up too.
struct ColourCase {
    unsigned flags;
    QColor inertiaRatio, torqueRatio, maxSpeed, mark;
};

const QColor kRed(255, 0, 0);
const QColor kOrange(255, 127, 39);
const QColor kBlue(0, 0, 255);

// Red on a failure bit, orange on a caution bit only when the failure bit is clear, else blue.
const ColourCase kColourCases[] = {
    {0, kBlue, kBlue, kBlue, kBlue},
    {VerdictFlags::InertiaNG | VerdictFlags::VerdictNG, kRed, kBlue, kBlue, kRed},
    {VerdictFlags::TorqueCaution | VerdictFlags::VerdictCaution, kBlue, kOrange, kBlue, kOrange},
    {VerdictFlags::TorqueNG | VerdictFlags::TorqueCaution | VerdictFlags::VerdictNG |
         VerdictFlags::VerdictCaution,
     kBlue, kRed, kBlue, kRed},
    {VerdictFlags::SpeedNG | VerdictFlags::VerdictNG, kBlue, kBlue, kRed, kRed},
};

TEST(FormColours, VerdictCarryingControlsFollowTheVerdictFlags) {
    for (const ColourCase& row : kColourCases) {
        // A new form for each row keeps the colours of one case from leaking into the next.
        ProgramState state;
        FormUser user(state);
        // Set after construction, which clears the flags to 0. The colours are then refreshed by
        // hand because no calculation runs here. With TorqueNG and TorqueCaution both set, the
        // torque ratio must come out red, not orange.
        state.sizing.verdictFlags = row.flags;
        TorvexDlgTestAccess::RefreshVerdictColours(*user.dialog);
        const std::pair<int, QColor> expected[] = {{IDC_R_INERTIA_RATIO, row.inertiaRatio},
                                                   {IDC_R_TORQUE_RATIO, row.torqueRatio},
                                                   {IDC_R_MAX_SPEED, row.maxSpeed},
                                                   {IDC_VERDICT_MARK, row.mark}};
        for (const auto& [id, colour] : expected) {
            const QPalette palette = user.dialog->Control(id)->palette();
            EXPECT_EQ(palette.color(QPalette::Text), colour) << row.flags << " " << id;
            // Qt draws line edits with the Text role and labels with WindowText, so both must
            // carry the colour whatever kind of widget the control is.
            EXPECT_EQ(palette.color(QPalette::WindowText), colour) << row.flags << " " << id;
        }
    }
}

TEST(FormStartup, ResourcesWithoutTheMainDialogGiveAnEmptyWorkingWindow) {
    // A copy, so clearing the pointer leaves the shared resources intact for other tests. It is
    // declared before the dialog and so outlives it.
    res::ResourceSet empty = JapaneseResources();
    empty.mainDialog = nullptr;
    ProgramState state;
    CTorvexDlg dialog(state, empty);
    // These calls are themselves the test: reading texts, the mechanism handler, showing and
    // painting must all cope with a dialog that has no controls.
    dialog.UpdateData(true);
    TorvexDlgTestAccess::MechanismChosen(dialog);
    dialog.show();
    QCoreApplication::processEvents();
    dialog.repaint();
    EXPECT_EQ(dialog.Control(IDC_SPEED), nullptr);
    // The menu comes from its own part of the resources, so its commands exist even without the
    // dialog template.
    EXPECT_NE(dialog.MenuAction(IDM_FILE_OPEN), nullptr);
}

TEST(FormStartup, ResourcesWithoutTheAboutBoxGiveAnEmptyAboutWindow) {
    res::ResourceSet empty = JapaneseResources();
    empty.aboutDialog = nullptr;
    CAboutDlg about(empty);
    about.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(about.Control(IDOK), nullptr);
}

// ---- Text transfer ----------------------------------------------------------------------------

TEST(FormTransfer, ReadTakesEveryShownTextAndWriteTouchesOnlyTextsThatDiffer) {
    ProgramState state;
    FormUser user(state);
    QLineEdit* speed = user.dialog->Edit(IDC_SPEED);
    QLineEdit* distance = user.dialog->Edit(IDC_DISTANCE);
    speed->setText(u"120"_s);
    distance->setText(u"300"_s);
    // The cursor is the witness for an untouched field: setText moves it to the end, so rewriting
    // "300" would leave it at 3 instead of 2.
    distance->setCursorPosition(2);
    user.dialog->UpdateData(true);
    EXPECT_EQ(user.dialog->Text(IDC_SPEED), u"120");
    QSignalSpy distanceChanges(distance, &QLineEdit::textChanged);
    // `Text` gives access to the member itself, so this changes the member only; the widget still
    // shows 120 until the next write.
    user.dialog->Text(IDC_SPEED) = u"150"_s;
    user.dialog->UpdateData(false);
    EXPECT_EQ(speed->text(), u"150");
    EXPECT_EQ(distanceChanges.count(), 0);
    EXPECT_EQ(distance->cursorPosition(), 2);
}

TEST(FormTransfer, WritingTextsRunsNoEditHandler) {
    ProgramState state;
    FormUser user(state);
    user.dialog->Text(IDC_SPEED) = u"5"_s;
    user.dialog->UpdateData(false);
    // A set bit would mean the write had been taken for typing by the user.
    EXPECT_EQ(state.inputReadyMask & ReadyBit::Speed, 0u);
}

TEST(FormTransfer, VerdictTextKeepsItsLineEndsThroughTheMultiLineEdit) {
    ProgramState state;
    FormUser user(state);
    const QString caution = QString::fromUtf8("要確認：　トルクに余裕がありません\r\n");
    user.dialog->Text(IDC_VERDICT_TEXT) = caution;
    // Writing and then reading back sends the text through the widget. Qt's text edits return line
    // ends as a bare line feed, so the carriage return survives only if the transfer restores it.
    user.dialog->UpdateData(false);
    user.dialog->UpdateData(true);
    EXPECT_EQ(user.dialog->Text(IDC_VERDICT_TEXT), caution);
}

// `member` is the text written and `shown` what the list displays afterwards. They differ when a
// beginning is completed: "kx20-b" selects row 7 and shows the full KX20-B(200W).
struct MotorTextCase {
    const char* member;
    int selection;  // -1: no selection
    const char* shown;
};

// The motor model's member selects the first item that begins with it, ignoring case.
const MotorTextCase kMotorTextCases[] = {
    {"KX20-B(200W)", 7, "KX20-B(200W)"},
    {"kx20-b", 7, "KX20-B(200W)"},
    {"KX10", 0, "KX10-S1"},
    {"KX30-L3", 14, "KX30-L3"},
    {"KX99", -1, "KX99"},
    {"選択してください", -1, "選択してください"},
};

TEST(FormTransfer, MotorModelMemberSelectsTheFirstMatchingItem) {
    for (const MotorTextCase& row : kMotorTextCases) {
        ProgramState state;
        FormUser user(state);
        // Starting from row 3 means the cases expecting -1 must really clear a selection, not just
        // find none.
        user.Choose(IDC_MOTOR_MODEL, 3);
        user.dialog->Text(IDC_MOTOR_MODEL) = QString::fromUtf8(row.member);
        user.dialog->UpdateData(false);
        EXPECT_EQ(user.dialog->Selection(IDC_MOTOR_MODEL), row.selection) << row.member;
        EXPECT_EQ(user.Shown(IDC_MOTOR_MODEL), QString::fromUtf8(row.shown)) << row.member;
    }
}

// A whole model name typed into the list chooses that motor as the list does; Enter adds nothing.
TEST(FormTransfer, TypingAModelNameChoosesItsMotor) {
    ProgramState state;
    FormUser user(state);
    QLineEdit* text = user.dialog->Combo(IDC_MOTOR_MODEL)->lineEdit();
    // The opening prompt is selected so that the first key replaces it; otherwise the name would
    // be joined to it and match no motor.
    text->selectAll();
    QTest::keyClicks(text, u"KX10-S2"_s);
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(user.dialog->Selection(IDC_MOTOR_MODEL), 2);
    // Comparing the whole mask shows that the motor bit was added and that neither typing nor
    // Enter set any other.
    EXPECT_EQ(state.inputReadyMask, INPUT_READY_INITIAL | ReadyBit::Motor);
    EXPECT_TRUE(user.Enabled(IDC_MECHANISM));
    EXPECT_EQ(user.Shown(IDC_MOTOR_MODEL), u"KX10-S2");
}

}  // namespace
}  // namespace torvex::test
