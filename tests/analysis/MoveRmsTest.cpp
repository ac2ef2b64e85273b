/*
 * Checks the root mean square torque of a move and the rest it needs to stay within a motor's
 * rating, both computed exactly from three constant torque levels and their times. MoveRmsTorque
 * covers the move alone, CycleRmsTorque adds a rest at the holding torque, and RequiredDwell finds
 * the rest that brings the cycle down to the rated torque. The tests use CycleRmsTorque to confirm
 * what RequiredDwell returns, and the sampled curve of the torque graph to show where sampling and
 * the exact value part.
 */
#include "analysis/MoveRms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "engine/MotionProfile.h"
#include "simulation/GraphGeometry.h"
#include "simulation/TorqueCurve.h"

namespace torvex {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// 3, 1 and -1 N·m for 1, 2 and 1 s: Σ T²·t = 9 + 2 + 1 = 12 N²m²s over 4 s, RMS √3.
constexpr PhaseTorques kThreeLevels{3, 1, -1, 1, 2, 1, 0};

struct RmsCase {
    const char* name;
    // Written as the torques of the three phases, then their three times, then the holding torque.
    PhaseTorques move;
    double rms;
};

void PrintTo(const RmsCase& c, std::ostream* os) {
    *os << c.name;
}

// The triangular move, for instance, gives 4 · 0.5 + 4 · 0.5 = 4 N²m²s over 1 s, so an RMS of 2.
const RmsCase kRmsCases[] = {
    {"ThreeLevels", kThreeLevels, std::sqrt(3.0)},
    {"TriangularMoveWithoutConstantPhase", {2, 0, -2, 0.5, 0, 0.5, 0}, 2},
    {"SignOfATorqueDoesNotMatter", {-3, -1, 1, 1, 2, 1, 0}, std::sqrt(3.0)},
    // Shorter than one sample of a 1 s curve of 1000 points: 4 · 0.0004 / 1.0004.
    {"PhasesShorterThanOneSample", {2, 0, -2, 0.0002, 1, 0.0002, 0}, std::sqrt(0.0016 / 1.0004)},
    {"HoldingTorqueIsNotPartOfTheMove", {3, 1, -1, 1, 2, 1, 5}, std::sqrt(3.0)},
};

class MoveRms : public testing::TestWithParam<RmsCase> {};

TEST_P(MoveRms, IsTheRootMeanSquareOfTheThreeStepLevels) {
    const auto rms = MoveRmsTorque(GetParam().move);
    ASSERT_TRUE(rms);
    EXPECT_NEAR(*rms, GetParam().rms, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveRms, testing::ValuesIn(kRmsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoveRms, HasNoValueForAMoveWithoutTimeOrWithNonFiniteNumbers) {
    // With no time at all the mean would be 0 divided by 0.
    EXPECT_FALSE(MoveRmsTorque({1, 1, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(MoveRmsTorque({kNaN, 1, 1, 1, 1, 1, 0}));
    EXPECT_FALSE(MoveRmsTorque({1, 1, 1, kInf, 1, 1, 0}));
}

// The sampled curve of the torque graph takes its first sample at the start of the move, where
// the torque is still 0, its second after the short acceleration and its last before the short
// deceleration: the load factor it gives sees neither torque, which the exact RMS counts.
TEST(MoveRms, CountsPhasesThatTheSampledTorqueCurveMisses) {
    const PhaseTorques move{2, 0, -2, 0.0002, 1, 0.0002, 0};
    MotionProfile profile;
    profile.accelTime = move.accelTime;
    profile.constTime = move.constTime;
    profile.decelTime = move.decelTime;
    // The acceleration torque serves as full scale too; the load factor below is given the same
    // scale as the curve.
    const TorqueLevels levels{move.accel, move.constant, move.decel, move.accel};
    const GraphGeometry g = MakeGraphGeometry(297, 164);
    const double rated = 0.1;
    const TorqueCurve curve = ComputeTorqueCurve(g, levels, profile);
    // The load factor is a percentage of the rated torque, so dividing by 100 and multiplying by
    // the rating gives N·m again.
    const double sampledRms =
        LoadFactor(curve.sumOfSquares, g.height, rated, 1, levels.fullScale) / 100 * rated;
    EXPECT_NEAR(*MoveRmsTorque(move), std::sqrt(4 * 0.0004 / 1.0004), 1e-12);
    // Exactly 0, as every sample falls where the torque is 0, while the exact value is about 0.04
    // N·m.
    EXPECT_EQ(sampledRms, 0);
}

// The seconds count only for DwellNeed::Rest; every other need expects 0.
struct DwellCase {
    const char* name;
    PhaseTorques move;
    double rated;
    DwellNeed need;
    double seconds;
};

void PrintTo(const DwellCase& c, std::ostream* os) {
    *os << c.name;
}

// Works on a copy, so kThreeLevels can be reused with any holding torque.
PhaseTorques Holding(PhaseTorques move, double holding) {
    move.holding = holding;
    return move;
}

// kThreeLevels against 1 N·m rated: 12 − 1² · 4 = 8 N²m²s too much, worked off at
// 1² − Th² per second of rest.
const DwellCase kDwellCases[] = {
    {"WithinRatingNeedsNoRest", kThreeLevels, 2, DwellNeed::None, 0},
    {"ExactlyAtRatingNeedsNoRest", {1, -1, 1, 1, 2, 1, 0}, 1, DwellNeed::None, 0},
    {"HorizontalRestsAtZeroTorque", kThreeLevels, 1, DwellNeed::Rest, 8},
    {"VerticalHoldsItsLoadAtRest", Holding(kThreeLevels, 0.5), 1, DwellNeed::Rest, 8 / 0.75},
    {"HoldingAboveRatingIsImpossible", Holding(kThreeLevels, 1.2), 1, DwellNeed::Impossible, 0},
    {"HoldingAtRatingIsImpossible", Holding(kThreeLevels, 1), 1, DwellNeed::Impossible, 0},
    {"VerticalWithinRatingNeedsNoRest", Holding(kThreeLevels, 1.2), 2, DwellNeed::None, 0},
    {"NoRatedTorqueIsImpossible", kThreeLevels, 0, DwellNeed::Impossible, 0},
    {"MoveWithoutTimeNeedsNoRest", {3, 1, -1, 0, 0, 0, 0}, 1, DwellNeed::None, 0},
    {"NonFiniteTorqueIsUndefined", {kNaN, 1, -1, 1, 2, 1, 0}, 1, DwellNeed::Undefined, 0},
    {"NonFiniteTimeIsUndefined", {3, 1, -1, kInf, 2, 1, 0}, 1, DwellNeed::Undefined, 0},
    {"NonFiniteRatingIsUndefined", kThreeLevels, kNaN, DwellNeed::Undefined, 0},
};

class RequiredDwellOf : public testing::TestWithParam<DwellCase> {};

TEST_P(RequiredDwellOf, IsTheShortestRestThatKeepsTheCycleWithinRating) {
    const DwellCase& c = GetParam();
    const Dwell dwell = RequiredDwell(c.move, c.rated);
    EXPECT_EQ(dwell.need, c.need);
    EXPECT_NEAR(dwell.seconds, c.seconds, 1e-12);
    if (dwell.need == DwellNeed::Rest) {
        EXPECT_NEAR(*CycleRmsTorque(c.move, dwell.seconds), c.rated, 1e-12);
        // A rest 1 % shorter must be too short, which shows that the result is the least one. For
        // 8 s: 12 / (4 + 7.92) is about 1.007, above 1².
        EXPECT_GT(*CycleRmsTorque(c.move, dwell.seconds * 0.99), c.rated);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RequiredDwellOf, testing::ValuesIn(kDwellCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CycleRms, ApproachesTheHoldingTorqueWithLongRest) {
    // After 1e9 s the 12 N²m²s of the move raise the result by only about 1e-8 above 0.5, well
    // inside the tolerance. Without rest the cycle is the move itself.
    EXPECT_NEAR(*CycleRmsTorque(Holding(kThreeLevels, 0.5), 1e9), 0.5, 1e-6);
    EXPECT_NEAR(*CycleRmsTorque(kThreeLevels, 0), std::sqrt(3.0), 1e-12);
}

}  // namespace
}  // namespace torvex
