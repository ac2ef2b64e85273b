// The form says which input keeps Calculate off, is not wholly a number or lies outside its
// domain: a mark at the field with a tooltip, and a status line beside Calculate that names the
// first such field.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <ostream>

#include "casefile/CaseFileCodec.h"
#include "casefile/CaseFileIo.h"
#include "casefile/CaseRecord.h"
#include "res/ControlIds.h"
#include "tests/BuiltEnglish.h"
#include "tests/form/FormUser.h"

namespace torvex::test {
namespace {

using namespace res;
using namespace Qt::StringLiterals;

constexpr int kGear = 1;
constexpr int kBallScrewInertia = 0;
constexpr int kBallScrewWeight = 1;

// The worked belt case with a gear of 1:3 as reducer 1: Calculate is enabled, nothing marked.
struct ReadyForm {
    ProgramState state;
    FormUser user;
    explicit ReadyForm(const ResourceSet& resources = JapaneseResources()) : user(state) {
        user.dialog = std::make_unique<CTorvexDlg>(state, resources);
        ChooseMechanism(user, kBeltHorizontal);
        for (const TypedText& typed : kWorkedBaseCaseTexts)
            user.Type(typed.id, QString::fromUtf8(typed.text));
        user.Choose(IDC_RED1_TYPE, kGear);
        user.Type(IDC_RED1_IN, u"1"_s);
        user.Type(IDC_RED1_OUT, u"3"_s);
    }

