/*
 * Pins down the limits and the output of a Judgement: the ratio text, the mark, the message text
 * and the flag bits. The first tests drive a Judgement directly: CheckInertia, CheckSpeed and
 * CheckTorque add messages and bits, and Conclude then gives the mark and the verdict bit that
 * goes with a failure or caution. The scenarios after them run whole calculations from form fields
 * and compare the texts of the result controls, so the same limits are met through real
 * arithmetic. The last test reuses one Inputs object to see that the flags kept in its state
 * follow the newest calculation.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "engine/Judgement.h"
#include "tests/engine/EngineCases.h"

namespace torvex::testing_cases {
namespace {

// Expected texts come from the same table the Judgement gets, so rewording a message leaves most
// tests untouched. The rejected-input test is the exception, as it spells out its first line.
const VerdictMessages kMessages = JapaneseMessages();
// Sets the six lowest bits as flags left by an earlier run. A case that expects 0 passes only when
// they have been cleared.
constexpr unsigned kAllFlags = 0x3F;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct TorqueCase {
    const char* name;
    double total, available;
    const char* ratioText;
    // Owns its text, because the infinite case joins two messages and a plain pointer into that
    // temporary would dangle.
    std::string verdictText;
    const char* mark;
    unsigned flags;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on failure instead
// of a dump of its bytes.
void PrintTo(const TorqueCase& c, std::ostream* os) {
    *os << c.name;
}

class TorqueJudgementTest : public testing::TestWithParam<TorqueCase> {};

// Inertia and speed pass here; only the torque check decides.
TEST_P(TorqueJudgementTest, JudgesTheTorqueRatio) {
    const TorqueCase& c = GetParam();
    Judgement judgement(kMessages, kAllFlags);  // a previous run's flags never leak
    judgement.CheckInertia(1);
    judgement.CheckSpeed(100, 3000);
    EXPECT_EQ(judgement.CheckTorque(c.total, c.available), c.ratioText);
    // Conclude has to run before the text and flags are compared: the verdict bits are expected
    // only after it. Without it a failed check shows just its own bit, as the inertia test below
    // relies on.
    EXPECT_EQ(judgement.Conclude(), c.mark);
    EXPECT_EQ(judgement.text(), c.verdictText);
    EXPECT_EQ(judgement.flags(), c.flags);
}

using namespace VerdictFlags;

// Both limits belong to the milder side: 75 % is usable and 100 % is a caution. The cases just
// above them show the same rounded text, 0.7500001 giving 75.00001 % and "75.000", so the decision
// must use the unrounded ratio. With nothing available there is no ratio, hence "N/A" and no
// torque flag. NaN compares false with any limit and needs a test of its own, while infinity also
// exceeds 100 % and so gets both messages.
INSTANTIATE_TEST_SUITE_P(
    Ratios, TorqueJudgementTest,
    testing::Values(
        TorqueCase{"Usable", 0.012, 0.039, "30.769", kMessages.usable, "OK", 0},
        TorqueCase{"Exactly75", 0.75, 1, "75.000", kMessages.usable, "OK", 0},
        TorqueCase{"JustAbove75", 0.7500001, 1, "75.000", kMessages.torqueCaution, "!?",
                   TorqueCaution | VerdictCaution},
        TorqueCase{"Exactly100", 1, 1, "100.000", kMessages.torqueCaution, "!?",
                   TorqueCaution | VerdictCaution},
        TorqueCase{"JustAbove100", 1.000001, 1, "100.000", kMessages.torqueNG, "NG",
                   TorqueNG | VerdictNG},
        TorqueCase{"NothingAvailable", 5, 0, "N/A", kMessages.usable, "OK", 0},
        // A ratio that is no finite number is never usable.
        TorqueCase{"NaNRatio", kNaN, 1, "nan", kMessages.resultNotFinite, "NG", VerdictNG},
        TorqueCase{"InfiniteTorque", std::numeric_limits<double>::infinity(), 1, "inf",
                   kMessages.resultNotFinite + kMessages.torqueNG, "NG", TorqueNG | VerdictNG}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Judgement, InertiaRatioIsCheckedUnrounded) {
    // The same "10.000" on screen: 0.418 over 0.038 passes, 0.198 over 0.018 does not.
    const double atLimit = (0.418 - 0.038) / 0.038;
    // In binary floating point this quotient lands one step above 10, although on paper it is
    // exactly 10.
    const double aboveLimit = (0.198 - 0.018) / 0.018;
    // The two asserts guard the premise: if the arithmetic gave other values, the test would stop
    // here rather than blame CheckInertia.
    ASSERT_EQ(atLimit, 10.0);
    ASSERT_EQ(aboveLimit, 10.000000000000002);
    Judgement pass(kMessages, 0);
    pass.CheckInertia(atLimit);
    EXPECT_EQ(pass.flags(), 0u);
    Judgement fail(kMessages, 0);
    fail.CheckInertia(aboveLimit);
    EXPECT_EQ(fail.text(), kMessages.inertiaNG);
    EXPECT_EQ(fail.flags(), InertiaNG);
}

TEST(Judgement, SpeedAboveTheMaximumFails) {
    // Starts with SpeedNG set, so a speed equal to the maximum must both pass and leave no old
    // failure behind.
    Judgement atMax(kMessages, SpeedNG);
    atMax.CheckSpeed(3000, 3000);
    EXPECT_EQ(atMax.flags(), 0u);
    Judgement above(kMessages, 0);
    above.CheckSpeed(3000.001, 3000);
    EXPECT_EQ(above.text(), kMessages.speedNG);
    EXPECT_EQ(above.flags(), SpeedNG);
}

TEST(Judgement, MessagesStandInTheOrderOfTheChecks) {
    Judgement judgement(kMessages, 0);
    // Each reading breaks its own limit: 150 is above 10, 4000 is above 3000, and 2 over 1 is 200
    // %.
    judgement.CheckInertia(150);
    judgement.CheckSpeed(4000, 3000);
    judgement.CheckTorque(2, 1);
    EXPECT_EQ(judgement.Conclude(), "NG");
    EXPECT_EQ(judgement.text(), kMessages.inertiaNG + kMessages.speedNG + kMessages.torqueNG);
    EXPECT_EQ(judgement.flags(), InertiaNG | SpeedNG | TorqueNG | VerdictNG);
}

// A failure with a doubtful torque: NG, and both caution bits stay for the colours.
TEST(Judgement, FailureWithCautionIsNG) {
    Judgement judgement(kMessages, 0);
    judgement.CheckInertia(13);
    judgement.CheckSpeed(100, 3000);
    // 90 % lies between the two torque limits and alone would give "!?"; the failed inertia
    // outranks it in the mark.
    judgement.CheckTorque(0.9, 1);
    EXPECT_EQ(judgement.Conclude(), "NG");
    EXPECT_EQ(judgement.text(), kMessages.inertiaNG + kMessages.torqueCaution);
    EXPECT_EQ(judgement.flags(), InertiaNG | VerdictNG | TorqueCaution | VerdictCaution);
}

// A language whose table lacks a message must still not report a failure as usable.
TEST(Judgement, MissingMessageTextsDoNotHideAFailure) {
    const VerdictMessages blank{"", "", "", "", "", "", "", "", {}};
    Judgement judgement(blank, 0);
    judgement.CheckInertia(50);
    judgement.CheckSpeed(100, 3000);
    judgement.CheckTorque(0.1, 1);
    EXPECT_EQ(judgement.Conclude(), "NG");
    EXPECT_EQ(judgement.flags(), InertiaNG | VerdictNG);
}

// An input the case cannot use, or a check that reads no finite number, is never usable.
TEST(Judgement, ARejectedInputIsNotUsableEvenWithoutMessageTexts) {
    const VerdictMessages blank{"", "", "", "", "", "", "", "", {}};
    Judgement judgement(blank, 0);
    judgement.CheckInertia(1);
    judgement.CheckSpeed(100, 3000);
    judgement.CheckTorque(0.1, 1);
    judgement.RejectInput("x");
    EXPECT_EQ(judgement.Conclude(), "NG");
    // A rejection has no bit of its own here. The three checks pass, so VerdictNG is the only
    // trace of it in the flags.
    EXPECT_EQ(judgement.flags(), VerdictNG);
}

TEST(Judgement, ARejectedInputIsNamedBeforeTheChecksMessages) {
    Judgement judgement(kMessages, 0);
    judgement.CheckInertia(50);
    judgement.CheckSpeed(100, 3000);
    judgement.CheckTorque(0.9, 1);
    // Called after the checks, yet its message is expected in front of theirs.
    judgement.RejectInput("速度");
    EXPECT_EQ(judgement.Conclude(), "NG");
    // The input's name is set between the corner brackets, and CR LF separates this line from the
    // check messages.
    EXPECT_EQ(judgement.text(), "使用不可：　「速度」の値を確認してください\r\n" +
                                    kMessages.inertiaNG + kMessages.torqueCaution);
    EXPECT_EQ(judgement.flags(), InertiaNG | VerdictNG | TorqueCaution | VerdictCaution);
}

// One reading per case is not finite and the other two pass, so the failure can only come from
// that reading.
struct NonFiniteCase {
    const char* name;
    double inertiaRatio, speed, torque;
};

void PrintTo(const NonFiniteCase& c, std::ostream* os) {
    *os << c.name;
}

class NonFiniteJudgementTest : public testing::TestWithParam<NonFiniteCase> {};

TEST_P(NonFiniteJudgementTest, IsNotUsable) {
    const NonFiniteCase& c = GetParam();
    Judgement judgement(kMessages, 0);
    judgement.CheckInertia(c.inertiaRatio);
    judgement.CheckSpeed(c.speed, 3000);
    judgement.CheckTorque(c.torque, 1);
    EXPECT_EQ(judgement.Conclude(), "NG");
    // Only the start is compared, since a check may add its own message behind this one, as
    // infinite torque does above.
    EXPECT_TRUE(judgement.text().starts_with(kMessages.resultNotFinite)) << judgement.text();
    EXPECT_TRUE(judgement.flags() & VerdictNG);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// Negative infinity lies below every upper limit, so comparing with 75 and 100 % would let it
// through; only a test for finiteness catches it.
INSTANTIATE_TEST_SUITE_P(Readings, NonFiniteJudgementTest,
                         testing::Values(NonFiniteCase{"NaNInertiaRatio", kNaN, 100, 0.1},
                                         NonFiniteCase{"NaNSpeed", 1, kNaN, 0.1},
                                         NonFiniteCase{"NaNTorque", 1, 100, kNaN},
                                         NonFiniteCase{"NegativeInfiniteTorque", 1, 100, -kInf}),
                         [](const auto& info) { return std::string(info.param.name); });

// Rows count from 0 in the motor list: 1 is KX10-L1, 2 is KX10-S2 and 6 is KX20-A(100W).
void Model(Inputs& s, int row) {
    s.form.motorModel = row;
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, CalculateScenario,
    testing::Values(
        // Rotor 0.038 with 0.38 on the table: a ratio of exactly 10, usable.
        Scenario{"InertiaRatioExactlyTen",
                 [](Inputs& s) {
                     Model(s, 2);
                     s.form.loadWeight = "0.38";
                     // The zeros leave only rotor and table in the total: 0.38 kg at 10 mm pulley
                     // radius is 0.38 kg·cm², and 0.038 + 0.38 = 0.418.
                     s.form.mechField3 = "0";
                     s.form.mechField4 = "0";
                 },
                 {{"IDC_R_TOTAL_INERTIA", "0.418"},
                  {"IDC_R_INERTIA_RATIO", "10.000"},
                  {"IDC_VERDICT_TEXT", kMessages.usable},
                  {"IDC_VERDICT_MARK", "OK"}}},
        // Rotor 0.018 with 0.18: 10.000000000000002, shown as 10.000, and not usable.
        Scenario{"InertiaRatioJustAboveTen",
                 [](Inputs& s) {
                     Model(s, 1);
                     s.form.loadWeight = "0.18";
                     s.form.mechField3 = "0";
                     s.form.mechField4 = "0";
                 },
                 {{"IDC_R_TOTAL_INERTIA", "0.198"},
                  {"IDC_R_INERTIA_RATIO", "10.000"},
                  {"IDC_VERDICT_TEXT", kMessages.inertiaNG},
                  {"IDC_VERDICT_MARK", "NG"}}},
        // KX20-A with a light table and 50.5 N against it: 90 % of the torque, no margin.
        Scenario{"TorqueCaution",
                 [](Inputs& s) {
                     Model(s, 6);
                     s.form.loadWeight = "0.5";
                     // 50.5 N at 10 mm radius is 0.505 N·m. With the remaining load the total is
                     // 0.513, which is 90 % of the 0.57 N·m this motor holds.
                     s.form.extForce = "50.5";
                 },
                 {{"IDC_R_TOTAL_INERTIA", "0.791"},
                  {"IDC_R_TOTAL_TORQUE", "0.513"},
                  {"IDC_R_TORQUE_RATIO", "90.000"},
                  {"IDC_VERDICT_TEXT", kMessages.torqueCaution},
                  {"IDC_VERDICT_MARK", "!?"}}},
        Scenario{"InertiaFailsWithTorqueCaution",
                 [](Inputs& s) {
                     // The base case's load weight stays and fails the inertia check. It also
                     // takes more torque than the light table, so 50 N is enough for 90 %.
                     Model(s, 6);
                     s.form.extForce = "50";
                 },
                 {{"IDC_R_TORQUE_RATIO", "90.000"},
                  {"IDC_VERDICT_TEXT", kMessages.inertiaNG + kMessages.torqueCaution},
                  {"IDC_VERDICT_MARK", "NG"}}},
        // 3300 mm/s on a 20 mm pulley is 3151 min-1, above the KX10-S1's 3000, where it has
        // 0.022 N·m left; 3 N against it needs 0.03 N·m.
        Scenario{
            "AllThreeFail",
            [](Inputs& s) {
                s.form.speed = "3300";
                // A long travel lets the move reach its full speed; a short one would peak lower.
                // 3300 × 60 ÷ 62.832 mm per turn gives 3151.268.
                s.form.distance = "100000";
                s.form.extForce = "3";
            },
            {{"IDC_R_MAX_SPEED", "3151.268"},
             {"IDC_VERDICT_TEXT", kMessages.inertiaNG + kMessages.speedNG + kMessages.torqueNG},
             {"IDC_VERDICT_MARK", "NG"}}},
        // 4000 mm/s is 3820 min-1, where the curve has nothing: "N/A" and no torque message.
        Scenario{"NoTorqueAtThatSpeed",
                 [](Inputs& s) {
                     // The curve stays flat for less than 500 min-1 past the maximum of 3000, so
                     // 3820 finds no torque while 3151 above still does.
                     s.form.speed = "4000";
                     s.form.distance = "100000";
                 },
                 {{"IDC_R_TORQUE_RATIO", "N/A"},
                  {"IDC_VERDICT_TEXT", kMessages.inertiaNG + kMessages.speedNG},
                  {"IDC_VERDICT_MARK", "NG"}}}),
    ScenarioName);

TEST(Calculate, FlagsFollowTheLastCalculation) {
    Inputs setup = BaseCase();
    setup.form.motorModel = 6;
    setup.form.extForce = "50";
    // The result is dropped because the flags are written into setup.state, which the second
    // calculation then inherits.
    Calculated(setup);
    EXPECT_EQ(setup.state.verdictFlags, InertiaNG | VerdictNG | TorqueCaution | VerdictCaution);
    // The light table cures the inertia failure and the missing force the torque caution, so all
    // four bits of the first run have to go.
    setup.form.loadWeight = "0.5";
    setup.form.extForce = "0";
    const SizingResult passing = Calculated(setup);
    EXPECT_EQ(passing.verdictMark, "OK");
    EXPECT_EQ(passing.verdictText, kMessages.usable);
    EXPECT_EQ(setup.state.verdictFlags, 0u);
}

}  // namespace
}  // namespace torvex::testing_cases
