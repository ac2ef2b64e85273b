// A case typed in like a user and calculated shows what the sizing engine gives.
#include <gtest/gtest.h>

#include "dialog/GraphFrame.h"
#include "engine/Calculate.h"
#include "engine/SizingCase.h"
#include "engine/SizingResult.h"
#include "res/ControlIds.h"
#include "res/VerdictMessages.h"
#include "tests/TorvexDlgTestAccess.h"
#include "tests/form/FormUser.h"

namespace torvex::test {
namespace {

using namespace res;
using namespace Qt::StringLiterals;

using TypedField = TypedText;

// The numbers are row indices in the form's lists, not ids. The motion basis comes last with a
// default of 0 so that most rows can leave it out.
struct CaseInput {
    const char* name;
    int motor;
    int mechanism;
    int red1Type;
    std::vector<TypedField> typed;
    int motionBasis = 0;
};

// The worked base case: KX10-S1, belt horizontal, no reducer, pulleys given by inertia.
const CaseInput kBaseCase{"base case", 0, 0, 0, kWorkedBaseCaseTexts};

// The repaint test below takes the vertical ball screw as kCases[1], so a new row belongs at the
// end.
const CaseInput kCases[] = {
    kBaseCase,
    {"ball screw vertical with a gear",
     9,
     3,
     1,
     {{IDC_RED1_IN, "1"},
      {IDC_RED1_OUT, "3"},
      {IDC_RED1_IN_MASS, "0.2"},
      {IDC_RED1_OUT_MASS, "0.5"},
      {IDC_LOAD_WEIGHT, "12"},
      {IDC_MECH_FIELD3, "10"},
      {IDC_MECH_FIELD4, "0.3"},
      {IDC_FRICTION, "5"},
      {IDC_SPEED, "250"},
      {IDC_ACCEL, "2000"},
      {IDC_DECEL_RATIO, "50"},
      {IDC_DISTANCE, "40"}}},
    {"rotary table under motor motion",
     6,
     4,
     0,
     {{IDC_LOAD_WEIGHT, "3"},
      {IDC_MECH_FIELD3, "40"},
      {IDC_SPEED, "600"},
      {IDC_ACCEL, "300"},
      {IDC_DISTANCE, "720"}},
     1},
};

// The lists are set before the texts because the choice of motor and mechanism brings the
// operating conditions onto the form.
void Enter(FormUser& user, const CaseInput& input) {
    user.Choose(IDC_MOTOR_MODEL, input.motor);
    user.Choose(IDC_RED1_TYPE, input.red1Type);
    user.Choose(IDC_MECHANISM, input.mechanism);
    user.Choose(IDC_MOTION_BASIS, input.motionBasis);
    for (const TypedField& field : input.typed)
        user.Type(field.id, QString::fromUtf8(field.text));
}

TEST(FormCalculate, ShownResultsAreTheEngineResultsOfTheSameCase) {
    for (const CaseInput& input : kCases) {
        // Each case gets a new state and dialog, so nothing calculated for one row can reach the
        // next.
        ProgramState state;
        FormUser user(state);
        Enter(user, input);
        ASSERT_TRUE(user.Enabled(IDC_CALCULATE)) << input.name;
        user.Click(IDC_CALCULATE);

        // The engine runs on a state of its own, so its verdict flags can be compared with those
        // the form left in state.sizing. Only the vertical-mechanism flag is carried over from the
        // form's state before the call.
        SizingState engineState;
        engineState.profile.verticalMechanism = state.sizing.profile.verticalMechanism;
        const SizingResult expected =
            Calculate(TorvexDlgTestAccess::CaptureCase(*user.dialog), state.currentMechanism,
                      state.displayUnits, VerdictMessagesOf(JapaneseResources()), engineState);
        // Each entry ties a control's name to a member of SizingResult through a member pointer,
        // so one loop compares every listed text.
        for (const ResultField& field : kResultFields)
            EXPECT_EQ(user.dialog->Text(user.dialog->ControlId(field.control)).toStdString(),
                      expected.*field.text)
                << input.name << " " << field.control;
        EXPECT_EQ(state.sizing.verdictFlags, engineState.verdictFlags) << input.name;
        EXPECT_TRUE(user.Enabled(IDC_UPDATE)) << input.name;
    }
}

struct ShownResult {
    int id;
    const char* text;
};

const ShownResult kBaseCaseResults[] = {
    {IDC_R_MOTOR_INERTIA, "0.008"},
    {IDC_R_REDUCER_INERTIA, "0.000"},
    {IDC_R_TABLE_INERTIA, "1.000"},
    {IDC_R_BELT_INERTIA, "0.100"},
    {IDC_R_PULLEY_SCREW_INERTIA, "0.100"},
    {IDC_R_TOTAL_INERTIA, "1.208"},
    {IDC_R_INERTIA_RATIO, "150.000"},
    {IDC_R_ACCEL, "100.000"},
    {IDC_R_ACCEL_TORQUE, "0.012"},
    {IDC_R_TOTAL_TORQUE, "0.012"},
    {IDC_R_ACCEL_TIME, "0.100"},
    {IDC_R_CONST_TIME, "0.900"},
    {IDC_R_DECEL_TIME, "0.100"},
    {IDC_R_TOTAL_TIME, "1.100"},
    {IDC_R_MAX_SPEED, "95.493"},
    {IDC_R_TORQUE_RATIO, "30.769"},
    {IDC_VERDICT_MARK, "NG"},
    {IDC_VERDICT_TEXT, "使用不可：　負荷イナーシャを小さくしてください\n"},
};

TEST(FormCalculate, WorkedBaseCaseShowsItsTextsAndColours) {
    ProgramState state;
    FormUser user(state);
    Enter(user, kBaseCase);
    user.Click(IDC_CALCULATE);
    for (const ShownResult& row : kBaseCaseResults)
        EXPECT_EQ(user.Shown(row.id), QString::fromUtf8(row.text)) << row.id;
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    EXPECT_EQ(user.dialog->Control(IDC_R_INERTIA_RATIO)->palette().color(QPalette::Text), red);
    // The mark is read through WindowText, the role a QLabel draws its text with, and the other
    // results through Text, the role of a QLineEdit.
    EXPECT_EQ(user.dialog->Control(IDC_VERDICT_MARK)->palette().color(QPalette::WindowText), red);
    EXPECT_EQ(user.dialog->Control(IDC_R_TORQUE_RATIO)->palette().color(QPalette::Text), blue);
    EXPECT_EQ(user.dialog->Control(IDC_R_MAX_SPEED)->palette().color(QPalette::Text), blue);
}

TEST(FormCalculate, RepeatedCalculateShowsIdenticalTexts) {
    ProgramState state;
    FormUser user(state);
    Enter(user, kBaseCase);
    user.Click(IDC_CALCULATE);
    QStringList first;
    for (const ResultField& field : kResultFields)
        first << user.Shown(user.dialog->ControlId(field.control));
    // The second click runs on the same ProgramState, so a value that the first calculation left
    // behind and the second picked up would show as a changed text.
    user.Click(IDC_CALCULATE);
    QStringList second;
    for (const ResultField& field : kResultFields)
        second << user.Shown(user.dialog->ControlId(field.control));
    EXPECT_EQ(first, second);
}

// Every result text and the load factor the form shows, one line.
std::string ShownResults(const FormUser& user) {
    QStringList shown;
    for (const ResultField& field : kResultFields)
        shown << user.Shown(user.dialog->ControlId(field.control));
    shown << user.Shown(IDC_R_LOAD_FACTOR);
    return shown.join(u" | ").toStdString();
}

// The row is the motor's index in the form's motor list.
struct EarlierMotor {
    const char* name;
    int row;
};

// Motor rows with a torque time constant of their own, calculated before the case under test.
const EarlierMotor kKx20Rows[] = {
    {"KX20-A", 6}, {"KX20-B", 7}, {"KX20-C", 8}, {"KX20-D", 9}, {"KX20-E", 10},
};

TEST(FormCalculate, ACaseShowsTheSameResultsAfterAKx20Case) {
    ProgramState freshState;
    FormUser fresh(freshState);
    Enter(fresh, kBaseCase);
    fresh.Click(IDC_CALCULATE);
    const std::string expected = ShownResults(fresh);
    // If the load factor were blank, two blanks would compare equal below and that part of the
    // test would check nothing.
    ASSERT_FALSE(fresh.Shown(IDC_R_LOAD_FACTOR).isEmpty());

    for (const EarlierMotor& earlier : kKx20Rows) {
        ProgramState state;
        FormUser user(state);
        Enter(user, kBaseCase);
        // Only the motor is switched, calculated and switched back; the texts are not typed again.
        // Whatever still differs from the fresh form after the second click was left by the
        // earlier motor's calculation.
        user.Choose(IDC_MOTOR_MODEL, earlier.row);
        user.Click(IDC_CALCULATE);
        user.Choose(IDC_MOTOR_MODEL, kBaseCase.motor);
        user.Click(IDC_CALCULATE);
        EXPECT_EQ(ShownResults(user), expected) << "after " << earlier.name;
    }
}

TEST(FormCalculate, RepaintKeepsTheShownSelfWeightTorque) {
    ProgramState state;
    FormUser user(state);
    Enter(user, kCases[1]);
    user.Click(IDC_CALCULATE);
    const QString gravity = user.Shown(IDC_R_GRAVITY_TORQUE);
    // The vertical case is used because it yields a self-weight torque; with an empty text there
    // would be nothing for a repaint to lose.
    ASSERT_FALSE(gravity.isEmpty());
    user.dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(user.dialog.get()));
    user.dialog->repaint();
    // By the MFC convention, UpdateData(false) carries the stored values to the controls. A stored
    // text changed by the repaint would thus reach the control before the check.
    user.dialog->UpdateData(false);
    EXPECT_EQ(user.Shown(IDC_R_GRAVITY_TORQUE), gravity);
}

// Verdict texts that a repaint leaves as they are, the mark beside them included.
const char* const kPaintedVerdicts[] = {
    "",
    "使用可能",
    "要確認：　トルクに余裕がありません\r\n",
    "使用不可：　最高速度を下げてください\r\n",
};

TEST(FormCalculate, PaintLeavesTheVerdictAndItsMarkAsTheyAre) {
    for (const char* verdict : kPaintedVerdicts) {
        ProgramState state;
        FormUser user(state);
        // The verdict is written straight into the dialog's stored text without a calculation, so
        // the mark is still empty when painting starts.
        user.dialog->Text(IDC_VERDICT_TEXT) = QString::fromUtf8(verdict);
        user.dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(user.dialog.get()));
        // The second round catches a change that builds on what the first paint did.
        for (int paint = 0; paint < 2; ++paint) {
            user.dialog->repaint();
            EXPECT_EQ(user.dialog->Text(IDC_VERDICT_TEXT), QString::fromUtf8(verdict));
            // The mark has to stay empty even beside a finished verdict such as 使用可能: painting
            // must not work out a mark from the text.
            EXPECT_EQ(user.dialog->Text(IDC_VERDICT_MARK), QString()) << verdict;
        }
    }
}

