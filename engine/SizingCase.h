#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace torvex {

// Every input of one sizing problem as the form holds it: the text of each input edit exactly
// as typed (UTF-8) and the selected index of each input list (-1 for none).
struct SizingCase {
    int motorModel = -1;

    int red1Type = 0;
    std::string red1In;
    std::string red1Out;
    int red1MassMode = 0;
    std::string red1InMass;
    std::string red1OutMass;
    std::string red1InPcd;
    std::string red1OutPcd;
    std::string red1BeltWeight;
    std::string red1Efficiency = "90";

    int red2Type = 0;
    std::string red2In;
    std::string red2Out;
    int red2MassMode = 0;
    std::string red2InMass;
    std::string red2OutMass;
    std::string red2InPcd;
    std::string red2OutPcd;
    std::string red2BeltWeight;
    std::string red2Efficiency = "90";

    int mechanism = -1;
    std::string loadWeight;
    int frictionMode = 0;
    std::string friction;
    std::string mechField3;
    int mechMassMode = -1;
    std::string mechField4;
    std::string mechField5;
    std::string mechField6;
    std::string mechField7 = "90";

    int motionBasis = 0;
    std::string extForce;
    std::string speed;
    int speedUnit = -1;
    int accelMode = 0;
    std::string accel;
    int accelUnit = -1;
    std::string decelRatio = "100";
    std::string distance;
    int distanceUnit = -1;
    int direction = 0;

    std::string resolution = "1000";
    std::string ppsUnit = "100";
    int speedGraphUnit = 0;
    int torqueGraphUnit = 0;

    bool operator==(const SizingCase&) const = default;
};

// One input field of the case: its control and where it lives in SizingCase. Exactly one of
// `selection` and `text` is set.
struct CaseField {
    std::string_view control;
    int SizingCase::*selection;
    std::string SizingCase::*text;
};

constexpr CaseField Sel(std::string_view control, int SizingCase::*member) {
    return {control, member, nullptr};
}
constexpr CaseField Txt(std::string_view control, std::string SizingCase::*member) {
    return {control, nullptr, member};
}

// The 46 inputs in the order of the case file (fields 0-45).
inline constexpr std::array<CaseField, 46> kCaseFields{{
    Sel("IDC_MOTOR_MODEL", &SizingCase::motorModel),
    Sel("IDC_RED1_TYPE", &SizingCase::red1Type),
    Txt("IDC_RED1_IN", &SizingCase::red1In),
    Txt("IDC_RED1_OUT", &SizingCase::red1Out),
    Sel("IDC_RED1_MASS_MODE", &SizingCase::red1MassMode),
    Txt("IDC_RED1_IN_MASS", &SizingCase::red1InMass),
    Txt("IDC_RED1_OUT_MASS", &SizingCase::red1OutMass),
    Txt("IDC_RED1_IN_PCD", &SizingCase::red1InPcd),
    Txt("IDC_RED1_OUT_PCD", &SizingCase::red1OutPcd),
    Txt("IDC_RED1_BELT_WEIGHT", &SizingCase::red1BeltWeight),
    Txt("IDC_RED1_EFFICIENCY", &SizingCase::red1Efficiency),
    Sel("IDC_RED2_TYPE", &SizingCase::red2Type),
    Txt("IDC_RED2_IN", &SizingCase::red2In),
    Txt("IDC_RED2_OUT", &SizingCase::red2Out),
    Sel("IDC_RED2_MASS_MODE", &SizingCase::red2MassMode),
    Txt("IDC_RED2_IN_MASS", &SizingCase::red2InMass),
    Txt("IDC_RED2_OUT_MASS", &SizingCase::red2OutMass),
    Txt("IDC_RED2_IN_PCD", &SizingCase::red2InPcd),
    Txt("IDC_RED2_OUT_PCD", &SizingCase::red2OutPcd),
    Txt("IDC_RED2_BELT_WEIGHT", &SizingCase::red2BeltWeight),
    Txt("IDC_RED2_EFFICIENCY", &SizingCase::red2Efficiency),
    Sel("IDC_MECHANISM", &SizingCase::mechanism),
    Txt("IDC_LOAD_WEIGHT", &SizingCase::loadWeight),
    Sel("IDC_FRICTION_MODE", &SizingCase::frictionMode),
    Txt("IDC_FRICTION", &SizingCase::friction),
    Txt("IDC_MECH_FIELD3", &SizingCase::mechField3),
    Sel("IDC_MECH_MASS_MODE", &SizingCase::mechMassMode),
    Txt("IDC_MECH_FIELD4", &SizingCase::mechField4),
    Txt("IDC_MECH_FIELD5", &SizingCase::mechField5),
    Txt("IDC_MECH_FIELD6", &SizingCase::mechField6),
    Txt("IDC_MECH_FIELD7", &SizingCase::mechField7),
    Sel("IDC_MOTION_BASIS", &SizingCase::motionBasis),
    Txt("IDC_EXT_FORCE", &SizingCase::extForce),
    Txt("IDC_SPEED", &SizingCase::speed),
    Sel("IDC_SPEED_UNIT", &SizingCase::speedUnit),
    Sel("IDC_ACCEL_MODE", &SizingCase::accelMode),
    Txt("IDC_ACCEL", &SizingCase::accel),
    Sel("IDC_ACCEL_UNIT", &SizingCase::accelUnit),
    Txt("IDC_DECEL_RATIO", &SizingCase::decelRatio),
    Txt("IDC_DISTANCE", &SizingCase::distance),
    Sel("IDC_DISTANCE_UNIT", &SizingCase::distanceUnit),
    Sel("IDC_DIRECTION", &SizingCase::direction),
    Txt("IDC_RESOLUTION", &SizingCase::resolution),
    Txt("IDC_PPS_UNIT", &SizingCase::ppsUnit),
    Sel("IDC_SPEED_GRAPH_UNIT", &SizingCase::speedGraphUnit),
    Sel("IDC_TORQUE_GRAPH_UNIT", &SizingCase::torqueGraphUnit),
}};

// The case file field (0-45) of the input `control`. Evaluated while compiling, so a name that
// is not among kCaseFields stops the build.
consteval int CaseFieldOf(std::string_view control) {
    for (std::size_t i = 0; i < kCaseFields.size(); ++i) {
        if (kCaseFields[i].control == control) {
            return static_cast<int>(i);
        }
    }
    throw "no case file field stores this control";
}

}  // namespace torvex
