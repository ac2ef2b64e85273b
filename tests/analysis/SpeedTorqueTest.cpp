#include "analysis/SpeedTorque.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/Calculate.h"
#include "engine/MotorCatalogue.h"
#include "engine/NumberText.h"
#include "tests/engine/VerdictCases.h"
#include "tests/engine/WorkedCase.h"
#include "units/DisplayUnits.h"

namespace torvex {
namespace {

using testing_cases::WorkedBaseCase;

CalculationInputs BaseInputs() {
    return {WorkedBaseCase(), Mechanism::BeltHorizontal, DisplayUnits{}};
}

class SpeedTorqueCurve : public testing::TestWithParam<int> {};

TEST_P(SpeedTorqueCurve, PointsAreTheAvailableTorqueUpToTheMaximumSpeed) {
    CalculationInputs inputs = BaseInputs();
    inputs.form.motorModel = GetParam();
    const MotorSpec& row = MotorRow(GetParam());
    const SpeedTorqueView view = SpeedTorqueOf(inputs);
    ASSERT_EQ(view.available.size(), static_cast<std::size_t>(row.maxSpeed / 500 + 1));
    for (std::size_t i = 0; i < view.available.size(); ++i) {
        EXPECT_EQ(view.available[i].speed, 500.0 * static_cast<double>(i));
        EXPECT_EQ(view.available[i].torque, AvailableTorque(row, view.available[i].speed));
        EXPECT_GT(view.available[i].torque, 0);
    }
    EXPECT_EQ(view.available.back().speed, row.maxSpeed);
    EXPECT_EQ(view.ratedTorque, row.ratedTorque);
    EXPECT_EQ(view.maxSpeed, row.maxSpeed);
}

INSTANTIATE_TEST_SUITE_P(Motors, SpeedTorqueCurve, testing::Range(0, kMotorCount),
                         [](const auto& info) {
                             std::string name(MotorRow(info.param).model);
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

TEST(SpeedTorqueView, MissingMotorHasNoCurve) {
    CalculationInputs inputs = BaseInputs();
    inputs.form.motorModel = -1;
    const SpeedTorqueView view = SpeedTorqueOf(inputs);
    ASSERT_EQ(view.available.size(), 1u);
    EXPECT_EQ(view.available[0].torque, 0);
}

// The worked base case: total and acceleration torque 1.208 kg·cm² at 10 rad/s², 0.01208 N·m
// (the results show 0.012), 0.1 + 0.9 + 0.1 s, top speed 95.493 min-1, 100 / (10 · 2π)
// revolutions.
TEST(SpeedTorqueView, OperatingPointsAreTheTorquesOfTheCalculatedMove) {
    const SpeedTorqueView view = SpeedTorqueOf(BaseInputs());
    EXPECT_DOUBLE_EQ(view.move.accel, 0.01208);
    EXPECT_DOUBLE_EQ(view.move.constant, 0);
    EXPECT_DOUBLE_EQ(view.move.decel, -0.01208);
    EXPECT_NEAR(view.move.accelTime, 0.1, 1e-12);
    EXPECT_NEAR(view.move.constTime, 0.9, 1e-12);
    EXPECT_NEAR(view.move.decelTime, 0.1, 1e-12);
    EXPECT_EQ(view.move.holding, 0);
    EXPECT_NEAR(view.topSpeed, 95.493, 5e-4);
    EXPECT_NEAR(view.meanSpeed, 100 / (10 * 6.283185307) / 1.1 * 60, 1e-9);
    ASSERT_TRUE(view.rmsTorque);
    EXPECT_NEAR(*view.rmsTorque, std::sqrt(0.01208 * 0.01208 * 0.2 / 1.1), 1e-12);
    EXPECT_EQ(view.dwell.need, DwellNeed::None);
}

TEST(SpeedTorqueView, TorquesStayInNewtonMetresWhenTheFormShowsKgfcm) {
    CalculationInputs inputs = BaseInputs();
    inputs.units.torque = kTorqueKgfcm;
    const SpeedTorqueView view = SpeedTorqueOf(inputs);
    EXPECT_NEAR(view.move.accel, 0.012, 1e-3 / 10.2);
    EXPECT_EQ(view.torqueDisplayUnit, kTorqueKgfcm);
}

// A heavy table: the move needs rest; 20 kg on the 20 mm pulley.
TEST(SpeedTorqueView, DwellKeepsTheCycleOfAHeavyMoveWithinRating) {
    CalculationInputs inputs = BaseInputs();
    inputs.form.loadWeight = "20";
    const SpeedTorqueView view = SpeedTorqueOf(inputs);
    ASSERT_EQ(view.dwell.need, DwellNeed::Rest);
    EXPECT_NEAR(*CycleRmsTorque(view.move, view.dwell.seconds), view.ratedTorque, 1e-12);
}

// Belt vertical going down, friction given as a force: the constant level holds the load
// against gravity and friction, and the axis holds the gravity torque at rest.
TEST(SpeedTorqueView, VerticalAxisHoldsTheGravityTorqueAtRest) {
    CalculationInputs inputs = BaseInputs();
    inputs.form.mechanism = 1;
    inputs.currentMechanism = Mechanism::BeltVertical;
    inputs.form.direction = 1;
    inputs.form.friction = "1";
    const MoveFigures figures = CalculateFigures(inputs);
    const double gravity = figures.gravityTorque;
    const double friction = figures.frictionTorque;
    const double accel = figures.accelTorque;
    ASSERT_GT(gravity, 0);

    const SpeedTorqueView view = SpeedTorqueOf(inputs);
    EXPECT_DOUBLE_EQ(view.move.accel, accel);
    EXPECT_DOUBLE_EQ(view.move.constant, -friction - gravity);
    EXPECT_DOUBLE_EQ(view.move.decel, -friction - gravity - accel);
    EXPECT_DOUBLE_EQ(view.move.holding, gravity);
}

// A 0.1 kg table at 100 mm/s² on the worked belt, worked by hand without rounding: 0.1 kg·cm²
// each for the table, the belt and the two pulleys, the rotor's 0.008, so 0.308 kg·cm² at
// 10 rad/s² (0.1 m/s² on a 10 mm radius): 0.000308 N·m, which the results show as "0.000". One
// second up to 100 mm/s and one second down covers the 100 mm.
TEST(SpeedTorqueView, ALightLoadIsSizedFromUnroundedTorques) {
    CalculationInputs inputs = BaseInputs();
    inputs.form.loadWeight = "0.1";
    inputs.form.accel = "100";
    const double accelTorque = 0.308 / 10000 * 10;
    const SpeedTorqueView view = SpeedTorqueOf(inputs);
    EXPECT_NEAR(view.move.accel, accelTorque, 1e-15);
    EXPECT_NEAR(view.move.constant, 0, 1e-15);
    EXPECT_NEAR(view.move.decel, -accelTorque, 1e-15);
    EXPECT_NEAR(view.move.accelTime, 1, 1e-12);
    EXPECT_NEAR(view.move.constTime, 0, 1e-12);
    EXPECT_NEAR(view.move.decelTime, 1, 1e-12);
    ASSERT_TRUE(view.rmsTorque);
    EXPECT_NEAR(*view.rmsTorque, accelTorque, 1e-15);
    EXPECT_EQ(view.dwell.need, DwellNeed::None);
    EXPECT_EQ(FormatFigure(*view.rmsTorque), "0.0003080");
}

// A heavy move that needs rest: the rest is what the unrounded torques give, by hand.
TEST(SpeedTorqueView, TheRestOfAHeavyMoveComesFromUnroundedTorques) {
    CalculationInputs inputs = BaseInputs();
    inputs.form.loadWeight = "20.0004";
    const MoveFigures figures = CalculateFigures(inputs);
    const double accel = figures.totalTorque;
    ASSERT_NE(AsShown(accel), accel);
    const SpeedTorqueView view = SpeedTorqueOf(inputs);
    // 0.1 s up and down at ±accel, 0.9 s at no torque, resting at no torque.
    const double squares = accel * accel * 0.2;
    const double rated = view.ratedTorque;
    ASSERT_EQ(view.dwell.need, DwellNeed::Rest);
    EXPECT_NEAR(view.dwell.seconds, (squares - rated * rated * 1.1) / (rated * rated), 1e-9);
}

// The torque graph draws no curve, and so gives no load factor, for a move of no finite,
// positive duration: nor does the simulated load factor, whatever the curve would sum to.
TEST(SimulatedLoadFactor, IsNoNumberForAMoveTheTorqueGraphDoesNotHold) {
    struct Case {
        const char* name;
        const char* speed;
        const char* decelRatio;
        const char* distance;
    };
    const Case cases[] = {
        {"a negative constant time", "-1000", "1e32", "100"},
        {"an endless distance", "1000", "1", "1e309"},
        {"a negative distance", "1000", "1", "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalculationInputs inputs = testing_cases::UsableBeltCase();
        inputs.form.speed = c.speed;
        inputs.form.decelRatio = c.decelRatio;
        inputs.form.distance = c.distance;
        const CalculatedMove move = CalculateMove(inputs);
        const double duration =
            move.profile.accelTime + move.profile.constTime + move.profile.decelTime;
        ASSERT_FALSE(std::isfinite(duration) && duration > 0);
        EXPECT_TRUE(std::isnan(SimulatedLoadFactor(inputs.form, move, kTorqueNm, 297, 170)));
    }
    // A move it holds has its load factor, in percent of the rated torque.
    const CalculationInputs usable = testing_cases::UsableBeltCase();
    const CalculatedMove move = CalculateMove(usable);
    EXPECT_GT(SimulatedLoadFactor(usable.form, move, kTorqueNm, 297, 170), 0);
}

}  // namespace
}  // namespace torvex
