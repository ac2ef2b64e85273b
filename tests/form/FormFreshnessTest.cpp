// Results that belong to the inputs shown: a new form shows none of another case, an input change
// greys the last results and says so until Calculate, and a load factor above 100 % is marked.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "base/qt/Utf8Text.h"
#include "dialog/GraphFrame.h"
#include "res/CommandIds.h"
#include "res/MessageIds.h"
#include "tests/TorvexDlgTestAccess.h"
#include "tests/form/FormUser.h"

namespace torvex::test {
namespace {

using namespace res;
using namespace Qt::StringLiterals;

const QColor kFailingRed(255, 0, 0);

QString JapaneseString(int id) {
    return FromUtf8(JapaneseResources().string(id));
}

void Activate(CTorvexDlg& dialog) {
    QEvent activation(QEvent::ActivationChange);
    QCoreApplication::sendEvent(&dialog, &activation);
}

QColor TextColour(const FormUser& user, int id) {
    return user.dialog->Control(id)->palette().color(QPalette::Text);
}

QColor GreyedColour(const FormUser& user) {
    return user.dialog->palette().color(QPalette::Disabled, QPalette::Text);
}

// The command readouts of the simulation and the load factor.
constexpr int kMotionReadouts[] = {IDC_PARAM_P,      IDC_PARAM_S,   IDC_PARAM_A,
                                   IDC_APP_DISTANCE, IDC_APP_SPEED, IDC_R_LOAD_FACTOR};

TEST(FormFreshForm, ShowsNoMotionOfTheCaseBeforeALanguageSwitch) {
    ProgramState state;  // the application's, kept across the dialogs of a language switch
    {
        FormUser before(state);
        CompleteRotaryCase(before);
        before.Click(IDC_CALCULATE);
        ASSERT_FALSE(before.Shown(IDC_APP_DISTANCE).trimmed().isEmpty());
    }
    FormUser fresh(state);
    CompleteRotaryCase(fresh);  // every input present, nothing calculated yet
    Activate(*fresh.dialog);
    for (const int id : kMotionReadouts)
        EXPECT_EQ(fresh.Shown(id), QString()) << id;
}

// A form with the worked base case calculated.
class CalculatedBaseCase : public testing::Test {
  protected:
    void SetUp() override {
        EnterWorkedBaseCase(user);
        user.Click(IDC_CALCULATE);
        verdictText = user.Shown(IDC_VERDICT_TEXT);
        totalTorque = user.Shown(IDC_R_TOTAL_TORQUE);
        ASSERT_FALSE(totalTorque.isEmpty());
    }

    // The verdict area's first line says that the results are out of date.
    bool MarkedOutOfDate() const {
        const QString note = JapaneseString(IDS_RESULTS_OUT_OF_DATE).replace(u"\r\n"_s, u"\n"_s);
        return user.Shown(IDC_VERDICT_TEXT).startsWith(note);
    }

