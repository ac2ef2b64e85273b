/*
 * Checks how a calculated move turns into pulse parameters, rescaled application values and texts
 * that replace the user's inputs. One example move with a drive of 1000 and 100 supplies the
 * numbers, and the tables vary either its revolutions or the unit choices. The last two tests
 * cover a profile without a move and a drive of zeros.
 */
#include "simulation/PulseReadouts.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace torvex {
namespace {

MotionProfile Example(double revolutions) {
    MotionProfile p;
    p.accelTime = 0.1;
    p.constTime = 0.3;
    p.decelTime = 0.1;
    p.motorSpeedMin = 1500;
    p.motorAccel = 628.3185307;
    // The one quantity the readout table varies. With 2.5 revolutions and a resolution of 1000 the
    // move has exactly 2500 pulses.
    p.motorRevolutions = revolutions;
    p.appDistance = 25;
    p.appSpeed = 200;
    return p;
}

struct ReadoutCase {
    const char* name;
    double revolutions;
    // The parameter texts are unpadded, while the two application texts are right-aligned in ten
    // characters.
    const char* p;
    const char* appDistance;
    const char* s;
    const char* appSpeed;
    const char* a;
};

void PrintTo(const ReadoutCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadoutTable : public testing::TestWithParam<ReadoutCase> {};

TEST_P(ReadoutTable, RoundHalfUpAndScaleTheApplicationMove) {
    const ReadoutCase& c = GetParam();
    // The choices stay at their defaults because they matter to the write-back texts, not to the
    // five values compared here.
    const PulseReadouts r = ComputePulseReadouts({1000, 100}, Example(c.revolutions), {});
    EXPECT_EQ(r.paramP, c.p);
    EXPECT_EQ(r.appDistance, c.appDistance);
    EXPECT_EQ(r.paramS, c.s);
    EXPECT_EQ(r.appSpeed, c.appSpeed);
    EXPECT_EQ(r.paramA, c.a);
}

// The application distance is scaled by whole pulses over exact pulses. In the negative case that
// is 25 * (-2 / -2.7) = 18.519. The speed is 200 throughout, since 250 is already whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadoutTable,
    testing::Values(
        // Su = 250.5, Au = 100.5.
        ReadoutCase{"Example", 2.5, "2500", "    25.000", "250", "   200.000", "100"},
        // 2499.6 + 0.5 truncates to 2500; the travel grows by 2.5 / 2.4996.
        ReadoutCase{"RoundedUpPulses", 2.4996, "2500", "    25.004", "250", "   200.000", "100"},
        // -2.7 + 0.5 = -2.2 truncates toward zero.
        ReadoutCase{"NegativeRoundsTowardZero", -0.0027, "-2", "    18.519", "250", "   200.000",
                    "100"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PulseCommands, FormTheProductBeforeDividingByTheUnit) {
    MotionProfile p = Example(2.5);
    const PulseCommands commands = ComputePulseCommands({1000, 100}, p);
    // 1500 per minute is 25 per second, and 25 * 1000 / 100 = 250. The added 0.5 is still in the
    // command and takes effect when the readout truncates it.
    EXPECT_DOUBLE_EQ(commands.speed, 250.5);
    // 628.3185307 is 100 times 2 pi, so the acceleration comes to 100 plus the same half.
    EXPECT_DOUBLE_EQ(commands.accel, 100.5);
}

struct WriteBackCase {
    const char* name;
    // As the cases below show, the positions are motion, speed unit, acceleration unit and
    // distance unit; -1 stands for no selection.
    MotionChoices choices;
    // An empty optional means that the input keeps its text, which differs from replacing it with
    // an empty string.
    std::optional<std::string> distance, speed, accel;
};

void PrintTo(const WriteBackCase& c, std::ostream* os) {
    *os << c.name;
}

class WriteBackTable : public testing::TestWithParam<WriteBackCase> {};

TEST_P(WriteBackTable, OnlyMotorMotionWithAPulseUnitReplacesAnInput) {
    const WriteBackCase& c = GetParam();
    const PulseReadouts r = ComputePulseReadouts({1000, 100}, Example(2.5), c.choices);
    EXPECT_EQ(r.distanceInput, c.distance);
    EXPECT_EQ(r.speedInput, c.speed);
    EXPECT_EQ(r.accelInput, c.accel);
}

const std::nullopt_t none = std::nullopt;

// The speed written back is the whole parameter times the unit, 250 * 100 = 25000, not the
// parameter itself.
INSTANTIATE_TEST_SUITE_P(
    Choices, WriteBackTable,
    testing::Values(WriteBackCase{"ApplicationMotionNeverWrites", {0, 1, 1, 1}, none, none, none},
                    WriteBackCase{"MotorMotionAllPulse", {1, 1, 1, 1}, "2500", "25000", "100"},
                    WriteBackCase{"MotorMotionRotationalUnits", {1, 0, 0, 0}, none, none, none},
                    WriteBackCase{"PulseDistanceOnly", {1, 0, 0, 1}, "2500", none, none},
                    WriteBackCase{"PpsSpeedOnly", {1, 1, 0, 0}, none, "25000", none},
                    WriteBackCase{"KppsAccelOnly", {1, 0, 1, 0}, none, none, "100"},
                    WriteBackCase{"NoSelections", {1, -1, -1, -1}, none, none, none}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PulseReadouts, StayEmptyAndWriteNothingBeforeAMoveIsCalculated) {
    // All choices ask for a write-back, so the empty optionals can only come from the missing
    // move.
    const PulseReadouts r = ComputePulseReadouts({1000, 100}, MotionProfile{}, {1, 1, 1, 1});
    EXPECT_EQ(r.paramP, "");
    EXPECT_EQ(r.appDistance, "");
    EXPECT_EQ(r.paramS, "");
    EXPECT_EQ(r.appSpeed, "");
    EXPECT_EQ(r.paramA, "");
    EXPECT_FALSE(r.distanceInput || r.speedInput || r.accelInput);
}

TEST(PulseReadouts, ZeroResolutionGivesReadableTextsWithoutOverflow) {
    // Converting NaN to an integer is undefined in C++, so the zero in these texts has to be
    // produced deliberately.
    const PulseReadouts r = ComputePulseReadouts({0, 0}, Example(2.5), {1, 1, 1, 1});
    EXPECT_EQ(r.paramP, "0");
    EXPECT_EQ(r.paramA, "0");
    EXPECT_EQ(r.paramS, "0");  // 0 * x / 0 is NaN, which truncates to 0
    EXPECT_EQ(r.speedInput, "0");
}

}  // namespace
}  // namespace torvex
