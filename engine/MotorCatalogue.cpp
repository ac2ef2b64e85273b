/*
 * Holds the motor table and answers three questions about it: which row a name means, which row a
 * selection index means, and what torque a row delivers at a given speed. MotorNamed yields the
 * same index that MotorRow takes, and the row found there is what AvailableTorque reads. The table
 * is constant, so there is no set-up step and returned references stay valid.
 */
#include "engine/MotorCatalogue.h"

#include <algorithm>
#include <cmath>

namespace torvex {
namespace {

// A curve that holds `value` at its first `count` points and 0 beyond.
constexpr std::array<double, kCurvePoints> Flat(double value, int count) {
    // The braces zero the whole curve first, which is what leaves the points past `count` at 0.
    std::array<double, kCurvePoints> curve{};
    for (int i = 0; i < count; ++i) {
        curve[i] = value;
    }
    return curve;
}

// A row's position is its selection index, so reordering rows changes what a stored index means.
// Each curve lists points up to the maximum speed, 3000 / 500 + 1 = 7 for the first row, and the
// rest are 0.
constexpr std::array<MotorSpec, kMotorCount> kRows{{
    {"KX10-S1",
     "0.008",
     0.039,
     0.0312,
     3000,
     0.005,
     50,
     std::nullopt,
     {0.039, 0.039, 0.039, 0.038, 0.033, 0.027, 0.022}},
    {"KX10-L1",
     "0.018",
     0.078,
     0.0624,
     3000,
     0.005,
     66,
     std::nullopt,
     {0.078, 0.078, 0.078, 0.078, 0.07, 0.054, 0.039}},
    {"KX10-S2",
     "0.038",
     0.118,
     0.0944,
     3000,
     0.005,
     60,
     std::nullopt,
     {0.118, 0.118, 0.118, 0.108, 0.09, 0.075, 0.063}},
    {"KX10-L2",
     "0.076",
     0.52,
     0.416,
     3000,
     0.005,
     110,
     std::nullopt,
     {0.52, 0.373, 0.196, 0.137, 0.108, 0.078, 0.049}},
    {"KX10-S3",
     "0.14",
     0.422,
     0.3376,
     3000,
     0.00625,
     176,
     std::nullopt,
     {0.422, 0.412, 0.382, 0.323, 0.245, 0.167, 0.137}},
    {"KX10-L3",
     "0.46",
     1.245,
     0.996,
     2000,
     0.00625,
     170,
     std::nullopt,
     {1.245, 0.764, 0.392, 0.216, 0.147}},
    {"KX20-A(100W)", "0.091", 0.57, 0.57 / 3, 8000, 0.008, 100, 0.0071, Flat(0.57, 17)},
    {"KX20-B(200W)",
     "0.18",
     1.15,
     1.15 / 3,
     8000,
     0.008,
     100,
     0.0073,
     {1.15, 1.15, 1.15, 1.15, 1.15, 1.15, 1.15, 1.15, 1.15, 1.15, 1.15, 1.15, 1.15, 1.063, 0.975,
      0.887, 0.8}},
    {"KX20-C(100W)", "0.09", 0.95, 0.95 / 3, 5000, 0.008, 100, 0.0036, Flat(0.95, 11)},
    {"KX20-D(200W)",
     "0.18",
     1.91,
     1.91 / 3,
     5000,
     0.008,
     100,
     0.0041,
     {1.91, 1.91, 1.91, 1.91, 1.91, 1.91, 1.91, 1.91, 1.7, 1.35, 1}},
    {"KX20-E(400W)",
     "0.34",
     3.82,
     3.82 / 3,
     5000,
     0.014,
     100,
     0.0041,
     {3.82, 3.82, 3.82, 3.82, 3.82, 3.82, 3.5, 2.95, 2.4, 1.825, 1.25}},
    {"KX30-S2",
     "0.036",
     0.32,
     0.25,
     5000,
     0.005,
     201,
     std::nullopt,
     {0.32, 0.32, 0.32, 0.305, 0.265, 0.235, 0.215, 0.195, 0.175, 0.155, 0.135}},
    {"KX30-L2",
     "0.074",
     0.65,
     0.42,
     5000,
     0.005,
     201,
     std::nullopt,
     {0.65, 0.58, 0.48, 0.37, 0.3, 0.25, 0.2, 0.18, 0.16, 0.14, 0.12}},
    {"KX30-S3",
     "0.1",
     0.45,
     0.36,
     5000,
     0.00635,
     201,
     std::nullopt,
     {0.45, 0.45, 0.45, 0.45, 0.43, 0.39, 0.35, 0.31, 0.27, 0.245, 0.22}},
    {"KX30-L3",
     "0.36",
     1.5,
     1.2,
     5000,
     0.00635,
     201,
     std::nullopt,
     {1.5, 1.43, 0.94, 0.7, 0.53, 0.42, 0.35, 0.3, 0.26, 0.235, 0.21}},
}};

constexpr MotorSpec kMissingRow{};

// Points outside the table count as 0, so the point after the last may be asked for.
constexpr double CurvePoint(const MotorSpec& row, int i) {
    return i >= 0 && i < kCurvePoints ? row.torqueCurve[i] : 0;
}

}  // namespace

const std::array<MotorSpec, kMotorCount>& MotorCatalogue() {
    return kRows;
}

std::optional<int> MotorNamed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    // Folds ASCII letters only, so matching does not depend on the locale: " kx10-s1 " finds row
    // 0.
    const auto upper = [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    };
    for (int row = 0; row < kMotorCount; ++row) {
        const std::string_view model = kRows[static_cast<std::size_t>(row)].model;
        if (std::ranges::equal(model, text, {}, upper, upper)) {
            return row;
        }
    }
    return std::nullopt;
}

const MotorSpec& MotorRow(int selection) {
    return selection >= 0 && selection < kMotorCount ? kRows[selection] : kMissingRow;
}

double AvailableTorque(const MotorSpec& row, double speedMin) {
    // Also false for NaN, which must never reach the integer conversion below.
    if (!(speedMin >= 0 && speedMin < kCurveStepMin * kCurvePoints)) {
        return 0;
    }
    const int i = static_cast<int>(speedMin / kCurveStepMin);
    const double here = CurvePoint(row, i);
    // From the maximum speed on, interpolating would slope towards the zero fill. The first row
    // therefore holds 0.022 from 3000 up to 3500 min-1, then drops to 0.
    if (speedMin >= row.maxSpeed) {
        return here;
    }
    // The first row at 1750 min-1 has i = 3: 0.038 + 250 × (0.033 - 0.038) / 500 = 0.0355 N·m.
    return here + (speedMin - kCurveStepMin * i) * (CurvePoint(row, i + 1) - here) / kCurveStepMin;
}

}  // namespace torvex
