/*
 * Gathers the data of a speed-torque chart: the motor's curve and, when a move is calculated, its
 * phase torques, speeds, RMS torque and rest. SpeedTorqueOf works from the figures of the move,
 * while CalculateMove and SimulatedLoadFactor form a second path, from result texts to the load
 * factor of the sampled torque graph. The two can therefore differ slightly for the same case.
 */
#include "analysis/SpeedTorque.h"

#include <cmath>

#include "engine/Calculate.h"
#include "engine/MotorCatalogue.h"
#include "engine/NumberText.h"
#include "simulation/PulseReadouts.h"
#include "simulation/TorqueCurve.h"

namespace torvex {

namespace {

constexpr double kSecondsPerMinute = 60;

std::vector<SpeedTorquePoint> AvailableCurve(const MotorSpec& row) {
    std::vector<SpeedTorquePoint> points;
    // Stops at the last whole step not above the maximum speed, or at the end of the curve's
    // points if that comes first.
    for (int i = 0; i < kCurvePoints && i * kCurveStepMin <= row.maxSpeed; ++i) {
        const double speed = i * kCurveStepMin;
        points.push_back({speed, AvailableTorque(row, speed)});
    }
    return points;
}

}  // namespace

// The deceleration ratio and the direction come from the form, so `form` must be the one the
// figures were calculated from.
PhaseTorques MoveTorquesOf(const SizingCase& form, const MoveFigures& figures) {
    const MotionProfile& profile = figures.profile;
    const TorqueInputs torques{.total = figures.totalTorque,
                               .accel = figures.accelTorque,
                               .external = figures.extTorque,
                               .friction = figures.frictionTorque,
                               .gravity = figures.gravityTorque,
                               .decelRatio = ReadNumber(form.decelRatio),
                               .direction = form.direction};
    const bool vertical = profile.verticalMechanism == 1;
    const TorqueLevels levels = ComputeTorqueLevels(torques, vertical);
    // The holding torque is the gravity input itself, not one of the phase levels.
    return {.accel = levels.accel,
            .constant = levels.constant,
            .decel = levels.decel,
            .accelTime = profile.accelTime,
            .constTime = profile.constTime,
            .decelTime = profile.decelTime,
            .holding = vertical ? torques.gravity : 0};
}

// Leaves `hasMove` false and the speed unit at its default; SpeedTorqueOf fills in both.
SpeedTorqueView MotorCurveView(int motorModel, int torqueDisplayUnit) {
    const MotorSpec& row = MotorRow(motorModel);
    SpeedTorqueView view;
    view.motor = row.model;
    view.available = AvailableCurve(row);
    view.ratedTorque = row.ratedTorque;
    view.maxSpeed = row.maxSpeed;
    view.torqueDisplayUnit = torqueDisplayUnit;
    return view;
}

SpeedTorqueView SpeedTorqueOf(const CalculationInputs& inputs) {
    const MoveFigures figures = CalculateFigures(inputs);
    const MotionProfile& profile = figures.profile;
    SpeedTorqueView view = MotorCurveView(inputs.form.motorModel, inputs.units.torque);
    view.speedDisplayUnit = inputs.units.speed;
    view.hasMove = true;
    view.move = MoveTorquesOf(inputs.form, figures);
    view.topSpeed = profile.motorSpeedMin;
    view.rmsTorque = MoveRmsTorque(view.move);
    // 10 revolutions in 2 s give 10 / 2 * 60 = 300 min-1; a move without duration gets 0 instead
    // of a division by zero.
    view.meanSpeed = profile.totalTime > 0
                         ? profile.motorRevolutions / profile.totalTime * kSecondsPerMinute
                         : 0;
    // Needs `move` and `ratedTorque` already set in the view.
    view.dwell = RequiredDwell(view.move, view.ratedTorque);
    return view;
}

CalculatedMove CalculateMove(const CalculationInputs& inputs) {
    SizingState state;
    // Must be set before Calculate, which receives this state; the profile returned below is taken
    // from the same state afterwards.
    state.profile.verticalMechanism =
        inputs.currentMechanism && IsVertical(*inputs.currentMechanism) ? 1 : 0;
    SizingResult result =
        Calculate(inputs.form, inputs.currentMechanism, inputs.units, VerdictMessages{}, state);
    return {std::move(result), state.profile};
}

double SimulatedLoadFactor(const SizingCase& form, const CalculatedMove& move,
                           int torqueDisplayUnit, int width, int height) {
    // The torque graph draws a curve, and writes a load factor, only for a move it holds.
    if (!HoldsMove(move.profile)) {
        return NAN;
    }
    const TorqueLevels levels =
        ComputeTorqueLevels(TorqueInputsOf(form, move.result), move.profile.verticalMechanism == 1);
    // The client size shapes the sampled curve, so the load factor must be worked out with the
    // same geometry height and full scale that the curve was computed with.
    const GraphGeometry geometry = MakeGraphGeometry(width, height);
    const TorqueCurve curve = ComputeTorqueCurve(geometry, levels, move.profile);
    return LoadFactor(curve.sumOfSquares, geometry.height, move.profile.ratedTorque,
                      TorqueUnitFactor(torqueDisplayUnit), levels.fullScale);
}

}  // namespace torvex
