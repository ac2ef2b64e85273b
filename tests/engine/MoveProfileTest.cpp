#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/MoveProfile.h"

namespace torvex {
namespace {

struct MoveCase {
    const char* name;
    double speed, accel, travel, decelPercent;
    MoveTimes expected;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class PlanMoveTest : public testing::TestWithParam<MoveCase> {};

TEST_P(PlanMoveTest, GivesTheTimesOfTheMove) {
    const MoveCase& c = GetParam();
    const MoveTimes move = PlanMove(c.speed, c.accel, c.travel, c.decelPercent);
    constexpr double kTolerance = 1e-12;
    EXPECT_NEAR(move.accelTime, c.expected.accelTime, kTolerance);
    EXPECT_NEAR(move.constTime, c.expected.constTime, kTolerance);
    EXPECT_NEAR(move.decelTime, c.expected.decelTime, kTolerance);
    EXPECT_NEAR(move.totalTime, c.expected.totalTime, kTolerance);
    EXPECT_NEAR(move.topSpeed, c.expected.topSpeed, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, PlanMoveTest,
    testing::Values(MoveCase{"Trapezoid", 100, 1000, 100, 100, {0.1, 0.9, 0.1, 1.1, 100}},
                    // Half the deceleration: twice the deceleration time and distance.
                    MoveCase{"HalfDeceleration", 100, 1000, 100, 50, {0.1, 0.85, 0.2, 1.15, 100}},
                    // Too short to reach 100 mm/s: the ramps split the travel evenly.
                    MoveCase{"Triangle",
                             100,
                             1000,
                             5,
                             100,
                             {std::sqrt(0.005), 0, std::sqrt(0.005), 2 * std::sqrt(0.005),
                              1000 * std::sqrt(0.005)}},
                    // The ramps split 1 : 2 when the deceleration is half the acceleration.
                    MoveCase{"TriangleHalfDeceleration",
                             100,
                             1000,
                             3,
                             50,
                             {std::sqrt(0.002), 0, std::sqrt(0.008),
                              std::sqrt(0.002) + std::sqrt(0.008), 1000 * std::sqrt(0.002)}},
                    // Exactly the two ramps: the triangular branch gives the trapezoid's times.
                    MoveCase{"TravelEqualsRamps", 100, 1000, 10, 100, {0.1, 0, 0.1, 0.2, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

// Zero divisors are not guarded: the times become infinite or NaN, and nothing crashes.
TEST(PlanMove, ZeroDivisorsGiveNonFiniteTimes) {
    const MoveTimes noAccel = PlanMove(100, 0, 100, 100);
    EXPECT_TRUE(std::isinf(noAccel.accelTime));
    EXPECT_TRUE(std::isnan(noAccel.totalTime));
    const MoveTimes noDecel = PlanMove(100, 1000, 100, 0);
    EXPECT_TRUE(std::isinf(noDecel.decelTime));
    EXPECT_FALSE(std::isfinite(noDecel.totalTime));
    const MoveTimes noTravel = PlanMove(100, 1000, 0, 100);
    EXPECT_EQ(noTravel.accelTime, 0);
    EXPECT_TRUE(std::isnan(noTravel.constTime));
}

}  // namespace
}  // namespace torvex