// The actions are plain function pointers, so the lambdas in the table cannot capture anything;
// they get the dialog as their argument.
struct RedrawTrigger {
    const char* name;
    void (*run)(CTorvexDlg&);
};

// Window events that redraw the simulation while every input is usable.
const RedrawTrigger kRedrawTriggers[] = {
    {"move", [](CTorvexDlg& dialog) { dialog.move(dialog.pos() + QPoint(7, 5)); }},
    {"activation",
     [](CTorvexDlg& dialog) {
         // The event is sent directly, so the test does not depend on the window system changing
         // the activation. sendEvent delivers it before returning and takes no ownership, which is
         // why it can live on the stack.
         QEvent event(QEvent::ActivationChange);
         QCoreApplication::sendEvent(&dialog, &event);
     }},
    {"update", [](CTorvexDlg& dialog) { TorvexDlgTestAccess::Update(dialog); }},
};

TEST(FormRedraw, WindowEventsRedrawTheGraphsOnlyWhenEveryInputIsUsable) {
    for (const RedrawTrigger& trigger : kRedrawTriggers) {
        for (const bool complete : {false, true}) {
            ProgramState state;
            FormUser user(state);
            Enter(user, kBaseCase);
            // A distance of 0 turns the otherwise complete base case into one with an unusable
            // input.
            if (!complete)
                user.Type(IDC_DISTANCE, u"0"_s);
            user.dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(user.dialog.get()));
            // The images are cleared only after the window is exposed, because showing it may
            // already have drawn them. An image found later then comes from the trigger.
            for (GraphKind kind : {GraphKind::Speed, GraphKind::Torque})
                user.dialog->Graph(kind)->SetImage(QImage());
            trigger.run(*user.dialog);
            // Events that the trigger only queued are delivered here, before the images are looked
            // at.
            QCoreApplication::processEvents();
            // With complete input the image must be there again, so isNull is false; with distance
            // 0 it must still be the null image set above.
            for (GraphKind kind : {GraphKind::Speed, GraphKind::Torque})
                EXPECT_EQ(user.dialog->Graph(kind)->Image().isNull(), !complete)
                    << trigger.name << (complete ? " complete" : " incomplete");
        }
    }
}

}  // namespace
}  // namespace torvex::test
