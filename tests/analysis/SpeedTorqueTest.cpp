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

// The worked base case: total and acceleration torque 0.012 N·m, 0.1 + 0.9 + 0.1 s, top speed
// 95.493 min-1, 100 / (10 · 2π) revolutions.
TEST(SpeedTorqueView, OperatingPointsAreTheTorquesOfTheCalculatedMove) {
    const SpeedTorqueView view = SpeedTorqueOf(BaseInputs());
    EXPECT_DOUBLE_EQ(view.move.accel, 0.012);
    EXPECT_DOUBLE_EQ(view.move.constant, 0);
    EXPECT_DOUBLE_EQ(view.move.decel, -0.012);
    EXPECT_NEAR(view.move.accelTime, 0.1, 1e-12);
    EXPECT_NEAR(view.move.constTime, 0.9, 1e-12);
    EXPECT_NEAR(view.move.decelTime, 0.1, 1e-12);
    EXPECT_EQ(view.move.holding, 0);
    EXPECT_NEAR(view.topSpeed, 95.493, 5e-4);
    EXPECT_NEAR(view.meanSpeed, 100 / (10 * 6.283185307) / 1.1 * 60, 1e-9);
    ASSERT_TRUE(view.rmsTorque);
    EXPECT_NEAR(*view.rmsTorque, std::sqrt(0.012 * 0.012 * 0.2 / 1.1), 1e-12);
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
    SizingState state;
    state.profile.verticalMechanism = 1;
    const SizingResult result =
        Calculate(inputs.form, inputs.currentMechanism, inputs.units, VerdictMessages{}, state);
    const double gravity = ReadNumber(result.gravityTorque);
    const double friction = ReadNumber(result.frictionTorque);
    const double accel = ReadNumber(result.accelTorque);
    ASSERT_GT(gravity, 0);

    const SpeedTorqueView view = SpeedTorqueOf(inputs);
    EXPECT_DOUBLE_EQ(view.move.accel, accel);
    EXPECT_DOUBLE_EQ(view.move.constant, -friction - gravity);
    EXPECT_DOUBLE_EQ(view.move.decel, -friction - gravity - accel);
    EXPECT_DOUBLE_EQ(view.move.holding, gravity);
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
