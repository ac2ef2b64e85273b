// A number kept while its meaning or unit changes under it is marked, not changed: the mark says
// what it was typed as, the status line names it, Calculate stays offered, and the mark goes when
// the meaning comes back, the field is typed again or the mark is clicked. An opened case marks
// nothing.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <ostream>

#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "tests/BuiltEnglish.h"
#include "tests/TorvexDlgTestAccess.h"
#include "tests/form/FormUser.h"

namespace torvex::test {
namespace {

using namespace res;
using namespace Qt::StringLiterals;

// Checks how a typed number is marked once another choice makes the form read it as something
// else. The fixture enters a complete case, notes the number's text and then makes the change, so
// each parameterised test begins with the mark in place and takes one way on from there. The table
// pairs every change with the choice that undoes it and the exact tooltip expected. Two plain
// tests at the end cover display units that convert the number and the English wording.
constexpr int kPulleyWeight = 1;
constexpr int kAccelTime = 1;
constexpr int kAccelInG = 1;

// The mark is a widget of its own beside the field: its tooltip carries the reason, and a click on
// it accepts the number.
QWidget* MarkOf(const FormUser& user, int id) {
    return user.MarkOf(id);
}

bool Marked(const FormUser& user, int id) {
    return user.Marked(id);
}

struct ReadingChange {
    // It also becomes part of the test's name, so it must be unique and hold only letters and
    // digits.
    const char* name;
    std::function<void(FormUser&)> arrange;  // a complete case, with the number typed
    std::function<void(FormUser&)> change;   // the choice that reads it otherwise
    std::function<void(FormUser&)> back;     // the choice that reads it as typed again
    int id;                                  // the field marked
    const char* reason;
    // When false, other fields may be marked too, so neither the end of the status line nor
    // Calculate is checked.
    bool alone;  // the only field marked: the status line names it
};

// GoogleTest finds this by the argument's type and prints the name; otherwise a failure would show
// the raw bytes of the struct.
void PrintTo(const ReadingChange& c, std::ostream* os) {
    *os << c.name;
}

// The reason takes one of two forms. If the quantity stays and only its unit changes, it names
// both units, as for mm/s^2 read as G. If the field now means something else, it quotes the old
// label and unit, as for a load inertia that becomes a belt weight.
const ReadingChange kChanges[] = {
    {"LoadInertiaBecomesBeltWeight", CompleteRotaryCase,
     [](FormUser& user) { user.Choose(IDC_MECHANISM, kBeltHorizontal); },
     [](FormUser& user) { user.Choose(IDC_MECHANISM, kRotaryTable); }, IDC_MECH_FIELD3,
     "「負荷イナーシャ」（kgcm^2）として入力された値です。マークをクリックすると確定します。",
     false},
    {"LoadInertiaBecomesScrewLead", CompleteRotaryCase,
     [](FormUser& user) { user.Choose(IDC_MECHANISM, kBallScrewHorizontal); },
     [](FormUser& user) { user.Choose(IDC_MECHANISM, kRotaryTable); }, IDC_MECH_FIELD3,
     "「負荷イナーシャ」（kgcm^2）として入力された値です。マークをクリックすると確定します。",
     false},
    {"PulleyInertiaBecomesItsWeight", EnterWorkedBaseCase,
     [](FormUser& user) { user.Choose(IDC_MECH_MASS_MODE, kPulleyWeight); },
     [](FormUser& user) { user.Choose(IDC_MECH_MASS_MODE, 0); }, IDC_MECH_FIELD4,
     "「プーリイナーシャ」（kgcm^2）として入力された値です。マークをクリックすると確定します。",
     true},
    {"AccelerationInG", EnterWorkedBaseCase,
     [](FormUser& user) { user.Choose(IDC_ACCEL_UNIT, kAccelInG); },
     [](FormUser& user) { user.Choose(IDC_ACCEL_UNIT, 0); }, IDC_ACCEL,
     "mm/s^2 で入力された値を G として読んでいます。マークをクリックすると確定します。", true},
    {"AccelerationBecomesATime", EnterWorkedBaseCase,
     [](FormUser& user) { user.Choose(IDC_ACCEL_MODE, kAccelTime); },
     [](FormUser& user) { user.Choose(IDC_ACCEL_MODE, 0); }, IDC_ACCEL,
     "「加速度」（mm/s^2）として入力された値です。マークをクリックすると確定します。", true},
    {"ApplicationSpeedReadAtTheMotor", EnterWorkedBaseCase,
     [](FormUser& user) { user.Choose(IDC_MOTION_BASIS, kMotorMotion); },
     [](FormUser& user) { user.Choose(IDC_MOTION_BASIS, 0); }, IDC_SPEED,
     "mm/s で入力された値を min-1 として読んでいます。マークをクリックすると確定します。", false},
};

class NumberReadOtherwise : public testing::TestWithParam<ReadingChange> {
  protected:
    // The text is read before the change, so the tests compare against what was entered. The
    // members below are already built when this body runs.
    NumberReadOtherwise() {
        GetParam().arrange(user);
        text = user.Shown(GetParam().id);
        GetParam().change(user);
    }

