#include "analysis/SpeedTorque.h"

#include <cmath>

#include "engine/Calculate.h"
#include "engine/MotorCatalogue.h"
#include "simulation/PulseReadouts.h"
#include "simulation/TorqueCurve.h"

namespace torvex {

namespace {

constexpr double kSecondsPerMinute = 60;

std::vector<SpeedTorquePoint> AvailableCurve(const MotorSpec& row) {
    std::vector<SpeedTorquePoint> points;
    for (int i = 0; i < kCurvePoints && i * kCurveStepMin <= row.maxSpeed; ++i) {
        const double speed = i * kCurveStepMin;
        points.push_back({speed, AvailableTorque(row, speed)});
    }
    return points;
}

}  // namespace

PhaseTorques MoveTorquesOf(const SizingCase& form, const SizingResult& result,
                           const MotionProfile& profile, int torqueDisplayUnit) {
    const TorqueInputs shown = TorqueInputsOf(form, result);
    const bool vertical = profile.verticalMechanism == 1;
    const TorqueLevels levels = ComputeTorqueLevels(shown, vertical);
    const double unit = TorqueUnitFactor(torqueDisplayUnit);
    return {.accel = levels.accel / unit,
            .constant = levels.constant / unit,
            .decel = levels.decel / unit,
            .accelTime = profile.accelTime,
            .constTime = profile.constTime,
            .decelTime = profile.decelTime,
            .holding = vertical ? shown.gravity / unit : 0};
}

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

SpeedTorqueView SpeedTorqueOf(const SizingCase& form, const SizingResult& result,
                              const MotionProfile& profile, int torqueDisplayUnit) {
    SpeedTorqueView view = MotorCurveView(form.motorModel, torqueDisplayUnit);
    view.hasMove = true;
    view.move = MoveTorquesOf(form, result, profile, torqueDisplayUnit);
    view.topSpeed = profile.motorSpeedMin;
    view.rmsTorque = MoveRmsTorque(view.move);
    view.meanSpeed = profile.totalTime > 0
                         ? profile.motorRevolutions / profile.totalTime * kSecondsPerMinute
                         : 0;
    view.dwell = RequiredDwell(view.move, view.ratedTorque);
    return view;
}

CalculatedMove CalculateMove(const CalculationInputs& inputs) {
    SizingState state;
    state.profile.verticalMechanism =
        inputs.currentMechanism && IsVertical(*inputs.currentMechanism) ? 1 : 0;
    SizingResult result =
        Calculate(inputs.form, inputs.currentMechanism, inputs.units, VerdictMessages{}, state);
    return {std::move(result), state.profile};
}

SpeedTorqueView SpeedTorqueOf(const CalculationInputs& inputs) {
    const CalculatedMove move = CalculateMove(inputs);
    SpeedTorqueView view =
        SpeedTorqueOf(inputs.form, move.result, move.profile, inputs.units.torque);
    view.speedDisplayUnit = inputs.units.speed;
    return view;
}

double SimulatedLoadFactor(const SizingCase& form, const CalculatedMove& move,
                           int torqueDisplayUnit, int width, int height) {
    // The torque graph draws a curve, and writes a load factor, only for a move it holds.
    if (!HoldsMove(move.profile)) {
        return NAN;
    }
    const TorqueLevels levels =
        ComputeTorqueLevels(TorqueInputsOf(form, move.result), move.profile.verticalMechanism == 1);
    const GraphGeometry geometry = MakeGraphGeometry(width, height);
    const TorqueCurve curve = ComputeTorqueCurve(geometry, levels, move.profile);
    return LoadFactor(curve.sumOfSquares, geometry.height, move.profile.ratedTorque,
                      TorqueUnitFactor(torqueDisplayUnit), levels.fullScale);
}

}  // namespace torvex
