#pragma once

#include <optional>

#include "engine/SizingCase.h"
#include "units/DisplayUnits.h"
#include "units/Mechanism.h"
#include "units/UnitConversion.h"

namespace torvex {

// kTwoPi and kKgfcmPerNm come with the unit conversions.
inline constexpr double kPi = 3.141592654;
inline constexpr double kGravity = 9.806;     // N per kg of weight
inline constexpr double kMmPerG = 9806.1992;  // mm/s² per G

// What the mechanism formulas read: the form, the motor's shaft diameter and the display units.
struct MechanismInput {
    const SizingCase& form;
    double shaftDiameter;  // m, the bore of a pulley or screw given by weight or density
    const DisplayUnits& units;
    bool vertical;
};

// The formulas of one kind of mechanism, each on the mechanism's side of the reducers. Linear
// mechanisms work in mm, mm/s and mm/s², the rotary table in rad, rad/s and rad/s².
struct MechanismModel {
    double (*tableInertia)(const MechanismInput&);        // kg·cm²
    double (*beltInertia)(const MechanismInput&);         // kg·cm²
    double (*pulleyScrewInertia)(const MechanismInput&);  // kg·cm², both pulleys or the screw
    double (*externalTorque)(const MechanismInput&);      // N·m
    double (*frictionTorque)(const MechanismInput&);      // N·m
    double (*gravityTorque)(const MechanismInput&);       // N·m
    double (*typedSpeed)(const MechanismInput&);          // the typed application speed
    double (*typedAccel)(const MechanismInput&);          // the typed application acceleration
    double (*typedTravel)(const MechanismInput&);         // the typed application travel
    double (*travelPerRevolutions)(const MechanismInput&, double revolutions);
    double (*angularAccel)(const MechanismInput&, double accel);  // rad/s² of the drive shaft
    double (*angularSpeed)(const MechanismInput&, double speed);  // rad/s of the drive shaft
    double (*revolutions)(const MechanismInput&, double travel);  // of the drive shaft
    double (*shownSpeed)(const MechanismInput&, double speed);    // in the application's unit
    double (*shownTravel)(const MechanismInput&, double travel);  // in the application's unit
};

// The formulas of a mechanism's family; without a mechanism, the belt formulas.
const MechanismModel& MechanismModelOf(std::optional<Mechanism> mechanism);

}  // namespace torvex
