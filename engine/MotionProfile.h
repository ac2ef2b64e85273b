#pragma once

#include <array>
#include <string_view>

namespace torvex {

// s; the time constant of the simulated torque for a motor row that carries none of its own.
inline constexpr double kDefaultTorqueTimeConstant = 0.005;

// What Calculate publishes for the motion simulation; the torque graph adds its two full scales.
// Every field keeps its value until the next calculation (or torque drawing).
struct MotionProfile {
    double ratedTorque = 0;
    double maxTorque = 0;
    double torqueTimeConstant = kDefaultTorqueTimeConstant;
    double motorAccel = 0;
    double accelTime = 0;
    double constTime = 0;
    double decelTime = 0;
    double totalTime = 0;
    double appSpeed = 0;
    double appDistance = 0;
    double motorSpeedRadS = 0;
    double motorSpeedMin = 0;
    double motorRevolutions = 0;
    double torqueQueryFactor = 0;
    double verticalMechanism = 0;
    double torqueFullScale = 0;
    double torqueFullScaleQuery = 0;
};

struct ProfileField {
    std::string_view name;
    double MotionProfile::*value;
};

inline constexpr std::array<ProfileField, 17> kProfileFields{{
    {"ratedTorque", &MotionProfile::ratedTorque},
    {"maxTorque", &MotionProfile::maxTorque},
    {"torqueTimeConstant", &MotionProfile::torqueTimeConstant},
    {"motorAccel", &MotionProfile::motorAccel},
    {"accelTime", &MotionProfile::accelTime},
    {"constTime", &MotionProfile::constTime},
    {"decelTime", &MotionProfile::decelTime},
    {"totalTime", &MotionProfile::totalTime},
    {"appSpeed", &MotionProfile::appSpeed},
    {"appDistance", &MotionProfile::appDistance},
    {"motorSpeedRadS", &MotionProfile::motorSpeedRadS},
    {"motorSpeedMin", &MotionProfile::motorSpeedMin},
    {"motorRevolutions", &MotionProfile::motorRevolutions},
    {"torqueQueryFactor", &MotionProfile::torqueQueryFactor},
    {"verticalMechanism", &MotionProfile::verticalMechanism},
    {"torqueFullScale", &MotionProfile::torqueFullScale},
    {"torqueFullScaleQuery", &MotionProfile::torqueFullScaleQuery},
}};

// Bits of the last judgement, read by the colour handler.
namespace VerdictFlags {
inline constexpr unsigned InertiaNG = 0x01;
inline constexpr unsigned TorqueNG = 0x02;
inline constexpr unsigned SpeedNG = 0x04;
inline constexpr unsigned VerdictNG = 0x08;
inline constexpr unsigned TorqueCaution = 0x10;
inline constexpr unsigned VerdictCaution = 0x20;
}  // namespace VerdictFlags

}  // namespace torvex
