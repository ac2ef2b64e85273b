#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/CalculationInputs.h"
#include "tests/engine/WorkedCase.h"
#include "units/ListContents.h"

// Cases that reach every verdict and every road through the pipeline, for the tests that
// compare a verdict computed without texts with a full Calculate.
namespace torvex::testing_cases {

using namespace std::string_literals;

struct NamedInputs {
    const char* name;
    CalculationInputs inputs;
};

inline void PrintTo(const NamedInputs& named, std::ostream* out) {
    *out << named.name;
}

// KX20-A on a belt: usable as it stands; four times the load or the acceleration fails it,
// and the torque check passes through its caution band on the way.
inline CalculationInputs UsableBeltCase() {
    SizingCase form = WorkedBaseCase();
    form.motorModel = 6;
    form.loadWeight = "0.5";
    form.accel = "40000";
    form.speed = "1000";
    return {form, Mechanism::BeltHorizontal, {}};
}

// KX20-D, gear then pulley reducer by weight, vertical ball screw given by density, motor
// motion in pulses: the longest road through the pipeline.
inline SizingCase TwoReducerBallScrew() {
    SizingCase form = WorkedBaseCase();
    form.motorModel = 9;
    form.red1Type = 1;
    form.red1In = "1"s;
    form.red1Out = "3"s;
    form.red1MassMode = 1;
    form.red1InMass = "0.05";
    form.red1OutMass = "0.2";
    form.red1InPcd = "20";
    form.red1OutPcd = "60";
    form.red2Type = 2;
    form.red2In = "20";
    form.red2Out = "40";
    form.red2MassMode = 1;
    form.red2InMass = "0.03";
    form.red2OutMass = "0.1";
    form.red2BeltWeight = "0.02";
    form.mechanism = IndexOf(Mechanism::BallScrewVertical);
    form.loadWeight = "5"s;
    form.frictionMode = 1;
    form.friction = "0.05";
    form.mechField3 = "10";
    form.mechMassMode = 2;
    form.mechField4 = "7.85";
    form.mechField5 = "12";
    form.mechField6 = "300";
    form.extForce = "20";
    form.motionBasis = kMotorMotion;
    form.speed = "20000";
    form.speedUnit = 1;
    form.accelMode = 0;
    form.accel = "100";
    form.accelUnit = 1;
    form.distance = "50000";
    form.distanceUnit = 1;
    form.resolution = "1000";
    return form;
}

// The longest road with an acceleration time, torque in kgf·cm.
inline CalculationInputs VerticalScrewMotorMotionCase() {
    SizingCase form = TwoReducerBallScrew();
    form.accelMode = 1;
    form.accel = "0.05";
    form.accelUnit = 0;
    DisplayUnits units;
    units.torque = kTorqueKgfcm;
    return {form, Mechanism::BallScrewVertical, units};
}

// A rotary table in rad/s with a triangular move.
inline CalculationInputs RotaryTriangularCase() {
    SizingCase form = WorkedBaseCase();
    form.motorModel = 12;
    form.mechanism = IndexOf(Mechanism::RotaryTable);
    form.mechField3 = "2"s;
    form.extForce = "0.1";
    form.friction = "0.05";
    form.speed = "30";
    form.accel = "100";
    form.distance = "0.5";
    DisplayUnits units;
    units.speed = kSpeedRadS;
    units.angle = kAngleRad;
    return {form, Mechanism::RotaryTable, units};
}

// Every case above, and the usable belt case broken in the ways the verdict must catch.
inline std::vector<NamedInputs> VerdictCases() {
    CalculationInputs unusableInput = UsableBeltCase();
    unusableInput.form.mechField5 = "-20";
    CalculationInputs zeroAccel = UsableBeltCase();
    zeroAccel.form.accel = "0"s;
    CalculationInputs noMechanism = UsableBeltCase();
    noMechanism.currentMechanism = std::nullopt;
    CalculationInputs kgfcm = UsableBeltCase();
    kgfcm.units.torque = kTorqueKgfcm;
    return {
        {"WorkedBaseCase", {WorkedBaseCase(), Mechanism::BeltHorizontal, {}}},
        {"UsableBelt", UsableBeltCase()},
        {"UsableBeltInKgfcm", kgfcm},
        {"VerticalScrewMotorMotion", VerticalScrewMotorMotionCase()},
        {"RotaryTriangular", RotaryTriangularCase()},
        {"NegativePulleyDiameter", unusableInput},
        {"ZeroAcceleration", zeroAccel},
        {"NoMechanismShown", noMechanism},
    };
}

}  // namespace torvex::testing_cases
