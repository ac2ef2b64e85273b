#pragma once

#include <string>

namespace torvex {

// Every input of one sizing problem as the form holds it: the text of each input edit exactly
// as typed (UTF-8) and the selected index of each input list (-1 for none). kCaseInputs
// (engine/CaseInputs.h) says what each member is; a new case holds the defaults it gives.
struct SizingCase {
    SizingCase();

    int motorModel;

    int red1Type;
    std::string red1In;
    std::string red1Out;
    int red1MassMode;
    std::string red1InMass;
    std::string red1OutMass;
    std::string red1InPcd;
    std::string red1OutPcd;
    std::string red1BeltWeight;
    std::string red1Efficiency;

    int red2Type;
    std::string red2In;
    std::string red2Out;
    int red2MassMode;
    std::string red2InMass;
    std::string red2OutMass;
    std::string red2InPcd;
    std::string red2OutPcd;
    std::string red2BeltWeight;
    std::string red2Efficiency;

    int mechanism;
    std::string loadWeight;
    int frictionMode;
    std::string friction;
    std::string mechField3;
    int mechMassMode;
    std::string mechField4;
    std::string mechField5;
    std::string mechField6;
    std::string mechField7;

    int motionBasis;
    std::string extForce;
    std::string speed;
    int speedUnit;
    int accelMode;
    std::string accel;
    int accelUnit;
    std::string decelRatio;
    std::string distance;
    int distanceUnit;
    int direction;

    std::string resolution;
    std::string ppsUnit;
    int speedGraphUnit;
    int torqueGraphUnit;

    bool operator==(const SizingCase&) const = default;
};

}  // namespace torvex
