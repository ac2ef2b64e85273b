/*
 * Runs the sizing calculation on prepared inputs and compares the texts it shows, the motion
 * profile it leaves in the inputs' state and the verdict. Each scenario starts from the base case,
 * changes a few form fields and lists just the results it cares about. Since the calculation also
 * writes to the state of its inputs, the profile is read after the call, and the later tests reuse
 * one set of inputs to show that nothing carries over. The last test feeds 3000 pseudo-random
 * inputs and checks that flags, mark and texts agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/Calculate.h"
#include "engine/CaseInputs.h"
#include "engine/InputDomains.h"
#include "tests/engine/EngineCases.h"

namespace torvex::testing_cases {
namespace {

// Literals of one character are assigned as strings, not C strings: GCC 12 at -O3 warns
// falsely (-Wrestrict) on std::string::operator=(const char*) with a one-character literal.
using namespace std::string_literals;

// The verdict is compared as a whole text, so the order of the joined messages counts: unusable
// input or result first, then inertia, then speed.
const std::string k135 = JapaneseMessages().inertiaNG;
const std::string k136 = JapaneseMessages().speedNG;
const std::string k137 = JapaneseMessages().torqueNG;
const std::string k138 = JapaneseMessages().usable;
const std::string k145 = JapaneseMessages().torqueCaution;
const std::string kNotFinite = JapaneseMessages().resultNotFinite;

// The unusable-input message naming `control` (the engine tests name inputs by their controls).
std::string InputMessage(const std::string& control) {
    // Works on a copy, so the shared message keeps its placeholder. The message must contain %1:
    // otherwise find gives npos and replace throws std::out_of_range.
    std::string message = JapaneseMessages().inputUnusable;
    return message.replace(message.find("%1"), 2, control);
}

}  // namespace

TEST_P(CalculateScenario, ShowsAndPublishesTheExpectedResults) {
    const Scenario& scenario = GetParam();
    Inputs setup = BaseCase();
    scenario.arrange(setup);
    // Has to run before the profile is read below, as it fills setup.state.profile.
    const SizingResult result = Calculated(setup);
    for (const auto& [control, text] : scenario.texts) {
        EXPECT_EQ(TextOf(result, control), text) << control;
    }
    for (const auto& [name, value] : scenario.profile) {
        // The tolerance is relative, so an expected 0 must be met exactly. The ten-digit 2π in the
        // scenarios is off by about 3e-11 of its value, well inside it.
        EXPECT_NEAR(ProfileValue(setup.state.profile, name), value, std::abs(value) * 1e-9) << name;
    }
}

namespace {

void Unchanged(Inputs&) {}

// The base case with an external force on the table, so every torque shows a value.
void WithExternalForce(Inputs& s) {
    // 1 N at the pulley's 10 mm radius gives 0.010 N·m.
    s.form.extForce = "1"s;
}

// The base case moves 100 mm at 100 mm/s and 1000 mm/s² on a pulley of 10 mm radius: 10 rad/s, 100
// rad/s², ramps of 0.1 s and 5 mm each, 90 mm at full speed. The inertia ratio is 1.2 / 0.008 =
// 150, which fails the check. The torque is 1.208e-4 × 100 = 0.01208, shown as 0.012, and the
// torque ratio uses that rounded text: 0.012 / 0.039 = 30.769 %, where the unrounded torque would
// give 30.974.
INSTANTIATE_TEST_SUITE_P(
    Belt, CalculateScenario,
    ::testing::Values(
        Scenario{"BaseCase",
                 Unchanged,
                 {{"IDC_R_MOTOR_INERTIA", "0.008"},
                  {"IDC_R_REDUCER_INERTIA", "0.000"},
                  {"IDC_R_TABLE_INERTIA", "1.000"},
                  {"IDC_R_BELT_INERTIA", "0.100"},
                  {"IDC_R_PULLEY_SCREW_INERTIA", "0.100"},
                  {"IDC_R_TOTAL_INERTIA", "1.208"},
                  {"IDC_R_INERTIA_RATIO", "150.000"},
                  {"IDC_R_EXT_TORQUE", "0.000"},
                  {"IDC_R_ACCEL", "100.000"},
                  {"IDC_R_ACCEL_TORQUE", "0.012"},
                  {"IDC_R_FRICTION_TORQUE", "0.000"},
                  {"IDC_R_GRAVITY_TORQUE", "0.000"},
                  {"IDC_R_TOTAL_TORQUE", "0.012"},
                  {"IDC_R_TORQUE_RATIO", "30.769"},
                  {"IDC_R_MAX_SPEED", "95.493"},
                  {"IDC_R_ACCEL_TIME", "0.100"},
                  {"IDC_R_CONST_TIME", "0.900"},
                  {"IDC_R_DECEL_TIME", "0.100"},
                  {"IDC_R_TOTAL_TIME", "1.100"},
                  {"IDC_VERDICT_TEXT", k135},
                  {"IDC_VERDICT_MARK", "NG"}},
                 {{"ratedTorque", 0.0312},
                  {"maxTorque", 0.039},
                  {"torqueTimeConstant", 0.005},
                  {"motorAccel", 100},
                  {"accelTime", 0.1},
                  {"constTime", 0.9},
                  {"decelTime", 0.1},
                  {"totalTime", 1.1},
                  {"appSpeed", 100},
                  {"appDistance", 100},
                  {"motorSpeedRadS", 10},
                  {"motorSpeedMin", 10 / 6.283185307 * 60},
                  {"motorRevolutions", 100 / (10 * 6.283185307)},
                  {"torqueQueryFactor", 50 / 0.039}}},
        // Too short to reach the speed: no constant-speed phase, a lower top speed.
        Scenario{"TriangularMove",
                 [](Inputs& s) { s.form.distance = "5"s; },
                 {{"IDC_R_CONST_TIME", "0.000"},
                  {"IDC_R_ACCEL_TIME", "0.071"},
                  {"IDC_R_TOTAL_TIME", "0.141"},
                  {"IDC_R_MAX_SPEED", "67.524"}},
                 {{"appSpeed", 1000 * std::sqrt(0.005)}}},
        Scenario{"DecelerationRatio50",
                 [](Inputs& s) { s.form.decelRatio = "50"; },
                 {{"IDC_R_ACCEL_TIME", "0.100"},
                  {"IDC_R_CONST_TIME", "0.850"},
                  {"IDC_R_DECEL_TIME", "0.200"},
                  {"IDC_R_TOTAL_TIME", "1.150"}}},
        Scenario{"AccelerationInG",
                 [](Inputs& s) {
                     // 98.062 rad/s² at a 10 mm radius is 980.62 mm/s² for 0.1 g, so the text pins
                     // g at about 9.8062 m/s². Using 9.80665 would change it.
                     s.form.accel = "0.1";
                     s.form.accelUnit = 1;
                 },
                 {{"IDC_R_ACCEL", "98.062"}}},
        Scenario{"AccelerationTimeGiven",
                 [](Inputs& s) {
                     // Mode 1 reads the acceleration field as a time in seconds: 100 mm/s in 0.2 s
                     // is 500 mm/s², or 50 rad/s² at the pulley.
                     s.form.accelMode = 1;
                     s.form.accel = "0.2";
                 },
                 {{"IDC_R_ACCEL", "50.000"}, {"IDC_R_ACCEL_TIME", "0.200"}}},
        Scenario{"NewtonMetres",
                 WithExternalForce,
                 {{"IDC_R_EXT_TORQUE", "0.010"},
                  {"IDC_R_ACCEL_TORQUE", "0.012"},
                  {"IDC_R_TOTAL_TORQUE", "0.022"},
                  {"IDC_R_TORQUE_RATIO", "56.410"}}},
        // The shown torques are 10.2 times the N·m texts; the ratio stays on N·m.
        Scenario{"KilogramForceCentimetres",
                 [](Inputs& s) {
                     WithExternalForce(s);
                     // The total shows where the rounding happens: 0.022 × 10.2 = 0.2244 gives
                     // 0.224, whereas converting the unrounded 0.02208 would give 0.225.
                     s.units.torque = kTorqueKgfcm;
                 },
                 {{"IDC_R_EXT_TORQUE", "0.102"},
                  {"IDC_R_ACCEL_TORQUE", "0.122"},
                  {"IDC_R_FRICTION_TORQUE", "0.000"},
                  {"IDC_R_GRAVITY_TORQUE", "0.000"},
                  {"IDC_R_TOTAL_TORQUE", "0.224"},
                  {"IDC_R_TORQUE_RATIO", "56.410"}}},
        Scenario{"MaxSpeedInRadPerSecond",
                 [](Inputs& s) { s.units.speed = kSpeedRadS; },
                 {{"IDC_R_MAX_SPEED", "10.000"}}},
        Scenario{"FrictionCoefficientHorizontal",
                 [](Inputs& s) {
                     // Mode 1 reads the friction field as a coefficient: 0.1 × 1 kg × g × 10 mm is
                     // about 0.0098 N·m, shown as 0.010.
                     s.form.frictionMode = 1;
                     s.form.friction = "0.1";
                 },
                 {{"IDC_R_FRICTION_TORQUE", "0.010"}, {"IDC_R_GRAVITY_TORQUE", "0.000"}}},
        // Vertical: a coefficient gives no friction, the table's weight hangs on the pulley.
        Scenario{"VerticalBeltWithCoefficient",
                 [](Inputs& s) {
                     ChooseMechanism(s, 1);
                     // The weight of 1 kg at 10 mm gives 0.098 N·m, and with 0.012 for the
                     // acceleration the total is 0.110.
                     s.form.frictionMode = 1;
                     s.form.friction = "0.1";
                 },
                 {{"IDC_R_FRICTION_TORQUE", "0.000"},
                  {"IDC_R_GRAVITY_TORQUE", "0.098"},
                  {"IDC_R_TOTAL_TORQUE", "0.110"}}},
        Scenario{"VerticalBeltWithForce",
                 [](Inputs& s) {
                     ChooseMechanism(s, 1);
                     // Here the field is a force, which counts on a vertical axis too: 2 N × 10 mm
                     // = 0.020 N·m.
                     s.form.friction = "2"s;
                 },
                 {{"IDC_R_FRICTION_TORQUE", "0.020"}, {"IDC_R_GRAVITY_TORQUE", "0.098"}}},
        // Parts of 0.0004 kg·cm² show "0.000" and add nothing to the total.
        Scenario{"TotalIsTheSumOfTheShownParts",
                 [](Inputs& s) {
                     // Adding the unrounded parts would give 0.008 + 3 × 0.0004 = 0.0092, shown as
                     // 0.009 instead of 0.008.
                     s.form.loadWeight = "0.0004";
                     s.form.mechField3 = "0.0004";
                     // This value is for one pulley and counts twice, which makes the third part
                     // 0.0004 as well.
                     s.form.mechField4 = "0.0002";
                 },
                 {{"IDC_R_TABLE_INERTIA", "0.000"},
                  {"IDC_R_BELT_INERTIA", "0.000"},
                  {"IDC_R_PULLEY_SCREW_INERTIA", "0.000"},
                  {"IDC_R_TOTAL_INERTIA", "0.008"},
                  {"IDC_R_INERTIA_RATIO", "0.000"}}},
        Scenario{"PulleysByWeight",
                 [](Inputs& s) {
                     // Mode 1 reads field 4 as the weight of one pulley in kg. The factor 1250 is
                     // the 1/8 of a hollow cylinder's m(D² + d²)/8 times 10000 for m² to cm². Two
                     // pulleys give 2 × 0.425 = 0.850.
                     s.form.mechMassMode = 1;
                     s.form.mechField4 = "0.8";  // 0.8 × (0.02² + 0.005²) × 1250 = 0.425
                 },
                 {{"IDC_R_PULLEY_SCREW_INERTIA", "0.850"}}},
        // Two steel pulleys (7.85 g/cm³), 20 mm on a 5 mm shaft, 100 mm long: 0.1228 kg·cm² each.
        Scenario{"PulleysBySpecificGravity",
                 [](Inputs& s) {
                     // Mode 2 works the weight out from density and size: π/4 × (2² - 0.5²) × 10 =
                     // 29.45 cm³, times 7.85 g/cm³ is 0.231 kg. The formula of the case above then
                     // gives 0.1228 for each pulley and 0.246 for both.
                     s.form.mechMassMode = 2;
                     s.form.mechField4 = "7.85";
                     s.form.mechField6 = "100";
                 },
                 {{"IDC_R_PULLEY_SCREW_INERTIA", "0.246"}}},
        // 1 : 10 gear: mechanism inertias / 100, a 1 N·m load torque becomes 0.111 N·m.
        Scenario{"GearReducer",
                 [](Inputs& s) {
                     // The motor turns ten times as fast as the pulley, so its speed, acceleration
                     // and revolutions grow tenfold.
                     s.form.red1Type = 1;
                     s.form.red1In = "1"s;
                     s.form.red1Out = "10";
                     // The input side counts in full and the output side by 1/100: 0.01 + 0.5 /
                     // 100 = 0.015.
                     s.form.red1InMass = "0.01";
                     s.form.red1OutMass = "0.5";
                     // 100 N × 10 mm is 1 N·m. The ratio brings it to 0.1, and a further division
                     // by 0.9 gives 0.111.
                     s.form.extForce = "100";
                 },
                 {{"IDC_R_REDUCER_INERTIA", "0.015"},
                  {"IDC_R_TABLE_INERTIA", "0.010"},
                  {"IDC_R_BELT_INERTIA", "0.001"},
                  {"IDC_R_PULLEY_SCREW_INERTIA", "0.001"},
                  {"IDC_R_TOTAL_INERTIA", "0.035"},
                  {"IDC_R_EXT_TORQUE", "0.111"},
                  {"IDC_R_ACCEL", "1000.000"},
                  {"IDC_R_MAX_SPEED", "954.930"}},
                 {{"motorSpeedRadS", 100}, {"motorRevolutions", 100 / (10 * 6.283185307) * 10}}},
        // A missing motor row: empty rotor inertia, every ratio on it infinite, no crash; the
        // infinite ratio is said to be no usable figure.
        Scenario{"NoMotorSelected",
                 [](Inputs& s) { s.form.motorModel = -1; },
                 {{"IDC_R_MOTOR_INERTIA", ""},
                  {"IDC_R_TOTAL_INERTIA", "1.200"},
                  {"IDC_R_INERTIA_RATIO", "inf"},
                  {"IDC_R_TORQUE_RATIO", "N/A"},
                  {"IDC_VERDICT_TEXT", kNotFinite + k135 + k136},
                  {"IDC_VERDICT_MARK", "NG"}},
                 {{"maxTorque", 0}, {"ratedTorque", 0}}},
        // A zero pulley diameter divides by zero: the texts say so, nothing crashes, and the
        // verdict names the diameter first.
        Scenario{"ZeroPulleyDiameter",
                 [](Inputs& s) { s.form.mechField5 = "0"s; },
                 {{"IDC_R_TABLE_INERTIA", "0.000"},
                  {"IDC_R_ACCEL", "inf"},
                  {"IDC_R_ACCEL_TORQUE", "-nan"},  // inf × an empty group of 0 kg·cm²
                  {"IDC_R_TOTAL_TORQUE", "-nan"},
                  {"IDC_R_MAX_SPEED", "inf"},
                  {"IDC_R_TORQUE_RATIO", "N/A"},
                  {"IDC_R_TOTAL_TIME", "1.100"},
                  {"IDC_VERDICT_TEXT", InputMessage("IDC_MECH_FIELD5") + k135 + k136},
                  {"IDC_VERDICT_MARK", "NG"}}},
        Scenario{"ZeroAccelerationTime",
                 [](Inputs& s) {
                     // Without ramps the move takes 100 mm / 100 mm/s = 1.000 s, while the
                     // acceleration is a floating-point division by zero and shows as inf.
                     s.form.accelMode = 1;
                     s.form.accel = "0"s;
                 },
                 {{"IDC_R_ACCEL", "inf"},
                  {"IDC_R_ACCEL_TIME", "0.000"},
                  {"IDC_R_TOTAL_TIME", "1.000"}}},
        Scenario{"ZeroSpeed",
                 [](Inputs& s) { s.form.speed = "0"s; },
                 {{"IDC_R_CONST_TIME", "inf"},
                  {"IDC_R_MAX_SPEED", "0.000"},
                  {"IDC_R_TORQUE_RATIO", "30.769"}}},
        Scenario{"ZeroDecelerationRatio",
                 [](Inputs& s) { s.form.decelRatio = "0"s; },
                 {{"IDC_R_DECEL_TIME", "inf"}, {"IDC_R_CONST_TIME", "-nan"}}},
        Scenario{"UnreadableInputsReadAsZero",
                 [](Inputs& s) {
                     // Letters, an empty text and a number starting with a full-width zero all
                     // read as 0, which leaves just the rotor's 0.008 in the total.
                     s.form.loadWeight = "abc";
                     s.form.mechField3 = "";
                     s.form.mechField4 = "\uFF10.05";
                 },
                 {{"IDC_R_TOTAL_INERTIA", "0.008"}, {"IDC_R_INERTIA_RATIO", "0.000"}}}),
    ScenarioName);

// Both runs share one setup, so the second starts from the profile and flags the first left
// behind. Its verdict must hold the inertia message once.
TEST(Calculate, RepeatingGivesTheSameTextsAndNoAccumulatedVerdict) {
    Inputs setup = BaseCase();
    const SizingResult first = Calculated(setup);
    const SizingResult second = Calculated(setup);
    for (const ResultField& field : kResultFields) {
        // The table holds pointers to members, which lets one loop compare each shown text.
        EXPECT_EQ(first.*field.text, second.*field.text) << field.control;
    }
    EXPECT_EQ(second.verdictText, k135);
}

// The time constant is the chosen row's own, else the starting value, whatever came before.
TEST(Calculate, TorqueTimeConstantIsTheRowsOwnElseTheStartingValue) {
    Inputs setup = BaseCase();
    Calculated(setup);
    EXPECT_EQ(setup.state.profile.torqueTimeConstant, 0.005);
    setup.form.motorModel = 6;  // KX20-A
    Calculated(setup);
    EXPECT_EQ(setup.state.profile.torqueTimeConstant, 0.0071);
    // The row before left 0.0071 in the profile. A row without its own constant has to put the
    // starting value back, not keep that one.
    setup.form.motorModel = 0;  // KX10-S1 carries none
    Calculated(setup);
    EXPECT_EQ(setup.state.profile.torqueTimeConstant, 0.005);
    EXPECT_EQ(setup.state.profile.maxTorque, 0.039);
    setup.form.motorModel = 9;
    Calculated(setup);
    EXPECT_EQ(setup.state.profile.torqueTimeConstant, 0.0041);
    // The same holds when no row is chosen at all: 0.0041 must not remain.
    setup.form.motorModel = -1;  // no motor chosen
    Calculated(setup);
    EXPECT_EQ(setup.state.profile.torqueTimeConstant, 0.005);
}

// The graphs' own fields and the vertical flag belong to others and keep their values.
TEST(Calculate, LeavesTheFieldsItDoesNotOwn) {
    Inputs setup = BaseCase();
    // Arbitrary marks: a calculation that reset or recomputed the whole profile would overwrite
    // them.
    setup.state.profile.torqueFullScale = 7;
    setup.state.profile.torqueFullScaleQuery = 8;
    Calculated(setup);
    EXPECT_EQ(setup.state.profile.torqueFullScale, 7);
    EXPECT_EQ(setup.state.profile.torqueFullScaleQuery, 8);
    EXPECT_EQ(setup.state.profile.verticalMechanism, 0);
}

}  // namespace
}  // namespace torvex::testing_cases

namespace torvex::testing_cases {
namespace {

// Any input, however odd (unreadable or extreme texts, selections off every list, unknown
// mechanisms and units), gives a complete result with a consistent verdict and no crash.
TEST(Calculate, AnyInputGivesACompleteConsistentResult) {
    // Among these, 1e999 is beyond the range of a double, 1e-320 is below its normal range, and
    // the １ is a full-width digit.
    const std::vector<std::string> texts = {"",      "0",      "-0",     "1",   "2.5",  "-3",
                                            "1e308", "-1e308", "1e-320", "inf", "-inf", "nan",
                                            "abc",   "１",     "0x10",   " 7",  "1e999"};
    // The fixed seed makes a failure repeatable. The standard prescribes the generator's sequence,
    // and the plain remainder avoids the library distributions, whose results differ between
    // implementations.
    std::mt19937 random(7);
    const auto text = [&] { return texts[random() % texts.size()]; };
    // Gives -2..6. The cast comes before the subtraction, since an unsigned remainder minus 2
    // would wrap around.
    const auto selection = [&] { return static_cast<int>(random() % 9) - 2; };
    for (int i = 0; i < 3000; ++i) {
        Inputs in;
        for (const CaseInput& field : kCaseInputs) {
            // An entry with a selection member is filled with a number, any other with a text. The
            // check keeps a null member pointer from being used.
            if (field.selection != nullptr) {
                in.form.*field.selection = selection();
            } else {
                in.form.*field.text = text();
            }
        }
        // Replaces whatever the loop may have put there. The range -2..15 goes past both ends of
        // the fifteen motors, rows 0..14.
        in.form.motorModel = static_cast<int>(random() % 18) - 2;
        ChooseMechanism(in, static_cast<int>(random() % 8) - 2);
        in.units.speed = selection();
        in.units.torque = selection();
        in.units.angle = selection();
        // Leftover flags from an earlier run: if the calculation did not clear them, the
        // comparisons below would fail.
        in.state.verdictFlags = random() % 64;
        const SizingResult result = Calculated(in);
        for (const ResultField& field : kResultFields) {
            // The motor inertia may be empty, as it is when no motor row is found.
            if (field.text != &SizingResult::motorInertia) {
                ASSERT_FALSE((result.*field.text).empty()) << field.control;
            }
        }
        using namespace VerdictFlags;
        const unsigned flags = in.state.verdictFlags;
        // A failed check, an unusable input or a reading that is no finite number fails.
        const bool unusable = !InputProblems(in.form, in.mechanism).empty() ||
                              result.verdictText.starts_with(JapaneseMessages().resultNotFinite);
        // A caution alone does not fail; the unusable inputs are worked out here afresh from the
        // form, not taken from the result.
        const bool failed = unusable || (flags & (InertiaNG | SpeedNG | TorqueNG)) != 0;
        const bool caution = (flags & TorqueCaution) != 0;
        if (!failed) {
            for (const std::string* reading :
                 {&result.inertiaRatio, &result.torqueRatio, &result.maxSpeed}) {
                // Digits, signs and points contain none of these letters, so finding one means inf
                // or nan. A passing verdict must not rest on such a reading.
                ASSERT_TRUE(reading->find_first_of("ian") == std::string::npos || *reading == "N/A")
                    << *reading;
            }
        }
        ASSERT_EQ((flags & VerdictNG) != 0, failed);
        ASSERT_EQ((flags & VerdictCaution) != 0, caution);
        // A failure and a caution can be flagged together, and the mark then shows the failure.
        ASSERT_EQ(result.verdictMark, failed ? "NG" : caution ? "!?" : "OK");
    }
}

}  // namespace
}  // namespace torvex::testing_cases
