// Results that could not be computed are shown as such: a figure that is not a finite number is
// greyed with a tooltip saying why, and the verdict names every unusable input the case uses.
#include <gtest/gtest.h>

#include "res/ControlIds.h"
#include "tests/BuiltEnglish.h"
#include "tests/form/FormUser.h"

namespace torvex::test {
namespace {

using namespace res;
using namespace Qt::StringLiterals;

// The worked case on a horizontal ball screw (the belt's texts: a 0.1 mm lead), screw efficiency
// as given.
void EnterScrewCase(FormUser& user, const QString& screwEfficiency) {
    ChooseMechanism(user, kBallScrewHorizontal);
    for (const TypedText& typed : kWorkedBaseCaseTexts)
        user.Type(typed.id, QString::fromUtf8(typed.text));
    user.Type(IDC_MECH_FIELD7, screwEfficiency);
}

QColor TextColour(const FormUser& user, int id) {
    return user.dialog->Control(id)->palette().color(QPalette::Text);
}

TEST(FormUncomputed, NonFiniteResultsAreGreyedAndSayWhy) {
    ProgramState state;
    FormUser user(state);
    EnterScrewCase(user, u"0"_s);
    user.Click(IDC_CALCULATE);
    const QColor grey = user.dialog->palette().color(QPalette::Disabled, QPalette::Text);
    ASSERT_EQ(user.Shown(IDC_VERDICT_MARK), u"NG"_s);
    for (const int id :
         {IDC_R_EXT_TORQUE, IDC_R_FRICTION_TORQUE, IDC_R_TOTAL_TORQUE, IDC_R_LOAD_FACTOR}) {
        SCOPED_TRACE(id);
        const QString text = user.Shown(id);
        ASSERT_TRUE(text.contains(u"nan"_s) || text.contains(u"inf"_s)) << text.toStdString();
        EXPECT_EQ(TextColour(user, id), grey);
        EXPECT_EQ(user.dialog->Control(id)->toolTip(),
                  u"計算できませんでした：入力「ボールネジ効率」が使えません。"_s);
    }
    // A figure computed beside them keeps its colour and says nothing.
    EXPECT_NE(TextColour(user, IDC_R_INERTIA_RATIO), grey);
    EXPECT_TRUE(user.dialog->Control(IDC_R_MOTOR_INERTIA)->toolTip().isEmpty());

    // Mended, the same fields are results again.
    user.Type(IDC_MECH_FIELD7, u"90"_s);
    user.Click(IDC_CALCULATE);
    EXPECT_NE(TextColour(user, IDC_R_TOTAL_TORQUE), grey);
    EXPECT_TRUE(user.dialog->Control(IDC_R_TOTAL_TORQUE)->toolTip().isEmpty());
}

TEST(FormUncomputed, TheVerdictNamesEveryUnusableInputInFieldOrder) {
    ProgramState state;
    FormUser user(state);
    user.dialog = std::make_unique<CTorvexDlg>(state, BuiltEnglish());
    EnterScrewCase(user, u"0"_s);
    user.Type(IDC_LOAD_WEIGHT, u"1,5e2"_s);
    user.Click(IDC_CALCULATE);
    EXPECT_TRUE(user.Shown(IDC_VERDICT_TEXT)
                    .startsWith(u"Not usable: check the value of \"Table mass\", \"Screw eff.\""_s))
        << user.Shown(IDC_VERDICT_TEXT).toStdString();
}

}  // namespace
}  // namespace torvex::test