    // Declared before the user, which works on it; both are new for every test.
    ProgramState state;
    FormUser user{state};
    QString text;
};

TEST_P(NumberReadOtherwise, IsMarkedAndKept) {
    const ReadingChange& c = GetParam();
    // The number is not converted: the same digits now stand for another quantity or unit.
    EXPECT_EQ(user.Shown(c.id), text);
    // Stops here when there is no mark, since the next line reads its tooltip.
    ASSERT_TRUE(Marked(user, c.id));
    EXPECT_EQ(MarkOf(user, c.id)->toolTip(), QString::fromUtf8(c.reason));
    // A changed reading asks for a look; it does not keep Calculate off.
    EXPECT_TRUE(user.Shown(IDC_INPUT_STATUS).startsWith(u"要確認 — "_s))
        << user.Shown(IDC_INPUT_STATUS).toStdString();
    if (c.alone) {
        EXPECT_TRUE(user.Shown(IDC_INPUT_STATUS).endsWith(QString::fromUtf8(c.reason)))
            << user.Shown(IDC_INPUT_STATUS).toStdString();
        EXPECT_TRUE(user.Enabled(IDC_CALCULATE));
    }
}

TEST_P(NumberReadOtherwise, IsUnmarkedWhenItsMeaningComesBack) {
    GetParam().back(user);
    EXPECT_FALSE(Marked(user, GetParam().id));
    // The status line is empty for every row, including those that marked more than one field, so
    // undoing the choice clears all the marks.
    EXPECT_TRUE(user.Shown(IDC_INPUT_STATUS).isEmpty())
        << user.Shown(IDC_INPUT_STATUS).toStdString();
}

TEST_P(NumberReadOtherwise, IsUnmarkedWhenTypedAgain) {
    // Typing the very same text still counts as entering it, and ties the number to the meaning in
    // force now.
    user.Type(GetParam().id, text);
    EXPECT_FALSE(Marked(user, GetParam().id));
    // Typed under the new meaning, the old one now marks it.
    GetParam().back(user);
    EXPECT_TRUE(Marked(user, GetParam().id));
}

TEST_P(NumberReadOtherwise, IsUnmarkedWhenTheMarkIsClicked) {
    // The click lands just inside the corner of the mark, in the mark's own coordinates.
    QTest::mouseClick(MarkOf(user, GetParam().id), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_FALSE(Marked(user, GetParam().id));
    // Accepting the number changes only how it is regarded, not its text.
    EXPECT_EQ(user.Shown(GetParam().id), text);
}

TEST_P(NumberReadOtherwise, IsNotMarkedInTheCaseSavedAndOpened) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(u"case.tvx"_s);
    // Both file choosers are replaced by functions that return one path, so no window waits for an
    // answer and the open command reads back what was just saved. The path is captured by
    // reference and must outlive both commands.
    FileCommandSteps& steps = TorvexDlgTestAccess::FileSteps(*user.dialog);
    steps.chooseSavePath = [&](QWidget*, const QString&, const QString&) { return path; };
    steps.chooseOpenPath = [&](QWidget*, const QString&, const QString&) { return path; };
    user.Command(IDM_FILE_SAVE_AS);
    user.Command(IDM_FILE_OPEN);
    EXPECT_EQ(user.Shown(GetParam().id), text);
    // The opened case takes its numbers as they read under the saved choices, so the earlier
    // meaning is not carried along.
    EXPECT_FALSE(Marked(user, GetParam().id));
}

// Five tests run for each of the six rows, 30 in all.
INSTANTIATE_TEST_SUITE_P(Changes, NumberReadOtherwise, testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormReadings, ADisplayUnitThatConvertsMarksNothing) {
    ProgramState state;
    FormUser user(state);
    CompleteRotaryCase(user);
    // These commands change the unit and convert the number with it, so the quantity stays the
    // same and there is nothing to ask the user about.
    for (const int command : {IDM_UNIT_TORQUE_KGFCM, IDM_UNIT_SPEED_RADS, IDM_UNIT_ANGLE_RAD})
        user.Command(command);
    for (const int id : {IDC_FRICTION, IDC_EXT_FORCE, IDC_SPEED, IDC_DISTANCE})
        EXPECT_FALSE(Marked(user, id)) << id;
}

TEST(FormReadings, TheEnglishMarkNamesWhatTheNumberWasTypedAs) {
    ProgramState state;
    FormUser user(state);
    // The English dialog replaces the one the user came with, on the same state. This has to come
    // before the case is entered, because the typed texts live in the dialog.
    user.dialog = std::make_unique<CTorvexDlg>(state, BuiltEnglish());
    CompleteRotaryCase(user);
    user.Choose(IDC_MECHANISM, kBallScrewHorizontal);
    ASSERT_TRUE(Marked(user, IDC_MECH_FIELD3));
    EXPECT_EQ(MarkOf(user, IDC_MECH_FIELD3)->toolTip(),
              u"Typed as \"Load inertia\" (kgcm^2). Click the mark to keep it."_s);
}

}  // namespace
}  // namespace torvex::test
