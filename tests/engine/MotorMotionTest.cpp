#include <gtest/gtest.h>

#include "tests/engine/EngineCases.h"

namespace torvex::testing_cases {
namespace {

// Literals of one character are assigned as strings, not C strings: GCC 12 at -O3 warns
// falsely (-Wrestrict) on std::string::operator=(const char*) with a one-character literal.
using namespace std::string_literals;

// The motor's own motion on the rotary table: 60 min-1, 2π rad/s², one turn.
void MotorMotionRotary(Inputs& s) {
    ChooseMechanism(s, 4);
    s.form.mechField3 = "0.5";
    s.form.motionBasis = 1;
    s.form.speed = "60";
    s.form.speedUnit = 0;
    s.form.accelMode = 0;
    s.form.accel = "6.283185307";
    s.form.accelUnit = 0;
    s.form.distance = "360";
    s.form.distanceUnit = 0;
}

// The same in pulses of a 1000 ppr motor: 1000 pps, 10 kpps², 10000 pulses.
void InPulses(Inputs& s) {
    MotorMotionRotary(s);
    s.form.resolution = "1000";
    s.form.speed = "1000";
    s.form.speedUnit = 1;
    s.form.accel = "10";
    s.form.accelUnit = 1;
    s.form.distance = "10000";
    s.form.distanceUnit = 1;
}

void AccelTime(Inputs& s) {
    MotorMotionRotary(s);
    s.form.accelMode = 1;
    s.form.accel = "0.5";
    s.form.accelUnit = 0;
}

INSTANTIATE_TEST_SUITE_P(
    MotorMotion, CalculateScenario,
    testing::Values(
        // v = a = L = 2π: the ramps take exactly the travel, a triangle of 1 s + 1 s.
        Scenario{"RotaryTriangle",
                 MotorMotionRotary,
                 {{"IDC_R_ACCEL", "6.283"},
                  {"IDC_R_ACCEL_TIME", "1.000"},
                  {"IDC_R_CONST_TIME", "0.000"},
                  {"IDC_R_DECEL_TIME", "1.000"},
                  {"IDC_R_TOTAL_TIME", "2.000"},
                  {"IDC_R_MAX_SPEED", "60.000"}},
                 {{"appDistance", 360}, {"motorRevolutions", 1}}},
        // 1000 pps is one turn a second, 10000 pulses ten turns.
        Scenario{"Pulses",
                 InPulses,
                 {{"IDC_R_ACCEL", "62.832"}, {"IDC_R_MAX_SPEED", "60.000"}},
                 {{"motorRevolutions", 10}, {"appDistance", 3600}}},
        Scenario{"OneKiloPulsePerSecondSquared",
                 [](Inputs& s) {
                     InPulses(s);
                     s.form.accel = "1"s;
                 },
                 {{"IDC_R_ACCEL", "6.283"}}},
        Scenario{"AccelTimeInMin", AccelTime, {{"IDC_R_ACCEL", "12.566"}}},
        Scenario{"AccelTimeInRadPerSecond",
                 [](Inputs& s) {
                     AccelTime(s);
                     s.units.speed = kSpeedRadS;
                     s.form.speed = "6.283185307";
                 },
                 {{"IDC_R_ACCEL", "12.566"}, {"IDC_R_MAX_SPEED", "6.283"}}},
        Scenario{"AccelTimeInPulses",
                 [](Inputs& s) {
                     AccelTime(s);
                     s.form.speed = "1000";
                     s.form.speedUnit = 1;
                 },
                 {{"IDC_R_ACCEL", "12.566"}}},
        Scenario{"TravelInRadians",
                 [](Inputs& s) {
                     MotorMotionRotary(s);
                     s.units.angle = kAngleRad;
                     s.form.distance = "6.283185307";
                 },
                 {},
                 {{"appDistance", 6.283185307}, {"motorRevolutions", 1}}},
        // One motor turn moves a belt on a 20 mm pulley by 62.832 mm, in either angle unit.
        Scenario{"BeltTurnInDegrees",
                 [](Inputs& s) {
                     s.form.motionBasis = 1;
                     s.form.speed = "600";
                     s.form.accel = "100";
                     s.form.distance = "360";
                 },
                 {{"IDC_R_ACCEL", "100.000"}},
                 {{"appDistance", 62.83185308}, {"motorRevolutions", 1}}},
        Scenario{"BeltTurnInRadians",
                 [](Inputs& s) {
                     s.units.angle = kAngleRad;
                     s.form.motionBasis = 1;
                     s.form.speed = "600";
                     s.form.accel = "100";
                     s.form.distance = "6.283185307";
                 },
                 {},
                 {{"appDistance", 62.83185308}, {"motorRevolutions", 1}}},
        // A long belt move returns the typed motor speed: 600 min-1.
        Scenario{"BeltTrapezoidKeepsTheTypedSpeed",
                 [](Inputs& s) {
                     s.form.motionBasis = 1;
                     s.form.speed = "600";
                     s.form.accel = "1000";
                     s.form.distance = "36000";
                 },
                 {{"IDC_R_MAX_SPEED", "600.000"}, {"IDC_R_ACCEL", "1000.000"}},
                 {{"motorRevolutions", 100}}},
        Scenario{"BallScrewTurns",
                 [](Inputs& s) {
                     ChooseMechanism(s, 2);
                     s.form.mechField3 = "5"s;
                     s.form.motionBasis = 1;
                     s.form.distance = "7200";
                 },
                 {},
                 {{"appDistance", 100}, {"motorRevolutions", 20}}},
        // Behind a 1 : 10 gear the table turns a tenth of the motor: 100 motor turns, 3600 degree.
        Scenario{"GearReducer",
                 [](Inputs& s) {
                     MotorMotionRotary(s);
                     s.form.red1Type = 1;
                     s.form.red1In = "1"s;
                     s.form.red1Out = "10";
                     s.form.speed = "600";
                     s.form.accel = "62.83185307";
                     s.form.distance = "36000";
                 },
                 {{"IDC_R_ACCEL", "62.832"}, {"IDC_R_MAX_SPEED", "600.000"}},
                 {{"appDistance", 3600}, {"motorRevolutions", 100}, {"appSpeed", 60}}}),
    ScenarioName);

}  // namespace
}  // namespace torvex::testing_cases
