#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "tests/engine/EngineCases.h"

// A case with an input it cannot use is never judged usable; its figures stay what the formulas
// give.
namespace torvex::testing_cases {
namespace {

using namespace std::string_literals;

const VerdictMessages kMessages = JapaneseMessages();

// The verdict message that names `control` (the engine tests name inputs by their controls).
std::string InputMessage(const std::string& control) {
    return "使用不可：　「" + control + "」の値を確認してください\r\n";
}

// A 5 kg table on a vertical ball screw of 10 mm pitch, the 16 mm screw given by its weight
// (the bundled example without its gear); usable as it stands.
void VerticalScrew(Inputs& s) {
    ChooseMechanism(s, 3);
    s.form.motorModel = 7;
    s.form.loadWeight = "5"s;
    s.form.frictionMode = 1;
    s.form.friction = "0.1";
    s.form.mechField3 = "10";
    s.form.mechMassMode = 1;
    s.form.mechField4 = "1.2";
    s.form.mechField5 = "16";
    s.form.mechField6 = ""s;  // hidden: read only with a specific gravity
    s.form.mechField7 = "90";
    s.form.speed = "200";
    s.form.accelMode = 1;
    s.form.accel = "0.1";
    s.form.distance = "300";
}

struct UnusableCase {
    const char* name;
    std::function<void(Inputs&)> arrange;
    std::string control;  // the input the verdict names
};

void PrintTo(const UnusableCase& c, std::ostream* out) {
    *out << c.name;
}

class UnusableInputVerdict : public ::testing::TestWithParam<UnusableCase> {};

TEST(UnusableInputVerdict, TheBaseCaseIsUsable) {
    Inputs s = BaseCase();
    VerticalScrew(s);
    const SizingResult result = Calculated(s);
    EXPECT_EQ(result.verdictMark, "OK");
    EXPECT_EQ(s.state.verdictFlags, 0u);
}

TEST_P(UnusableInputVerdict, IsNotUsableAndNamesTheInput) {
    Inputs s = BaseCase();
    VerticalScrew(s);
    GetParam().arrange(s);
    const SizingResult result = Calculated(s);
    EXPECT_EQ(result.verdictMark, "NG");
    EXPECT_TRUE(s.state.verdictFlags & VerdictFlags::VerdictNG);
    EXPECT_TRUE(result.verdictText.starts_with(InputMessage(GetParam().control)))
        << result.verdictText;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, UnusableInputVerdict,
    ::testing::Values(
        UnusableCase{"ScrewEfficiencySignSlip", [](Inputs& s) { s.form.mechField7 = "-90"; },
                     "IDC_MECH_FIELD7"},
        UnusableCase{"ScrewEfficiencyZero", [](Inputs& s) { s.form.mechField7 = "0"s; },
                     "IDC_MECH_FIELD7"},
        UnusableCase{"ScrewEfficiencyEmpty", [](Inputs& s) { s.form.mechField7 = ""s; },
                     "IDC_MECH_FIELD7"},
        UnusableCase{"SpeedWithDecimalComma", [](Inputs& s) { s.form.speed = "1,5e2"; },
                     "IDC_SPEED"},
        UnusableCase{"TableWeightWithTrailingLetters",
                     [](Inputs& s) { s.form.loadWeight = "12abc"; }, "IDC_LOAD_WEIGHT"},
        UnusableCase{"TableWeightFullWidth",
                     [](Inputs& s) { s.form.loadWeight = "\xEF\xBC\x95\xEF\xBC\x90\xEF\xBC\x90"; },
                     "IDC_LOAD_WEIGHT"},
        UnusableCase{"NegativeTableWeight", [](Inputs& s) { s.form.loadWeight = "-500"; },
                     "IDC_LOAD_WEIGHT"},
        UnusableCase{"ZeroPitch", [](Inputs& s) { s.form.mechField3 = "0"s; }, "IDC_MECH_FIELD3"},
        UnusableCase{"NegativeDistance", [](Inputs& s) { s.form.distance = "-10"; },
                     "IDC_DISTANCE"},
        UnusableCase{"FractionalResolution", [](Inputs& s) { s.form.resolution = "1000.5"; },
                     "IDC_RESOLUTION"},
        UnusableCase{"NotANumberFriction", [](Inputs& s) { s.form.friction = "nan"; },
                     "IDC_FRICTION"},
        UnusableCase{"ScrewDiameterZero", [](Inputs& s) { s.form.mechField5 = "0"s; },
                     "IDC_MECH_FIELD5"},
        UnusableCase{"ScrewLengthOfASpecificGravity",
                     [](Inputs& s) {
                         s.form.mechMassMode = 2;
                         s.form.mechField6 = "-1";
                     },
                     "IDC_MECH_FIELD6"},
        UnusableCase{"GearEfficiencyZero",
                     [](Inputs& s) {
                         s.form.red1Type = 1;
                         s.form.red1In = "1"s;
                         s.form.red1Out = "3"s;
                         s.form.red1Efficiency = "0"s;
                     },
                     "IDC_RED1_EFFICIENCY"},
        // Every unusable input is named, in case-file order.
        UnusableCase{"SeveralInputs",
                     [](Inputs& s) {
                         s.form.distance = "abc";
                         s.form.mechField7 = "-90";
                     },
                     "IDC_MECH_FIELD7」、「IDC_DISTANCE"}),
    [](const auto& info) { return std::string(info.param.name); });

// The observations: a sign slip in the screw efficiency gave negative torques and "OK"; a zero
// efficiency gave "inf" and "-nan" torques and "OK". The figures stay; the verdict does not.
TEST(UnusableInputVerdict, KeepsTheFiguresOfASignSlip) {
    Inputs s = BaseCase();
    VerticalScrew(s);
    s.form.loadWeight = "50";
    s.form.mechField7 = "-90";
    const SizingResult result = Calculated(s);
    EXPECT_TRUE(result.gravityTorque.starts_with('-')) << result.gravityTorque;
    EXPECT_TRUE(result.totalTorque.starts_with('-')) << result.totalTorque;
    EXPECT_TRUE(result.torqueRatio.starts_with('-')) << result.torqueRatio;
    EXPECT_EQ(result.verdictText, InputMessage("IDC_MECH_FIELD7"));
    EXPECT_EQ(s.state.verdictFlags, VerdictFlags::VerdictNG);
}

TEST(UnusableInputVerdict, KeepsTheNonFiniteFiguresOfAZeroEfficiency) {
    Inputs s = BaseCase();
    VerticalScrew(s);
    s.form.mechField7 = "0"s;
    const SizingResult result = Calculated(s);
    EXPECT_EQ(result.gravityTorque, "inf");
    EXPECT_EQ(result.totalTorque, "-nan");
    EXPECT_EQ(result.verdictMark, "NG");
}

TEST(UnusableInputVerdict, AnInputTheCaseDoesNotUseChangesNothing) {
    Inputs s = BaseCase();
    VerticalScrew(s);
    s.form.mechField6 = "-1";  // read only with a specific gravity
    s.form.red2Type = 2;       // the formulas read reducer 2 only behind a reducer 1
    s.form.red2Efficiency = "0"s;
    const SizingResult result = Calculated(s);
    EXPECT_EQ(result.verdictMark, "OK") << result.verdictText;
}

TEST(UnusableInputVerdict, ANonFiniteReadingIsNotUsable) {
    Inputs s = BaseCase();
    VerticalScrew(s);
    s.form.loadWeight = "1e300";  // a usable number whose inertia overflows
    s.form.mechField3 = "1e300";
    const SizingResult result = Calculated(s);
    EXPECT_EQ(result.verdictMark, "NG");
    EXPECT_TRUE(result.verdictText.starts_with(kMessages.resultNotFinite)) << result.verdictText;
    EXPECT_TRUE(s.state.verdictFlags & VerdictFlags::VerdictNG);
}

TEST(UnusableInputVerdict, KeepsTheMessagesOfTheChecksAfterItsOwn) {
    Inputs s = BaseCase();
    VerticalScrew(s);
    s.form.loadWeight = "50000";  // far too heavy for the motor
    s.form.distance = "-300";
    const SizingResult result = Calculated(s);
    EXPECT_EQ(result.verdictText.substr(0, InputMessage("IDC_DISTANCE").size()),
              InputMessage("IDC_DISTANCE"));
    EXPECT_NE(result.verdictText.find(kMessages.inertiaNG), std::string::npos);
    EXPECT_TRUE(s.state.verdictFlags & VerdictFlags::InertiaNG);
}

}  // namespace
}  // namespace torvex::testing_cases
