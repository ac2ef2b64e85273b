// A name typed into the motor list: a motor's whole name, in any letter case, chooses it as the
// list does; any other text leaves the case without a motor, marked and named beside Calculate,
// with the last results greyed, and never shows another motor's results as current.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <ostream>

#include "res/ControlIds.h"
#include "tests/BuiltEnglish.h"
#include "tests/form/FormUser.h"

namespace torvex::test {
namespace {

using namespace res;
using namespace Qt::StringLiterals;

constexpr int kKx20B = 7;  // KX20-B(200W)

struct TypedName {
    const char* name;
    const char* typed;
    int motor;  // the catalogue row chosen, -1 for none
    const char* shown;
};

void PrintTo(const TypedName& c, std::ostream* os) {
    *os << c.name;
}

const TypedName kTypedNames[] = {
    {"Exact", "KX20-B(200W)", kKx20B, "KX20-B(200W)"},
    {"LowerCase", "kx20-b(200w)", kKx20B, "KX20-B(200W)"},
    {"Unknown", "KX99", -1, "KX99"},
    {"Prefix", "KX10-S", -1, "KX10-S"},
    {"NameWithMore", "KX10-S1ABC", -1, "KX10-S1ABC"},
};

class TypedMotorName : public testing::TestWithParam<TypedName> {
  protected:
    TypedMotorName() {
        EnterWorkedBaseCase(user);
        user.Click(IDC_CALCULATE);
        torqueRatio = user.Shown(IDC_R_TORQUE_RATIO);
        user.Type(IDC_MOTOR_MODEL, QString::fromUtf8(GetParam().typed));
    }

    bool MotorMarked() const { return user.Marked(IDC_MOTOR_MODEL); }

    ProgramState state;
    FormUser user{state};
    QString torqueRatio;
};

TEST_P(TypedMotorName, ChoosesTheMotorItNamesOrNone) {
    const TypedName& c = GetParam();
    EXPECT_EQ(user.Selected(IDC_MOTOR_MODEL), c.motor);
    EXPECT_EQ(user.Shown(IDC_MOTOR_MODEL), QString::fromUtf8(c.shown));
    const bool named = c.motor >= 0;
    EXPECT_EQ(user.Enabled(IDC_CALCULATE), named);
    EXPECT_EQ(MotorMarked(), !named);
    EXPECT_EQ(user.Shown(IDC_INPUT_STATUS).contains(QString::fromUtf8(c.typed)), !named)
        << user.Shown(IDC_INPUT_STATUS).toStdString();
    // The other lists stay usable while the name is being typed.
    EXPECT_TRUE(user.Enabled(IDC_MECHANISM));
    EXPECT_TRUE(user.Enabled(IDC_RED1_TYPE));
    // Whatever the text, the results shown are those of the motor before, out of date.
    EXPECT_EQ(user.Shown(IDC_R_TORQUE_RATIO), torqueRatio);
    EXPECT_EQ(user.dialog->Model().Freshness(), ResultsFreshness::OutOfDate);
    if (named) {
        user.Click(IDC_CALCULATE);
        EXPECT_NE(user.Shown(IDC_R_TORQUE_RATIO), torqueRatio);
        EXPECT_EQ(user.dialog->Model().Freshness(), ResultsFreshness::Current);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, TypedMotorName, testing::ValuesIn(kTypedNames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormTypedMotor, ChoosingFromTheListAfterAnUnknownNameShowsTheChoice) {
    ProgramState state;
    FormUser user(state);
    EnterWorkedBaseCase(user);
    user.Type(IDC_MOTOR_MODEL, u"KX99"_s);
    user.Choose(IDC_MOTOR_MODEL, 2);
    EXPECT_EQ(user.Shown(IDC_MOTOR_MODEL), u"KX10-S2"_s);
    EXPECT_TRUE(user.Enabled(IDC_CALCULATE));
    EXPECT_TRUE(user.Shown(IDC_INPUT_STATUS).isEmpty())
        << user.Shown(IDC_INPUT_STATUS).toStdString();
}

// A name shortened from a chosen motor's, key by key, names no motor: the list is not put back
// on the motor whose name it begins.
TEST(FormTypedMotor, ShorteningAChosenNameLeavesNoMotor) {
    ProgramState state;
    FormUser user(state);
    user.Choose(IDC_MOTOR_MODEL, 0);
    QLineEdit* text = user.dialog->Combo(IDC_MOTOR_MODEL)->lineEdit();
    text->end(false);
    QTest::keyClick(text, Qt::Key_Backspace);
    EXPECT_EQ(text->text(), u"KX10-S"_s);
    EXPECT_EQ(user.Selected(IDC_MOTOR_MODEL), -1);
    EXPECT_EQ(user.dialog->Model().Inputs().motorModel, -1);
}

// A window of the other language over the same case shows the name as typed.
TEST(FormTypedMotor, AWindowTakingOverTheCaseShowsTheTypedName) {
    ProgramState state;
    FormUser user(state);
    EnterWorkedBaseCase(user);
    user.Type(IDC_MOTOR_MODEL, u"KX99"_s);
    const CTorvexDlg english(state, user.dialog->Model(), BuiltEnglish());
    EXPECT_EQ(ShownText(english.Control(IDC_MOTOR_MODEL)), u"KX99"_s);
    EXPECT_TRUE(english.Control(IDC_MECHANISM)->isEnabled());
}

}  // namespace
}  // namespace torvex::test