    ProgramState state;
    FormUser user{state};
    QString verdictText;
    QString totalTorque;
};

struct FormAction {
    const char* name;
    std::function<void(FormUser&)> run;
};

void PrintTo(const FormAction& action, std::ostream* os) {
    *os << action.name;
}

std::string ActionName(const testing::TestParamInfo<FormAction>& info) {
    return info.param.name;
}

// Changes of inputs the case uses, typed or chosen by the user.
const FormAction kInputChanges[] = {
    {"TypedLoadWeight", [](FormUser& user) { user.Type(IDC_LOAD_WEIGHT, u"2"_s); }},
    {"TypedExternalForce", [](FormUser& user) { user.Type(IDC_EXT_FORCE, u"5"_s); }},
    {"TypedResolution", [](FormUser& user) { user.Type(IDC_RESOLUTION, u"2000"_s); }},
    {"MotorModel", [](FormUser& user) { user.Choose(IDC_MOTOR_MODEL, 1); }},
    {"Mechanism", [](FormUser& user) { user.Choose(IDC_MECHANISM, kBallScrewHorizontal); }},
    {"AccelerationUnit", [](FormUser& user) { user.Choose(IDC_ACCEL_UNIT, 1); }},
    {"MotionBasis", [](FormUser& user) { user.Choose(IDC_MOTION_BASIS, kMotorMotion); }},
    {"FirstReducer", [](FormUser& user) { user.Choose(IDC_RED1_TYPE, 1); }},
};

class InputChangeAfterCalculate : public CalculatedBaseCase,
                                  public testing::WithParamInterface<FormAction> {};

TEST_P(InputChangeAfterCalculate, GreysTheResultsAndSaysTheyAreOutOfDate) {
    GetParam().run(user);
    EXPECT_TRUE(MarkedOutOfDate()) << user.Shown(IDC_VERDICT_TEXT).toStdString();
    EXPECT_TRUE(user.Shown(IDC_VERDICT_TEXT).endsWith(verdictText));
    EXPECT_EQ(user.Shown(IDC_R_TOTAL_TORQUE), totalTorque);
    for (const int id :
         {IDC_R_TOTAL_TORQUE, IDC_R_TORQUE_RATIO, IDC_VERDICT_MARK, IDC_PARAM_P, IDC_R_LOAD_FACTOR})
        EXPECT_EQ(TextColour(user, id), GreyedColour(user)) << id;
    for (const GraphKind kind : {GraphKind::Speed, GraphKind::Torque})
        EXPECT_TRUE(user.dialog->Graph(kind)->IsFaded());
}

INSTANTIATE_TEST_SUITE_P(Inputs, InputChangeAfterCalculate, testing::ValuesIn(kInputChanges),
                         ActionName);

// What re-shows the results without changing an input the case uses.
const FormAction kReshowings[] = {
    {"SpeedGraphUnit", [](FormUser& user) { user.Choose(IDC_SPEED_GRAPH_UNIT, 1); }},
    {"TorqueGraphUnit", [](FormUser& user) { user.Choose(IDC_TORQUE_GRAPH_UNIT, 1); }},
    {"UpdateButton", [](FormUser& user) { user.Click(IDC_UPDATE); }},
    {"Activation", [](FormUser& user) { Activate(*user.dialog); }},
    // Converts the inputs into the new unit and calculates them again.
    {"TorqueDisplayUnit", [](FormUser& user) { user.Command(IDM_UNIT_TORQUE_KGFCM); }},
    {"SpeedDisplayUnit", [](FormUser& user) { user.Command(IDM_UNIT_SPEED_RPM); }},
};

class ReshowingAfterCalculate : public CalculatedBaseCase,
                                public testing::WithParamInterface<FormAction> {};

TEST_P(ReshowingAfterCalculate, KeepsTheResultsCurrent) {
    GetParam().run(user);
    EXPECT_FALSE(MarkedOutOfDate());
    EXPECT_NE(TextColour(user, IDC_R_TOTAL_TORQUE), GreyedColour(user));
    EXPECT_FALSE(user.dialog->Graph(GraphKind::Speed)->IsFaded());
}

INSTANTIATE_TEST_SUITE_P(Reshowings, ReshowingAfterCalculate, testing::ValuesIn(kReshowings),
                         ActionName);

TEST_F(CalculatedBaseCase, CalculateMakesTheResultsCurrentAgain) {
    const QColor passing = TextColour(user, IDC_VERDICT_MARK);
    user.Type(IDC_LOAD_WEIGHT, u"2"_s);
    ASSERT_TRUE(MarkedOutOfDate());
    user.Click(IDC_CALCULATE);
    EXPECT_FALSE(MarkedOutOfDate());
    EXPECT_EQ(user.Shown(IDC_VERDICT_TEXT), verdictText);
    EXPECT_EQ(TextColour(user, IDC_VERDICT_MARK), passing);
    EXPECT_EQ(TextColour(user, IDC_R_TOTAL_TORQUE), user.dialog->palette().color(QPalette::Text));
    for (const GraphKind kind : {GraphKind::Speed, GraphKind::Torque})
        EXPECT_FALSE(user.dialog->Graph(kind)->IsFaded());
}

TEST_F(CalculatedBaseCase, SecondChangeSaysItOnce) {
    user.Type(IDC_LOAD_WEIGHT, u"2"_s);
    const QString marked = user.Shown(IDC_VERDICT_TEXT);
    user.Type(IDC_SPEED, u"200"_s);
    EXPECT_EQ(user.Shown(IDC_VERDICT_TEXT), marked);
}

TEST_F(CalculatedBaseCase, RedrawWhileOutOfDateKeepsTheMark) {
    user.Type(IDC_RESOLUTION, u"2000"_s);
    user.Click(IDC_UPDATE);
    Activate(*user.dialog);
    EXPECT_TRUE(MarkedOutOfDate());
    EXPECT_EQ(TextColour(user, IDC_R_TOTAL_TORQUE), GreyedColour(user));
    EXPECT_TRUE(user.dialog->Graph(GraphKind::Torque)->IsFaded());
}

// After an input change, Update draws the readouts anew from the inputs now: those that come
// out as a Calculate would show them are no longer grey; the rest stays grey.
struct UpdateCase {
    const char* name;
    int input;
    const char* text;
    std::vector<int> current;  // of kMotionReadouts
};

void PrintTo(const UpdateCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr int kPulseReadouts[] = {IDC_PARAM_P, IDC_PARAM_S, IDC_PARAM_A, IDC_APP_DISTANCE,
                                  IDC_APP_SPEED};

const UpdateCase kUpdateCases[] = {
    // The drive settings are what Update reads: every readout is as a Calculate would give it.
    {"Resolution",
     IDC_RESOLUTION,
     "2000",
     {IDC_PARAM_P, IDC_PARAM_S, IDC_PARAM_A, IDC_APP_DISTANCE, IDC_APP_SPEED, IDC_R_LOAD_FACTOR}},
    // A heavier load changes the torques of the last Calculate, not the move's commands.
    {"LoadWeight",
     IDC_LOAD_WEIGHT,
     "3",
     {IDC_PARAM_P, IDC_PARAM_S, IDC_PARAM_A, IDC_APP_DISTANCE, IDC_APP_SPEED}},
    // A new speed changes the move, which only Calculate works out.
    {"Speed", IDC_SPEED, "200", {}},
};

class UpdateAfterAChange : public CalculatedBaseCase,
                           public testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdateAfterAChange, ShowsTheReadoutsItDrewAsACalculateWouldAsCurrent) {
    const UpdateCase& c = GetParam();
    user.Type(c.input, QString::fromUtf8(c.text));
    user.Click(IDC_UPDATE);
    for (const int id : kMotionReadouts) {
        const bool current = std::ranges::find(c.current, id) != c.current.end();
        EXPECT_EQ(TextColour(user, id) == GreyedColour(user), !current) << id;
    }
    EXPECT_TRUE(MarkedOutOfDate());
    for (const int id : {IDC_R_TOTAL_TORQUE, IDC_R_TORQUE_RATIO, IDC_VERDICT_MARK})
        EXPECT_EQ(TextColour(user, id), GreyedColour(user)) << id;
    // The next change greys them again.
    user.Type(IDC_DISTANCE, u"50"_s);
    for (const int id : kPulseReadouts)
        EXPECT_EQ(TextColour(user, id), GreyedColour(user)) << id;
}

INSTANTIATE_TEST_SUITE_P(Inputs, UpdateAfterAChange, testing::ValuesIn(kUpdateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalculatedBaseCase, OpeningAnIncompleteCaseMarksTheResultsOutOfDate) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"incomplete.tvx"_s);
    {
        ProgramState otherState;
        FormUser author(otherState);
        EnterWorkedBaseCase(author);
        author.Type(IDC_SPEED, u"0"_s);
        TorvexDlgTestAccess::FileSteps(*author.dialog).chooseSavePath =
            [path](QWidget*, const QString&, const QString&) { return path; };
        author.Command(IDM_FILE_SAVE_AS);
    }
    user.dialog->OpenCase(path);
    ASSERT_EQ(state.currentCasePath, path);
    EXPECT_FALSE(user.Enabled(IDC_CALCULATE));
    EXPECT_TRUE(MarkedOutOfDate());
    EXPECT_TRUE(user.dialog->Graph(GraphKind::Speed)->IsFaded());
}

TEST(FormFreshForm, InputChangesBeforeAnyCalculationMarkNothing) {
    ProgramState state;
    FormUser user(state);
    EnterWorkedBaseCase(user);
    EXPECT_EQ(user.Shown(IDC_VERDICT_TEXT), QString());
    EXPECT_FALSE(user.dialog->Graph(GraphKind::Speed)->IsFaded());
}

// The worked base case on a smaller motor and a heavier, faster move, so that the RMS torque of
// the move lies far above the rated torque.
struct LoadFactorCase {
    const char* name;
    const char* loadWeight;
    bool overRated;
};

void PrintTo(const LoadFactorCase& c, std::ostream* os) {
    *os << c.name;
}

const LoadFactorCase kLoadFactorCases[] = {
    {"WithinRating", "1", false},
    {"AboveRating", "60", true},
};

class FormLoadFactor : public testing::TestWithParam<LoadFactorCase> {};

TEST_P(FormLoadFactor, AboveHundredPercentIsFailingWithAReason) {
    const LoadFactorCase& c = GetParam();
    ProgramState state;
    FormUser user(state);
    EnterWorkedBaseCase(user);
    user.Type(IDC_LOAD_WEIGHT, QString::fromUtf8(c.loadWeight));
    user.Click(IDC_CALCULATE);
    const double loadFactor = user.Shown(IDC_R_LOAD_FACTOR).toDouble();
    ASSERT_EQ(loadFactor > 100, c.overRated) << loadFactor;
    QWidget* readout = user.dialog->Control(IDC_R_LOAD_FACTOR);
    if (c.overRated) {
        EXPECT_EQ(TextColour(user, IDC_R_LOAD_FACTOR), kFailingRed);
        EXPECT_EQ(readout->toolTip(), JapaneseString(IDS_LOAD_FACTOR_OVER_RATED));
    } else {
        EXPECT_EQ(TextColour(user, IDC_R_LOAD_FACTOR),
                  user.dialog->palette().color(QPalette::Text));
        EXPECT_EQ(readout->toolTip(), QString());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FormLoadFactor, testing::ValuesIn(kLoadFactorCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvex::test
