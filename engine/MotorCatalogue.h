#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace torvex {

inline constexpr int kCurvePoints = 17;
inline constexpr double kCurveStepMin = 500;  // min-1 between two points of a speed-torque curve

// One row of the compiled-in motor catalogue.
struct MotorSpec {
    std::string_view model;
    std::string_view rotorInertiaText;               // kg·cm², the exact text the results show
    double maxTorque = 0;                            // N·m, the first point of the curve
    double ratedTorque = 0;                          // N·m
    double maxSpeed = 0;                             // min-1
    double shaftDiameter = 0;                        // m
    double queryFullScale = 100;                     // query units reported at maxTorque
    std::optional<double> torqueTimeConstant;        // s, only rows that carry one
    std::array<double, kCurvePoints> torqueCurve{};  // N·m at 0, 500, ..., 8000 min-1
};

inline constexpr int kMotorCount = 15;

// The catalogue row of a motor-model selection; an index outside 0-14 gives the missing row
// (empty inertia text, zero torques, speed and shaft, query full scale 100).
const MotorSpec& MotorRow(int selection);

// All fifteen rows in the order of the motor-model list.
const std::array<MotorSpec, kMotorCount>& MotorCatalogue();

// The row of the motor whose whole model name `text` is, letter case and surrounding spaces
// aside; nullopt for any other text.
std::optional<int> MotorNamed(std::string_view text);

// The torque in N·m the motor delivers at `speedMin` min-1: linear between the curve points
// below the maximum speed, the point itself at or above it. Speeds off the curve (negative,
// 8500 min-1 and above, NaN) deliver 0.
double AvailableTorque(const MotorSpec& row, double speedMin);

}  // namespace torvex
