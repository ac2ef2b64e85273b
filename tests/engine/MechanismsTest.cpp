#include <gtest/gtest.h>

#include "tests/engine/EngineCases.h"

namespace torvex::testing_cases {
namespace {

// Literals of one character are assigned as strings, not C strings: GCC 12 at -O3 warns
// falsely (-Wrestrict) on std::string::operator=(const char*) with a one-character literal.
using namespace std::string_literals;

// Ball screw of 10 mm pitch and 10 mm diameter at 100 % efficiency under a 10 kg table.
void BallScrew(Inputs& s, int mechanism = 2) {
    ChooseMechanism(s, mechanism);
    s.form.loadWeight = "10";
    s.form.mechField3 = "10";
    s.form.mechMassMode = 0;
    s.form.mechField4 = "0"s;
    s.form.mechField5 = "10";
    s.form.mechField7 = "100";
}

// Rotary table of 0.5 kg·cm², 60 min-1 reached in 0.5 s, one turn; the screw fields hold
// leftovers of another mechanism, which the table ignores.
void Rotary(Inputs& s) {
    ChooseMechanism(s, 4);
    s.form.mechField3 = "0.5";
    s.form.mechMassMode = 1;
    s.form.mechField4 = "5"s;
    s.form.loadWeight = "99";
    s.form.speed = "60";
    s.form.accelMode = 1;
    s.form.accel = "0.5";
    s.form.distance = "360";
}

INSTANTIATE_TEST_SUITE_P(
    BallScrewAndRotary, CalculateScenario,
    testing::Values(
        // 10 × (0.01 ÷ 2π)² × 10000 = 0.2533 kg·cm²; 100 N on 10 mm: 0.159 N·m.
        Scenario{"BallScrew",
                 [](Inputs& s) {
                     BallScrew(s);
                     s.form.extForce = "100";
                 },
                 {{"IDC_R_TABLE_INERTIA", "0.253"},
                  {"IDC_R_BELT_INERTIA", "0.000"},
                  {"IDC_R_PULLEY_SCREW_INERTIA", "0.000"},
                  {"IDC_R_EXT_TORQUE", "0.159"},
                  {"IDC_R_ACCEL", "628.319"},
                  {"IDC_R_MAX_SPEED", "600.000"},
                  {"IDC_R_GRAVITY_TORQUE", "0.000"}},
                 {{"motorRevolutions", 10}, {"appSpeed", 100}, {"appDistance", 100}}},
        Scenario{"BallScrewEfficiencyLosesTorque",
                 [](Inputs& s) {
                     BallScrew(s);
                     s.form.extForce = "100";
                     s.form.mechField7 = "50";
                 },
                 {{"IDC_R_EXT_TORQUE", "0.318"}}},
        Scenario{"BallScrewByWeight",
                 [](Inputs& s) {
                     BallScrew(s);
                     s.form.mechMassMode = 1;
                     s.form.mechField4 = "0.8";  // 0.8 × (0.01² + 0.005²) × 1250, one screw
                 },
                 {{"IDC_R_PULLEY_SCREW_INERTIA", "0.125"}}},
        // The same steel cylinder as the belt's pulley pair, counted once.
        Scenario{"BallScrewBySpecificGravity",
                 [](Inputs& s) {
                     BallScrew(s);
                     s.form.mechMassMode = 2;
                     s.form.mechField4 = "7.85";
                     s.form.mechField5 = "20";
                     s.form.mechField6 = "100";
                 },
                 {{"IDC_R_PULLEY_SCREW_INERTIA", "0.123"}}},
        // Vertical: a coefficient gives no friction; the table's weight works on the screw.
        Scenario{"VerticalBallScrewWithCoefficient",
                 [](Inputs& s) {
                     BallScrew(s, 3);
                     s.form.frictionMode = 1;
                     s.form.friction = "0.1";
                 },
                 {{"IDC_R_FRICTION_TORQUE", "0.000"}, {"IDC_R_GRAVITY_TORQUE", "0.156"}}},
        Scenario{"VerticalBallScrewWithForce",
                 [](Inputs& s) {
                     BallScrew(s, 3);
                     s.form.friction = "5"s;
                 },
                 {{"IDC_R_FRICTION_TORQUE", "0.008"}, {"IDC_R_GRAVITY_TORQUE", "0.156"}}},
        Scenario{"HorizontalBallScrewWithCoefficient",
                 [](Inputs& s) {
                     BallScrew(s);
                     s.form.frictionMode = 1;
                     s.form.friction = "0.1";
                 },
                 {{"IDC_R_FRICTION_TORQUE", "0.016"}, {"IDC_R_GRAVITY_TORQUE", "0.000"}}},
        // 60 min-1 in 0.5 s: 2π ÷ 0.5 = 12.566 rad/s²; one turn of 360 degree.
        Scenario{"RotaryTable",
                 Rotary,
                 {{"IDC_R_TABLE_INERTIA", "0.500"},
                  {"IDC_R_BELT_INERTIA", "0.000"},
                  {"IDC_R_PULLEY_SCREW_INERTIA", "0.000"},
                  {"IDC_R_ACCEL", "12.566"},
                  {"IDC_R_MAX_SPEED", "60.000"},
                  {"IDC_R_ACCEL_TIME", "0.500"},
                  {"IDC_R_GRAVITY_TORQUE", "0.000"}},
                 {{"motorRevolutions", 1}, {"appDistance", 360}, {"appSpeed", 60}}},
        Scenario{"RotarySpeedInRadPerSecond",
                 [](Inputs& s) {
                     Rotary(s);
                     s.units.speed = kSpeedRadS;
                     s.form.speed = "6.283185307";
                 },
                 {{"IDC_R_ACCEL", "12.566"}, {"IDC_R_MAX_SPEED", "6.283"}},
                 {{"appSpeed", 6.283185307}, {"motorRevolutions", 1}}},
        Scenario{"RotaryAngleInRadians",
                 [](Inputs& s) {
                     Rotary(s);
                     s.units.angle = kAngleRad;
                     s.form.distance = "6.283185307";
                 },
                 {{"IDC_R_MAX_SPEED", "60.000"}},
                 {{"motorRevolutions", 1}, {"appDistance", 6.283185307}}},
        Scenario{"RotaryAccelerationGiven",
                 [](Inputs& s) {
                     Rotary(s);
                     s.form.accelMode = 0;
                     s.form.accel = "20";
                     s.form.accelUnit = 0;
                 },
                 {{"IDC_R_ACCEL", "20.000"}}},
        // Torques typed in kgf·cm are N·m inside and shown back in kgf·cm.
        Scenario{"RotaryTorquesInKilogramForceCentimetres",
                 [](Inputs& s) {
                     Rotary(s);
                     s.units.torque = kTorqueKgfcm;
                     s.form.extForce = "10.2";
                     s.form.friction = "5.1";
                 },
                 {{"IDC_R_EXT_TORQUE", "10.200"}, {"IDC_R_FRICTION_TORQUE", "5.100"}}},
        Scenario{"RotaryTorquesInNewtonMetres",
                 [](Inputs& s) {
                     Rotary(s);
                     s.form.extForce = "1"s;
                     s.form.frictionMode = 1;  // the table always takes the typed torque
                     s.form.friction = "0.5";
                 },
                 {{"IDC_R_EXT_TORQUE", "1.000"}, {"IDC_R_FRICTION_TORQUE", "0.500"}}}),
    ScenarioName);

}  // namespace
}  // namespace torvex::testing_cases
