#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string_view>

#include "engine/MotorCatalogue.h"

namespace torvex {
namespace {

TEST(MotorCatalogue, ListsTheModelsInTheOrderOfTheModelList) {
    constexpr std::string_view kModels[kMotorCount] = {
        "KX10-S1",      "KX10-L1",      "KX10-S2",      "KX10-L2",      "KX10-S3",
        "KX10-L3",      "KX20-A(100W)", "KX20-B(200W)", "KX20-C(100W)", "KX20-D(200W)",
        "KX20-E(400W)", "KX30-S2",      "KX30-L2",      "KX30-S3",      "KX30-L3"};
    for (int i = 0; i < kMotorCount; ++i) {
        EXPECT_EQ(MotorRow(i).model, kModels[i]);
        EXPECT_EQ(&MotorRow(i), &MotorCatalogue()[i]);
    }
}

// Every curve starts at the maximum torque and has a point for each 500 min-1 up to the
// maximum speed, none beyond; only the KX20 rows carry a time constant and a rated torque of
// a third of the maximum.
TEST(MotorCatalogue, RowsAreConsistent) {
    for (const MotorSpec& row : MotorCatalogue()) {
        SCOPED_TRACE(row.model);
        EXPECT_EQ(row.torqueCurve[0], row.maxTorque);
        const int points = static_cast<int>(row.maxSpeed / 500) + 1;
        for (int i = 0; i < kCurvePoints; ++i) {
            EXPECT_EQ(row.torqueCurve[i] != 0, i < points) << "point " << i;
        }
        const bool kx20 = row.model.starts_with("KX20");
        EXPECT_EQ(row.torqueTimeConstant.has_value(), kx20);
        if (kx20) {
            EXPECT_EQ(row.ratedTorque, row.maxTorque / 3);
        }
    }
    EXPECT_EQ(MotorRow(6).ratedTorque, 0.18999999999999997);
}

TEST(MotorCatalogue, SpotValuesOfTheTable) {
    EXPECT_EQ(MotorRow(0).rotorInertiaText, "0.008");
    EXPECT_EQ(MotorRow(4).shaftDiameter, 0.00625);
    EXPECT_EQ(MotorRow(13).shaftDiameter, 0.00635);
    EXPECT_EQ(MotorRow(10).shaftDiameter, 0.014);
    EXPECT_EQ(MotorRow(5).queryFullScale, 170);
    EXPECT_EQ(MotorRow(9).torqueTimeConstant, 0.0041);
    EXPECT_EQ(MotorRow(14).ratedTorque, 1.2);
    EXPECT_EQ(MotorRow(7).torqueCurve[16], 0.8);
}

class MissingRowTest : public testing::TestWithParam<int> {};

TEST_P(MissingRowTest, GivesTheValuesOfAMissingRow) {
    const MotorSpec& row = MotorRow(GetParam());
    EXPECT_TRUE(row.rotorInertiaText.empty());
    EXPECT_EQ(row.maxTorque, 0);
    EXPECT_EQ(row.ratedTorque, 0);
    EXPECT_EQ(row.maxSpeed, 0);
    EXPECT_EQ(row.shaftDiameter, 0);
    EXPECT_EQ(row.queryFullScale, 100);
    EXPECT_FALSE(row.torqueTimeConstant.has_value());
    EXPECT_EQ(AvailableTorque(row, 0), 0);
    EXPECT_EQ(AvailableTorque(row, 1000), 0);
}

INSTANTIATE_TEST_SUITE_P(OutsideTheList, MissingRowTest, testing::Values(-1, 15, -1000, 1000));

struct TorqueCase {
    int row;
    double speed;
    double expected;
};

void PrintTo(const TorqueCase& c, std::ostream* os) {
    *os << "row " << c.row << " at " << c.speed;
}

class AvailableTorqueTest : public testing::TestWithParam<TorqueCase> {};

TEST_P(AvailableTorqueTest, InterpolatesTheCurve) {
    const TorqueCase& c = GetParam();
    EXPECT_DOUBLE_EQ(AvailableTorque(MotorRow(c.row), c.speed), c.expected)
        << MotorRow(c.row).model << " at " << c.speed;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Speeds, AvailableTorqueTest,
    testing::Values(TorqueCase{0, 0, 0.039},      // first point
                    TorqueCase{0, 1500, 0.038},   // grid point: no interpolation term
                    TorqueCase{0, 1750, 0.0355},  // half way to the next point
                    TorqueCase{0, 95.492965857866594, 0.039},
                    TorqueCase{5, 2000, 0.147},   // at the maximum speed
                    TorqueCase{5, 2400, 0.147},   // flat up to max + 500
                    TorqueCase{5, 2500, 0},       // beyond the curve
                    TorqueCase{5, 8499, 0},       // last speed with a point index
                    TorqueCase{7, 6250, 1.1065},  // between 1.15 and 1.063
                    TorqueCase{7, 8000, 0.8},     // last point of a full curve
                    TorqueCase{7, 8400, 0.8},     // at or above max: no interpolation
                    TorqueCase{10, 2750, 3.82 + 250 * (3.5 - 3.82) / 500},
                    TorqueCase{6, 8500, 0},  // index 17 is off the curve
                    TorqueCase{6, 1e12, 0},  // far off, no integer overflow
                    TorqueCase{6, -1, 0},    // negative speeds are off the curve
                    TorqueCase{6, -600, 0},  //
                    TorqueCase{6, kNaN, 0},  //
                    TorqueCase{6, kInf, 0},  //
                    TorqueCase{6, -kInf, 0}));

TEST(AvailableTorque, KX20AHoldsItsTorqueOverTheWholeRange) {
    for (double speed = 0; speed <= 8000; speed += 125) {
        EXPECT_EQ(AvailableTorque(MotorRow(6), speed), 0.57) << speed;
    }
}

}  // namespace
}  // namespace torvex