    QWidget* Mark(int id) const { return user.MarkOf(id); }
    bool Marked(int id) const { return user.Marked(id); }
    QString Status() const { return user.Shown(IDC_INPUT_STATUS); }
};

TEST(FormFeedback, AReadyFormMarksNothingAndSaysNothing) {
    ReadyForm form;
    ASSERT_TRUE(form.user.Enabled(IDC_CALCULATE));
    EXPECT_TRUE(form.Status().isEmpty()) << form.Status().toStdString();
    for (int id : {IDC_SPEED, IDC_MECH_FIELD5, IDC_RED1_IN, IDC_LOAD_WEIGHT, IDC_MOTOR_MODEL})
        EXPECT_FALSE(form.Marked(id)) << id;
}

TEST(FormFeedback, AFreshFormNamesTheMotorFirst) {
    ProgramState state;
    FormUser user(state);
    EXPECT_EQ(user.Shown(IDC_INPUT_STATUS),
              u"計算不可 — モータ選択：項目を選択してください。（ほか 1 か所）"_s);
}

struct BadInput {
    const char* name;
    int id;
    const char* text;
    bool keepsCalculateOff;
    const char* reason;  // Japanese, as the tooltip says it
};

void PrintTo(const BadInput& c, std::ostream* os) {
    *os << c.name;
}

class BadInputs : public ::testing::TestWithParam<BadInput> {};

// Each kind of field, typed with a text that needs a look: the field is marked, its tooltip and
// the status line say why, the line names the field by the label shown beside it, and Calculate,
// when it is offered, gives no usable verdict.
TEST_P(BadInputs, AreMarkedAndNamedBesideCalculate) {
    const BadInput& bad = GetParam();
    ReadyForm form;
    form.user.Type(bad.id, QString::fromUtf8(bad.text));
    const QString reason = QString::fromUtf8(bad.reason);

    ASSERT_TRUE(form.Marked(bad.id));
    EXPECT_EQ(form.Mark(bad.id)->toolTip(), reason);
    EXPECT_EQ(form.user.dialog->Control(bad.id)->toolTip(), reason);
    EXPECT_TRUE(
        form.Mark(bad.id)->geometry().contains(form.user.dialog->Control(bad.id)->geometry()));
    EXPECT_EQ(form.user.Enabled(IDC_CALCULATE), !bad.keepsCalculateOff);
    EXPECT_TRUE(form.Status().endsWith(reason)) << form.Status().toStdString();
    EXPECT_TRUE(form.Status().startsWith(bad.keepsCalculateOff ? u"計算不可 — "_s : u"要確認 — "_s))
        << form.Status().toStdString();
    // A case that can be calculated with such an input is never called usable.
    if (!bad.keepsCalculateOff) {
        form.user.Click(IDC_CALCULATE);
        EXPECT_NE(form.user.Shown(IDC_VERDICT_MARK), u"OK"_s);
        EXPECT_NE(form.user.Shown(IDC_VERDICT_MARK), u"!?"_s);
        EXPECT_FALSE(form.user.Shown(IDC_VERDICT_MARK).isEmpty());
    }
}

constexpr const char* kAboveZero = "0 より大きい数値を入力してください。";
constexpr const char* kAtLeastZero = "0 以上の数値を入力してください。";
constexpr const char* kPercentage = "0 より大きく 100 以下の値を入力してください。";
constexpr const char* kWholeNumber = "1 以上の整数を入力してください。";

INSTANTIATE_TEST_SUITE_P(
    Fields, BadInputs,
    ::testing::Values(
        BadInput{"SpeedEmpty", IDC_SPEED, "", true, kAboveZero},
        BadInput{"SpeedZero", IDC_SPEED, "0", true, kAboveZero},
        BadInput{"SpeedFullWidthZero", IDC_SPEED, "\uFF10", true, kAboveZero},
        BadInput{"SpeedLettersAfter", IDC_SPEED, "12abc", false,
                 "「12abc」は数値ではありません（12 と読まれます）。"},
        BadInput{"SpeedDecimalComma", IDC_SPEED, "1,5e2", false,
                 "「1,5e2」は数値ではありません（1 と読まれます）。"},
        BadInput{"SpeedNoNumber", IDC_SPEED, "abc", true,
                 "「abc」は数値ではありません（0 と読まれます）。"},
        BadInput{"PulleyDiameterEmpty", IDC_MECH_FIELD5, "", true, kAboveZero},
        BadInput{"PulleyDiameterLetters", IDC_MECH_FIELD5, "2O", false,
                 "「2O」は数値ではありません（2 と読まれます）。"},
        BadInput{"DecelRatioZero", IDC_DECEL_RATIO, "0", true, kAboveZero},
        BadInput{"GearInputEmpty", IDC_RED1_IN, "", true, kAboveZero},
        BadInput{"GearOutputNegativeZero", IDC_RED1_OUT, "-0", true, kAboveZero},
        BadInput{"EfficiencyPercentSign", IDC_RED1_EFFICIENCY, "90%", false,
                 "「90%」は数値ではありません（90 と読まれます）。"},
        BadInput{"TableMassUnitTyped", IDC_LOAD_WEIGHT, "500kg", false,
                 "「500kg」は数値ではありません（500 と読まれます）。"},
        BadInput{"ExternalForceDecimalComma", IDC_EXT_FORCE, "1,5", false,
                 "「1,5」は数値ではありません（1 と読まれます）。"},
        BadInput{"ResolutionBlank", IDC_RESOLUTION, " ", false, kWholeNumber},
        BadInput{"ResolutionFraction", IDC_RESOLUTION, "1.5", false, kWholeNumber},
        BadInput{"SpeedNegative", IDC_SPEED, "-5", false, kAboveZero},
        BadInput{"SpeedOverflowing", IDC_SPEED, "1e999", false,
                 "「1e999」は数値ではありません（inf と読まれます）。"},
        BadInput{"EfficiencySignSlip", IDC_RED1_EFFICIENCY, "-90", false, kPercentage},
        BadInput{"EfficiencyOverAHundred", IDC_RED1_EFFICIENCY, "150", false, kPercentage},
        BadInput{"GearInputNegative", IDC_RED1_IN, "-1", false, kAboveZero},
        BadInput{"TableMassNegative", IDC_LOAD_WEIGHT, "-1", false, kAtLeastZero},
        BadInput{"StepNegative", IDC_PPS_UNIT, "-100", false, kAboveZero}),
    [](const auto& info) { return std::string(info.param.name); });

struct GoodInput {
    const char* name;
    int id;
    const char* text;
};

void PrintTo(const GoodInput& c, std::ostream* os) {
    *os << c.name;
}

class GoodInputs : public ::testing::TestWithParam<GoodInput> {};

// Texts that read wholly as numbers, and empty fields that Calculate does without, are not
// marked.
TEST_P(GoodInputs, AreNotMarked) {
    ReadyForm form;
    form.user.Type(GetParam().id, QString::fromUtf8(GetParam().text));
    EXPECT_FALSE(form.Marked(GetParam().id));
    EXPECT_TRUE(form.Status().isEmpty()) << form.Status().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Fields, GoodInputs,
    ::testing::Values(GoodInput{"SpeedExponent", IDC_SPEED, "1.5e2"},
                      GoodInput{"SpeedFullWidth", IDC_SPEED, "\uFF11\uFF10\uFF10"},
                      GoodInput{"SpeedBlanksAround", IDC_SPEED, " 100 "},
                      GoodInput{"TableMassEmpty", IDC_LOAD_WEIGHT, ""},
                      GoodInput{"TableMassZero", IDC_LOAD_WEIGHT, "0"},
                      GoodInput{"ExternalForceNegative", IDC_EXT_FORCE, "-20"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormFeedback, TheMarkGoesWhenTheTextIsMended) {
    ReadyForm form;
    form.user.Type(IDC_SPEED, u"12abc"_s);
    ASSERT_TRUE(form.Marked(IDC_SPEED));
    form.user.Type(IDC_SPEED, u"12"_s);
    EXPECT_FALSE(form.Marked(IDC_SPEED));
    EXPECT_TRUE(form.user.dialog->Control(IDC_SPEED)->toolTip().isEmpty());
    EXPECT_TRUE(form.Status().isEmpty());
}

// The line names the first marked field in the form's order, as the eye meets the marks, and
// counts the others; a cleared field that Calculate needs asks for the values it takes, as the
// same field typed out of its domain does.
TEST(FormFeedback, TheStatusLineNamesTheFirstMarkedFieldAndCountsTheRest) {
    ReadyForm form;
    form.user.Type(IDC_DISTANCE, u""_s);
    EXPECT_EQ(form.Status(), u"計算不可 — 移動距離："_s + QString::fromUtf8(kAboveZero));
    form.user.Type(IDC_MECH_FIELD3, u"-1"_s);
    form.user.Type(IDC_LOAD_WEIGHT, u"5x"_s);
    for (const int id : {IDC_LOAD_WEIGHT, IDC_MECH_FIELD3, IDC_DISTANCE})
        EXPECT_TRUE(form.Marked(id)) << id;
    EXPECT_EQ(
        form.Status(),
        u"要確認 — テーブル重量：「5x」は数値ではありません（5 と読まれます）。（ほか 2 か所）"_s);
}

// The English line reads as one sentence per note, whatever the label ends with.
TEST(FormFeedback, TheEnglishStatusLineHasOnePeriodPerSentence) {
    ProgramState state;
    FormUser user(state);
    user.dialog = std::make_unique<CTorvexDlg>(state, BuiltEnglish());
    user.Choose(IDC_MOTOR_MODEL, 0);
    EXPECT_EQ(user.Shown(IDC_INPUT_STATUS), u"Calculate needs Mech.: Choose an item."_s);
}

// A field that a layout change hides loses its mark with it.
TEST(FormFeedback, AHiddenFieldShowsNoMark) {
    ReadyForm form;
    form.user.Type(IDC_RED1_IN, u"1a"_s);
    ASSERT_TRUE(form.Marked(IDC_RED1_IN));
    form.user.Choose(IDC_RED1_TYPE, 0);
    EXPECT_FALSE(form.Marked(IDC_RED1_IN));
    EXPECT_TRUE(form.Status().isEmpty()) << form.Status().toStdString();
}

// A cleared screw diameter stays required after the mass mode that shows it is left: the line
// names it with the choice that shows it again, in the interface language.
struct HiddenCase {
    const char* name;
    bool english;
    const char* status;
};

void PrintTo(const HiddenCase& c, std::ostream* os) {
    *os << c.name;
}

class HiddenBlockingInput : public ::testing::TestWithParam<HiddenCase> {};

TEST_P(HiddenBlockingInput, IsNamedWithTheChoiceThatShowsIt) {
    ProgramState state;
    FormUser user(state);
    if (GetParam().english)
        user.dialog = std::make_unique<CTorvexDlg>(state, BuiltEnglish());
    ChooseMechanism(user, kBallScrewHorizontal);
    user.Choose(IDC_MECH_MASS_MODE, kBallScrewWeight);
    for (const TypedText& typed : kWorkedBaseCaseTexts)
        user.Type(typed.id, QString::fromUtf8(typed.text));
    user.Type(IDC_MECH_FIELD4, u""_s);  // its weight would be read as an inertia
    user.Type(IDC_MECH_FIELD5, u""_s);
    user.Choose(IDC_MECH_MASS_MODE, kBallScrewInertia);

    ASSERT_FALSE(user.Visible(IDC_MECH_FIELD5));
    EXPECT_FALSE(user.Enabled(IDC_CALCULATE));
    EXPECT_EQ(user.Shown(IDC_INPUT_STATUS), QString::fromUtf8(GetParam().status));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, HiddenBlockingInput,
    ::testing::Values(
        HiddenCase{"Japanese", false,
                   "計算不可 — ボールネジ直径（ボールネジ重量で表示）：0 "
                   "より大きい数値を入力してください。"},
        HiddenCase{"English", true,
                   "Calculate needs Screw dia. (shown with Screw wt.): Enter a number greater "
                   "than 0."}),
    [](const auto& info) { return std::string(info.param.name); });

// An opened case is checked as a typed one.
TEST(FormFeedback, AnOpenedCaseIsMarked) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CaseRecord record;
    record.form.motorModel = 0;
    record.form.mechanism = kBeltHorizontal;
    record.form.mechMassMode = 0;
    record.form.mechField5 = "20";
    record.form.speed = "12abc";
    record.form.accel = "1000";
    record.form.distance = "100";
    record.inputReadyMask = INPUT_READY_ALL;
    const auto image = EncodeCaseFile(CaptureCaseTexts(record));
    ASSERT_TRUE(image.has_value());
    const QString path = QDir(folder.path()).filePath(u"letters.tvx"_s);
    ASSERT_TRUE(SaveCaseFile(path.toStdString(), *image).has_value());

    ProgramState state;
    FormUser user(state);
    user.dialog->OpenCase(path);
    const QWidget* mark = user.dialog->findChild<QWidget*>(u"IDC_SPEED_MARK"_s);
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isHidden());
    EXPECT_EQ(user.Shown(IDC_INPUT_STATUS),
              u"要確認 — 速度：「12abc」は数値ではありません（12 と読まれます）。"_s);
}

}  // namespace
}  // namespace torvex::test
