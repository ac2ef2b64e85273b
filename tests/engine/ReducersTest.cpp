#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/Reducers.h"

namespace torvex {
namespace {

constexpr double kRotor = 0.008;

SizingCase Gear1(const char* in, const char* out, const char* inMass, const char* outMass,
                 const char* efficiency = "90") {
    SizingCase form;
    form.red1Type = 1;
    form.red1In = in;
    form.red1Out = out;
    form.red1InMass = inMass;
    form.red1OutMass = outMass;
    form.red1Efficiency = efficiency;
    return form;
}

struct TrainCase {
    const char* name;
    SizingCase form;
    bool first, second;
    double r1, r2, e1, e2;
    double direct, throughFirst, inertia;
};

void PrintTo(const TrainCase& c, std::ostream* os) {
    *os << c.name;
}

class ReducerTrainTest : public testing::TestWithParam<TrainCase> {};

TEST_P(ReducerTrainTest, DerivesFactorsAndInertias) {
    const TrainCase& c = GetParam();
    const ReducerTrain train = ReducerTrainOf(c.form, kRotor);
    EXPECT_EQ(train.first, c.first);
    EXPECT_EQ(train.second, c.second);
    EXPECT_DOUBLE_EQ(train.r1, c.r1);
    EXPECT_DOUBLE_EQ(train.r2, c.r2);
    EXPECT_DOUBLE_EQ(train.e1, c.e1);
    EXPECT_DOUBLE_EQ(train.e2, c.e2);
    EXPECT_DOUBLE_EQ(train.direct, c.direct);
    EXPECT_DOUBLE_EQ(train.throughFirst, c.throughFirst);
    EXPECT_DOUBLE_EQ(train.inertia, c.inertia);
}

SizingCase NoneWithHiddenSecond() {
    SizingCase form;  // reducer 1 "none": reducer 2's leftovers are not looked at
    form.red2Type = 1;
    form.red2In = "1";
    form.red2Out = "0";
    return form;
}

SizingCase UnknownType(int type) {
    SizingCase form = Gear1("1", "10", "0.01", "0.5");
    form.red1Type = type;
    return form;
}

SizingCase GearByWeight() {
    SizingCase form = Gear1("1", "2", "1", "2", "100");
    form.red1MassMode = 1;
    form.red1InPcd = "20";
    form.red1OutPcd = "40";
    return form;
}

SizingCase PulleyByWeight() {
    SizingCase form = GearByWeight();
    form.red1Type = 2;
    form.red1In = "20";
    form.red1Out = "40";
    form.red1InPcd = "999";  // pitch circles belong to gears only
    form.red1OutPcd = "999";
    return form;
}

SizingCase Pulley1() {
    SizingCase form = Gear1("20", "40", "0.02", "0.1");
    form.red1Type = 2;
    form.red1BeltWeight = "0.05";
    return form;
}

SizingCase TwoGears() {
    SizingCase form = Gear1("1", "2", "0.1", "0.4");
    form.red2Type = 1;
    form.red2In = "1";
    form.red2Out = "5";
    form.red2InMass = "0.02";
    form.red2OutMass = "1";
    form.red2Efficiency = "80";
    return form;
}

SizingCase GearThenPulley() {
    SizingCase form = TwoGears();
    form.red2Type = 2;
    form.red2In = "10";
    form.red2Out = "50";
    form.red2BeltWeight = "0.1";
    return form;
}

const double kBelt2 = 0.1 * 0.0001 * 0.25 * 10000;  // belt of reducer 2 on its 10 mm pulley

INSTANTIATE_TEST_SUITE_P(
    Trains, ReducerTrainTest,
    testing::Values(
        TrainCase{"None", SizingCase{}, false, false, 1, 1, 1, 1, kRotor, 0, 0},
        TrainCase{"NoneIgnoresReducer2", NoneWithHiddenSecond(), false, false, 1, 1, 1, 1, kRotor,
                  0, 0},
        TrainCase{"UnknownTypeIsNone", UnknownType(3), false, false, 1, 1, 1, 1, kRotor, 0, 0},
        TrainCase{"NoSelectionIsNone", UnknownType(-1), false, false, 1, 1, 1, 1, kRotor, 0, 0},
        // 1 : 10 gear: 0.01 + 0.5 × 0.01 kg·cm².
        TrainCase{"Gear1To10", Gear1("1", "10", "0.01", "0.5"), true, false, 0.1, 1, 100.0 / 90, 1,
                  kRotor + 0.01, 0.005, 0.015},
        // Discs on the pitch circles: 1 kg on 20 mm, 2 kg on 40 mm.
        TrainCase{"GearByWeight", GearByWeight(), true, false, 0.5, 1, 1, 1, kRotor + 0.5, 4 * 0.25,
                  0.5 + 1},
        // A pulley pair by weight uses its pulley diameters.
        TrainCase{"PulleyByWeight", PulleyByWeight(), true, false, 0.5, 1, 1, 1, kRotor + 0.5, 1,
                  1.5},
        // The belt (0.05 kg on the 20 mm pulley) adds 0.05 kg·cm² to the motor's own group.
        TrainCase{"Pulley1WithBelt", Pulley1(), true, false, 0.5, 1, 100.0 / 90, 1,
                  kRotor + 0.02 + 0.05, 0.1 * 0.25, 0.02 + 0.025 + 0.05},
        // Reducer 2's members at the motor: input × r1², output × r2² × r1².
        TrainCase{"TwoGears", TwoGears(), true, true, 0.5, 0.2, 100.0 / 90, 100.0 / 80,
                  kRotor + 0.1, 0.4 * 0.25 + 0.02 * 0.25, 0.1 + 0.1 + (0.04 + 0.02) * 0.25},
        TrainCase{"GearThenPulley", GearThenPulley(), true, true, 0.5, 0.2, 100.0 / 90, 100.0 / 80,
                  kRotor + 0.1, 0.1 + 0.005 + kBelt2 * 0.25, 0.2 + (0.04 + 0.02 + kBelt2) * 0.25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReducerTrain, Gear1To10ReflectsLoadSideQuantities) {
    const ReducerTrain train = ReducerTrainOf(Gear1("1", "10", "0.01", "0.5"), kRotor);
    EXPECT_DOUBLE_EQ(train.InertiaAtMotor(1), 0.01);
    EXPECT_NEAR(train.Reflect(1), 0.111, 0.0005);
    EXPECT_DOUBLE_EQ(train.ToMotor(1), 10);  // the motor turns ten times faster
    EXPECT_DOUBLE_EQ(train.ToLoad(10), 1);
}

TEST(ReducerTrain, EfficiencyOf100PercentIsLossless) {
    const ReducerTrain train = ReducerTrainOf(Gear1("1", "4", "0", "0", "100"), kRotor);
    EXPECT_EQ(train.e1, 1);
    EXPECT_EQ(train.Reflect(2), 0.5);
}

// The direct group is lossless, the group behind reducer 1 loses through e1 and the rest
// through the last reducer's efficiency only, never e1 × e2.
TEST(ReducerTrain, AccelerationTorqueUsesOneEfficiencyPerGroup) {
    const ReducerTrain two = ReducerTrainOf(TwoGears(), kRotor);
    const double total = 2.0;
    const double rest = total - two.direct - two.throughFirst;
    EXPECT_DOUBLE_EQ(two.AccelerationTorque(100, total),
                     100 * (two.direct / 10000) + 100 * (two.throughFirst / 10000) * two.e1 +
                         100 * (rest / 10000) * two.e2);
    const ReducerTrain one = ReducerTrainOf(Gear1("1", "10", "0.01", "0.5"), kRotor);
    EXPECT_DOUBLE_EQ(one.AccelerationTorque(100, total),
                     100 * (one.direct / 10000) + 100 * ((total - one.direct) / 10000) * one.e1);
    const ReducerTrain none = ReducerTrainOf(SizingCase{}, kRotor);
    EXPECT_NEAR(none.AccelerationTorque(100, 1.208), 0.01208, 1e-15);
}

// A zero output side or efficiency is not guarded: infinite factors, no crash.
TEST(ReducerTrain, ZeroDivisorsGiveInfiniteFactors) {
    const ReducerTrain train = ReducerTrainOf(Gear1("1", "0", "0", "0", "0"), kRotor);
    EXPECT_TRUE(std::isinf(train.r1));
    EXPECT_TRUE(std::isinf(train.e1));
    EXPECT_TRUE(std::isnan(train.inertia));  // 0 × inf for the output member
}

}  // namespace
}  // namespace torvex
