/*
 * Turns the typed figures of a mechanism form into inertias, torques, speeds and travels on the
 * mechanism's side of the reducers. Each family has a constant table of function pointers and
 * MechanismModelOf picks one, so callers run the same steps for a belt, a ball screw or a rotary
 * table. The functions keep no state and read the form's texts again on each call. A field can
 * change meaning with the family: mechField3 is the belt's mass, the screw's pitch or the rotary
 * load's inertia. Typed lengths are in mm and inertias leave in kg·cm², hence the factors 1000 and
 * 10000.
 */
#include "engine/Mechanisms.h"

#include <array>

#include "engine/NumberText.h"
#include "units/ListContents.h"

namespace torvex {
namespace {

// A text without a leading number reads as 0, so such a text in a divisor field yields an infinite
// or NaN result, not an error.
double Read(const std::string& text) {
    return ReadNumber(text);
}

double Diameter(const MechanismInput& in) {
    return Read(in.form.mechField5);
}
double Pitch(const MechanismInput& in) {
    return Read(in.form.mechField3);
}
double TableWeight(const MechanismInput& in) {
    return Read(in.form.loadWeight);
}

// A pulley or screw of diameter D bored to the motor shaft, given by inertia, weight or
// specific gravity (g/cm³, with its length).
double BoredCylinderInertia(const MechanismInput& in) {
    const double x = Read(in.form.mechField4);
    const double outer = Diameter(in);
    const double d = in.shaftDiameter;
    // The shaft diameter is already in m, so only the outer one is divided. The inertia is m(D² +
    // d²)/8: 0.2 kg at 40 mm without a bore gives 0.2 × 0.0016 × 0.125 × 10000 = 0.4 kg·cm².
    const double radii = (outer / 1000) * (outer / 1000) + d * d;
    switch (in.form.mechMassMode) {
        case kMassWeight:
            return x * radii * 0.125 * 10000;
        case kMassSpecificGravity: {
            const double half = outer * 0.5;
            // The factor 1000 from g/cm³ to kg/m³ cancels the one from mm to m in the length, so
            // neither appears.
            const double mass =
                x * kPi * (half * half / 1000000 - d * d * 0.25) * Read(in.form.mechField6);
            return mass * radii * 0.125 * 10000;
        }
        // In the remaining mode the field already holds the inertia in kg·cm², and the diameters
        // play no part.
        default:
            return x;
    }
}

// The friction force on a linear mechanism, N; a coefficient gives none when vertical.
double FrictionForce(const MechanismInput& in) {
    const double typed = Read(in.form.friction);
    if (in.form.frictionMode != kFrictionCoefficient) {
        return typed;
    }
    return in.vertical ? 0 : TableWeight(in) * kGravity * typed;
}

double Weight(const MechanismInput& in) {
    return TableWeight(in) * kGravity;
}

// A typed torque of the rotary table in N·m.
double TypedTorque(const MechanismInput& in, const std::string& text) {
    const double typed = Read(text);
    return in.units.torque == kTorqueKgfcm ? typed / kKgfcmPerNm : typed;
}

// Fills the slots a family has no use for, so a caller can call each entry without a null check.
double None(const MechanismInput&) {
    return 0;
}

// The application speed, acceleration and travel of the linear mechanisms, mm based.
double LinearSpeed(const MechanismInput& in) {
    return Read(in.form.speed);
}
double LinearAccel(const MechanismInput& in) {
    // The accel field holds a ramp time in this mode: 500 mm/s reached in 0.1 s gives 5000 mm/s².
    if (in.form.accelMode == kAccelerationTimeGiven) {
        return Read(in.form.speed) / Read(in.form.accel);
    }
    const double typed = Read(in.form.accel);
    return in.form.accelUnit != 0 ? typed * kMmPerG : typed;
}
double LinearTravel(const MechanismInput& in) {
    return Read(in.form.distance);
}
double Unchanged(const MechanismInput&, double value) {
    return value;
}

// --- belt (pulley of diameter D driving the table through its belt)

double BeltRadius(const MechanismInput& in) {
    return Diameter(in) * 0.5;
}

double BeltTableInertia(const MechanismInput& in) {
    const double d = Diameter(in) / 1000;
    return TableWeight(in) * (d * d) * 0.25 * 10000;
}
double BeltOwnInertia(const MechanismInput& in) {
    const double d = Diameter(in) / 1000;
    return Read(in.form.mechField3) * (d * d) * 0.25 * 10000;
}
double TwoPulleys(const MechanismInput& in) {
    return 2 * BoredCylinderInertia(in);
}
double BeltExternal(const MechanismInput& in) {
    return Read(in.form.extForce) * Diameter(in) / 2000;
}
double BeltFriction(const MechanismInput& in) {
    return Diameter(in) / 2000 * FrictionForce(in);
}
double BeltGravity(const MechanismInput& in) {
    return in.vertical ? Diameter(in) / 2000 * Weight(in) : 0;
}
double BeltTravel(const MechanismInput& in, double revolutions) {
    return Diameter(in) * (revolutions * kPi);
}
// Serves both speed and acceleration, since each is divided by the radius in mm.
double BeltAngular(const MechanismInput& in, double linear) {
    return linear / BeltRadius(in);
}
double BeltRevolutions(const MechanismInput& in, double travel) {
    return travel / (Diameter(in) * 0.5 * kTwoPi);
}

// Entries match MechanismModel by position and many share a signature, so two swapped entries
// still compile but give wrong figures.
constexpr MechanismModel kBelt{
    BeltTableInertia, BeltOwnInertia, TwoPulleys,      BeltExternal, BeltFriction,
    BeltGravity,      LinearSpeed,    LinearAccel,     LinearTravel, BeltTravel,
    BeltAngular,      BeltAngular,    BeltRevolutions, Unchanged,    Unchanged,
};

// --- ball screw (pitch P in mm per revolution, efficiency in %)

// A force on the nut as a torque on the screw.
double ScrewTorque(const MechanismInput& in, double force) {
    // One turn's work balances: torque × 2π × efficiency = force × pitch. A pitch of 10 mm, 100 N
    // and 90 % give 0.01 × 100 / 0.9 / 2π, about 0.177 N·m.
    return (Pitch(in) / 1000) * force / (Read(in.form.mechField7) / 100) / kTwoPi;
}

// The travel per radian acts as the lever arm, and the efficiency affects only torques. 10 kg at a
// pitch of 10 mm gives about 0.253 kg·cm².
double ScrewTableInertia(const MechanismInput& in) {
    const double lead = Pitch(in) / 1000 / kTwoPi;
    return TableWeight(in) * (lead * lead) * 10000;
}
double ScrewExternal(const MechanismInput& in) {
    return ScrewTorque(in, Read(in.form.extForce));
}
double ScrewFriction(const MechanismInput& in) {
    return ScrewTorque(in, FrictionForce(in));
}
double ScrewGravity(const MechanismInput& in) {
    return in.vertical ? ScrewTorque(in, Weight(in)) : 0;
}
double ScrewTravel(const MechanismInput& in, double revolutions) {
    return Pitch(in) * revolutions;
}
double ScrewAngular(const MechanismInput& in, double linear) {
    return linear / Pitch(in) * kTwoPi;
}
double ScrewRevolutions(const MechanismInput& in, double travel) {
    return travel / Pitch(in);
}

constexpr MechanismModel kBallScrew{
    ScrewTableInertia, None,         BoredCylinderInertia, ScrewExternal, ScrewFriction,
    ScrewGravity,      LinearSpeed,  LinearAccel,          LinearTravel,  ScrewTravel,
    ScrewAngular,      ScrewAngular, ScrewRevolutions,     Unchanged,     Unchanged,
};

// --- rotary table (speed in the display speed unit, angle in the display angle unit)

bool SpeedInRadS(const MechanismInput& in) {
    return in.units.speed == kSpeedRadS;
}

double RotaryLoadInertia(const MechanismInput& in) {
    return Read(in.form.mechField3);
}
double RotaryExternal(const MechanismInput& in) {
    return TypedTorque(in, in.form.extForce);
}
double RotaryFriction(const MechanismInput& in) {
    return TypedTorque(in, in.form.friction);
}
double RotarySpeed(const MechanismInput& in) {
    const double typed = Read(in.form.speed);
    return SpeedInRadS(in) ? typed : typed / 60 * kTwoPi;
}
// Dividing the converted speed keeps the result in rad/s² whatever the display unit; a typed
// acceleration is taken as rad/s² already.
double RotaryAccel(const MechanismInput& in) {
    if (in.form.accelMode == kAccelerationTimeGiven) {
        return RotarySpeed(in) / Read(in.form.accel);
    }
    return Read(in.form.accel);
}
double RotaryTravel(const MechanismInput& in) {
    const double typed = Read(in.form.distance);
    return in.units.angle == kAngleRad ? typed : typed / 360 * kTwoPi;
}
double RotaryTurn(const MechanismInput&, double revolutions) {
    return revolutions * kTwoPi;
}
double RotaryRevolutions(const MechanismInput&, double travel) {
    return travel / kTwoPi;
}
double RotaryShownSpeed(const MechanismInput& in, double speed) {
    return SpeedInRadS(in) ? speed : speed / kTwoPi * 60;
}
double RotaryShownTravel(const MechanismInput& in, double travel) {
    return in.units.angle == kAngleRad ? travel : travel / kTwoPi * 360;
}

// The drive shaft turns with the table, so angular speed and acceleration pass through Unchanged.
constexpr MechanismModel kRotary{
    RotaryLoadInertia,
    None,
    None,
    RotaryExternal,
    RotaryFriction,
    None,
    RotarySpeed,
    RotaryAccel,
    RotaryTravel,
    RotaryTurn,
    Unchanged,
    Unchanged,
    RotaryRevolutions,
    RotaryShownSpeed,
    RotaryShownTravel,
};

// The formulas of each family, in the order of MechanismFamily.
constexpr std::array<const MechanismModel*, kMechanismFamilyCount> kModels{&kBelt, &kBallScrew,
                                                                           &kRotary};

}  // namespace

// The reference is to a constant that lives as long as the program, so callers may keep it.
const MechanismModel& MechanismModelOf(std::optional<Mechanism> mechanism) {
    return mechanism ? *kModels[ColumnOf(FamilyOf(*mechanism))] : kBelt;
}

}  // namespace torvex
