/*
 * Checks the names under which the fields of a sizing case are shown, in Japanese and in English.
 * CaseFieldLabel depends on the language and the field number alone, while CaseInputLabel also
 * takes the case and its mechanism, because some captions change with the choices made there. The
 * tables of expected texts drive one parameterized test for each of the two functions, and a loop
 * over the fields of the case file looks for labels that are missing or in the wrong language.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "casefile/CaseFileLayout.h"
#include "engine/CaseInputs.h"
#include "res/CaseFieldLabels.h"
#include "tests/BuiltEnglish.h"

namespace torvex::res {
namespace {

const res::ResourceSet& English() {
    return test::BuiltEnglish();
}

// Works on UTF-8 bytes: kana and the common kanji start with a byte from 0xE3 to 0xE9, while ASCII
// and continuation bytes (0x80 to 0xBF) stay below. A Greek letter such as μ starts with 0xCE, so
// an English label may hold it.
bool HasJapanese(std::string_view text) {
    for (char c : text) {
        // The cast is needed where char is signed: there a byte such as 0xE3 is negative and the
        // comparison would fail for every character.
        if (static_cast<unsigned char>(c) >= 0xE3) {
            return true;
        }
    }
    return false;
}

// Every field of a case file has a label in each language, taken from that language's texts.
TEST(CaseFieldLabel, EveryFieldHasOneInEachLanguage) {
    for (int field = 0; field < static_cast<int>(kCaseFileFields); ++field) {
        // Adds the field's name to a failure inside the loop, which would otherwise not tell which
        // field it was.
        SCOPED_TRACE(std::string(CaseFieldName(field)));
        const std::string_view japanese = CaseFieldLabel(JapaneseResources(), field);
        const std::string_view english = CaseFieldLabel(English(), field);
        EXPECT_TRUE(HasJapanese(japanese)) << japanese;
        EXPECT_FALSE(english.empty());
        EXPECT_FALSE(HasJapanese(english)) << english;
        // A label containing "IDC_" would be the name of a control and not a text meant for the
        // user.
        EXPECT_EQ(english.find("IDC_"), std::string_view::npos) << english;
    }
}

struct LabelCase {
    const char* name;
    int field;
    const char* japanese;
    const char* english;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << c.name;
}

class CaseFieldLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(CaseFieldLabels, AreTheTextsTheUserSees) {
    EXPECT_EQ(CaseFieldLabel(JapaneseResources(), GetParam().field), GetParam().japanese);
    EXPECT_EQ(CaseFieldLabel(English(), GetParam().field), GetParam().english);
}

// The last two cases lie outside the fields on either side, at -1 and 50, and must give an empty
// label in both languages.
INSTANTIATE_TEST_SUITE_P(Fields, CaseFieldLabels,
                         ::testing::Values(LabelCase{"Distance", 39, "移動距離", "Distance"},
                                           LabelCase{"MotorModel", 0, "モータ選択", "Motor"},
                                           LabelCase{"Reducer1Type", 1, "減速機 1", "Reducer 1"},
                                           LabelCase{"Reducer2Type", 11, "減速機 2", "Reducer 2"},
                                           LabelCase{"Resolution", 42, "分解能", "Res."},
                                           LabelCase{"SpeedUnit", 47, "回転速度", "Speed"},
                                           LabelCase{"BeforeTheFirst", -1, "", ""},
                                           LabelCase{"AfterTheLast", 50, "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Captions that follow a choice of the case are named as the form shows them.
struct InputLabelCase {
    const char* name;
    // The control's name as it stands in kCaseInputs, from which the test works out the field
    // number.
    const char* control;
    // Empty when the caption is asked for without a mechanism.
    std::optional<Mechanism> mechanism;
    // Sets the choices the caption depends on. It is a plain function pointer, so the lambdas in
    // the table may not capture anything.
    void (*arrange)(SizingCase&);
    const char* japanese;
    const char* english;
};

void PrintTo(const InputLabelCase& c, std::ostream* os) {
    *os << c.name;
}

class CaseInputLabels : public ::testing::TestWithParam<InputLabelCase> {};

TEST_P(CaseInputLabels, FollowTheChoicesOfTheCase) {
    const InputLabelCase& c = GetParam();
    SizingCase form;
    c.arrange(form);
    // The position of the row in kCaseInputs is the field number that CaseInputLabel takes. The
    // row must be known to exist before that, as the end of the table would give a number one past
    // the last field.
    const auto place = std::ranges::find(kCaseInputs, c.control, &CaseInput::control);
    ASSERT_NE(place, kCaseInputs.end());
    const int field = static_cast<int>(place - kCaseInputs.begin());
    EXPECT_EQ(CaseInputLabel(JapaneseResources(), form, c.mechanism, field), c.japanese);
    EXPECT_EQ(CaseInputLabel(English(), form, c.mechanism, field), c.english);
}

// For captions that need no more than the mechanism and a default case.
void Unchanged(SizingCase&) {}

// Several controls appear more than once to show what moves their caption. IDC_RED1_IN reads
// "Ratio" with red1Type 1 but keeps "Pulley dia." with the unknown value 7, and IDC_LOAD_WEIGHT
// changes between "Table mass" and "Load mass" through the mechanism alone, with the same default
// case.
INSTANTIATE_TEST_SUITE_P(
    Captions, CaseInputLabels,
    ::testing::Values(
        InputLabelCase{"GearRatio", "IDC_RED1_IN", Mechanism::BeltHorizontal,
                       [](SizingCase& f) { f.red1Type = 1; }, "減速比", "Ratio"},
        InputLabelCase{"PulleyDiameter", "IDC_RED2_OUT", Mechanism::BeltHorizontal,
                       [](SizingCase& f) { f.red2Type = 2; }, "プーリ直径", "Pulley dia."},
        InputLabelCase{"TableWeight", "IDC_LOAD_WEIGHT", Mechanism::BallScrewVertical, Unchanged,
                       "テーブル重量", "Table mass"},
        InputLabelCase{"LoadWeight", "IDC_LOAD_WEIGHT", Mechanism::RotaryTable, Unchanged,
                       "負荷重量", "Load mass"},
        InputLabelCase{"FrictionCoefficient", "IDC_FRICTION", Mechanism::BeltVertical,
                       [](SizingCase& f) { f.frictionMode = 1; }, "摩擦係数", "Coeff. μ"},
        InputLabelCase{"FrictionTorque", "IDC_FRICTION", Mechanism::RotaryTable, Unchanged,
                       "摩擦トルク", "Fric. torq."},
        InputLabelCase{"BeltWeight", "IDC_MECH_FIELD3", Mechanism::BeltVertical, Unchanged,
                       "ベルト重量", "Belt mass"},
        InputLabelCase{"LoadInertia", "IDC_MECH_FIELD3", Mechanism::RotaryTable, Unchanged,
                       "負荷イナーシャ", "Load inertia"},
        InputLabelCase{"ScrewWeight", "IDC_MECH_FIELD4", Mechanism::BallScrewHorizontal,
                       [](SizingCase& f) { f.mechMassMode = 1; }, "ボールネジ重量", "Screw wt."},
        InputLabelCase{"PulleyDiameterOfABelt", "IDC_MECH_FIELD5", Mechanism::BeltHorizontal,
                       Unchanged, "プーリ直径", "Pulley dia."},
        InputLabelCase{"ExternalForce", "IDC_EXT_FORCE", Mechanism::BeltHorizontal, Unchanged,
                       "外力", "Ext. force"},
        InputLabelCase{"AccelerationTime", "IDC_ACCEL", Mechanism::BeltHorizontal,
                       [](SizingCase& f) { f.accelMode = 1; }, "加速時間", "Time"},
        // A choice outside its list keeps the fixed label.
        InputLabelCase{"UnknownReducerKind", "IDC_RED1_IN", Mechanism::BeltHorizontal,
                       [](SizingCase& f) { f.red1Type = 7; }, "プーリ直径", "Pulley dia."},
        InputLabelCase{"FixedLabel", "IDC_DISTANCE", std::nullopt, Unchanged, "移動距離",
                       "Distance"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvex::res
