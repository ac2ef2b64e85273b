#pragma once

namespace torvex {

// Display unit of rotational speeds: the names are shown in the unit labels and lists.
enum SpeedUnit : int { kSpeedMin = 0, kSpeedRpm = 1, kSpeedRadS = 2 };
// Display unit of torques.
enum TorqueUnit : int { kTorqueNm = 0, kTorqueKgfcm = 1 };
// Display unit of angles.
enum AngleUnit : int { kAngleDegree = 0, kAngleRad = 1 };

// The units the form shows and accepts, with the units it showed before the last change
// (a change converts the affected inputs from the previous unit to the current one).
struct DisplayUnits {
    int speed = kSpeedMin;
    int torque = kTorqueNm;
    int angle = kAngleDegree;
    int previousSpeed = kSpeedMin;
    int previousTorque = kTorqueNm;
    int previousAngle = kAngleDegree;
};

}  // namespace torvex
