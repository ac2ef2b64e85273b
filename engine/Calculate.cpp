#include "engine/Calculate.h"

#include <utility>
#include <vector>

#include "engine/InputDomains.h"
#include "engine/Judgement.h"
#include "engine/Mechanisms.h"
#include "engine/MotorCatalogue.h"
#include "engine/MoveProfile.h"
#include "engine/NumberText.h"
#include "engine/OperatingConditions.h"
#include "engine/Reducers.h"

namespace torvex {
namespace {

// One run of the pipeline: its inputs, the results as they are written and the working
// quantities later steps use. Every result is written as its "%0.3f" text, and later steps
// read that text back, so they compute with what the user sees.
struct Run {
    const SizingCase& form;
    std::optional<Mechanism> shownMechanism;
    const DisplayUnits& units;
    const VerdictMessages& messages;
    SizingState& state;
    const MotorSpec& row;
    const MechanismModel& mechanism;
    MechanismInput input;
    Judgement judgement;
    SizingResult result;
    ReducerTrain reducers;
    LoadMotion motion;
    MoveTimes move;
    double totalTorque = 0;  // N·m, whatever the display unit
};

void Show(std::string& text, double value) {
    text = FormatResult(value);
}
double Shown(const std::string& text) {
    return ReadNumber(text);
}

// The motor's catalogue row. The time constant is the row's own, else the default, so a case
// never inherits it from an earlier calculation.
void TakeMotor(Run& run) {
    MotionProfile& profile = run.state.profile;
    run.result.motorInertia = std::string(run.row.rotorInertiaText);
    profile.maxTorque = run.row.maxTorque;
    profile.ratedTorque = run.row.ratedTorque;
    profile.torqueTimeConstant = run.row.torqueTimeConstant.value_or(kDefaultTorqueTimeConstant);
}

// The reducers and their own inertia.
void TakeReducers(Run& run) {
    run.reducers = ReducerTrainOf(run.form, Shown(run.result.motorInertia));
    Show(run.result.reducerInertia, run.reducers.inertia);
}

// The mechanism's inertias seen at the motor shaft.
void MechanismInertias(Run& run) {
    const auto atMotor = [&](double inertia) { return run.reducers.InertiaAtMotor(inertia); };
    Show(run.result.tableInertia, atMotor(run.mechanism.tableInertia(run.input)));
    Show(run.result.beltInertia, atMotor(run.mechanism.beltInertia(run.input)));
    Show(run.result.pulleyScrewInertia, atMotor(run.mechanism.pulleyScrewInertia(run.input)));
}

// The total of the shown parts, the inertia ratio and its check on the unrounded ratio.
void TotalInertia(Run& run) {
    SizingResult& r = run.result;
    const double sum = Shown(r.reducerInertia) + Shown(r.motorInertia) + Shown(r.tableInertia) +
                       Shown(r.beltInertia) + Shown(r.pulleyScrewInertia);
    Show(r.totalInertia, sum);
    const double rotor = Shown(r.motorInertia);
    const double ratio = (Shown(r.totalInertia) - rotor) / rotor;
    Show(r.inertiaRatio, ratio);
    run.judgement.CheckInertia(ratio);
}

// The external torque.
void ExternalTorque(Run& run) {
    Show(run.result.extTorque, run.reducers.Reflect(run.mechanism.externalTorque(run.input)));
}

// The operating conditions and the motor's acceleration.
void MotorAcceleration(Run& run) {
    run.motion = OperatingConditions(run.mechanism, run.input, run.reducers);
    run.state.profile.motorAccel = run.motion.motorAccel;
    Show(run.result.accel, run.motion.motorAccel);
}

// The torque parts and their total, in N·m.
void Torques(Run& run) {
    SizingResult& r = run.result;
    Show(r.accelTorque, run.reducers.AccelerationTorque(Shown(r.accel), Shown(r.totalInertia)));
    Show(r.frictionTorque, run.reducers.Reflect(run.mechanism.frictionTorque(run.input)));
    Show(r.gravityTorque, run.reducers.Reflect(run.mechanism.gravityTorque(run.input)));
    run.totalTorque = Shown(r.accelTorque) + Shown(r.extTorque) + Shown(r.frictionTorque) +
                      Shown(r.gravityTorque);
    Show(r.totalTorque, run.totalTorque);
}

// The torque texts in the display unit; the total used for the ratio stays in N·m.
void TorqueDisplayUnit(Run& run) {
    if (run.units.torque != kTorqueKgfcm) {
        return;
    }
    SizingResult& r = run.result;
    for (std::string* text :
         {&r.extTorque, &r.accelTorque, &r.frictionTorque, &r.gravityTorque, &r.totalTorque}) {
        Show(*text, Shown(*text) * kKgfcmPerNm);
    }
}

// The move, and the motor's top speed and revolutions.
void Move(Run& run) {
    MotionProfile& profile = run.state.profile;
    const LoadMotion& motion = run.motion;
    profile.appDistance = motion.appDistance;
    run.move = PlanMove(motion.speed, motion.accel, motion.travel, ReadNumber(run.form.decelRatio));
    profile.accelTime = run.move.accelTime;
    profile.constTime = run.move.constTime;
    profile.decelTime = run.move.decelTime;
    profile.totalTime = run.move.totalTime;
    profile.appSpeed = run.mechanism.shownSpeed(run.input, run.move.topSpeed);
    const double speed = run.mechanism.angularSpeed(run.input, run.move.topSpeed);
    const double revolutions = run.mechanism.revolutions(run.input, motion.travel);
    profile.motorRevolutions = run.reducers.ToMotor(revolutions);
    profile.motorSpeedRadS = run.reducers.ToMotor(speed);
    profile.motorSpeedMin = profile.motorSpeedRadS / kTwoPi * 60;
}

// The label that names text input `field` in the verdict.
std::string InputLabel(const Run& run, int field) {
    if (run.messages.inputLabel) {
        return run.messages.inputLabel(run.form, run.shownMechanism, field);
    }
    return std::string(kCaseFields[static_cast<std::size_t>(field)].control);
}

// The first input the case uses that is not usable, if any, decides the verdict.
void CheckInputs(Run& run, std::span<const InputProblem> problems) {
    if (!problems.empty()) {
        run.judgement.RejectInput(InputLabel(run, problems.front().field));
    }
}

// Speed and torque checks, the shown speed and times, the verdict.
void Conclude(Run& run, std::span<const InputProblem> problems) {
    const MotionProfile& profile = run.state.profile;
    SizingResult& r = run.result;
    run.judgement.CheckSpeed(profile.motorSpeedMin, run.row.maxSpeed);
    r.torqueRatio =
        run.judgement.CheckTorque(run.totalTorque, AvailableTorque(run.row, profile.motorSpeedMin));
    Show(r.maxSpeed,
         run.units.speed == kSpeedRadS ? profile.motorSpeedRadS : profile.motorSpeedMin);
    Show(r.accelTime, run.move.accelTime);
    Show(r.constTime, run.move.constTime);
    Show(r.decelTime, run.move.decelTime);
    Show(r.totalTime, run.move.totalTime);
    CheckInputs(run, problems);
    r.verdictMark = run.judgement.Conclude();
    r.verdictText = run.judgement.text();
    run.state.verdictFlags = run.judgement.flags();
}

}  // namespace

SizingResult Calculate(const SizingCase& form, std::optional<Mechanism> currentMechanism,
                       const DisplayUnits& units, const VerdictMessages& messages,
                       SizingState& state) {
    return Calculate(form, currentMechanism, units, messages, state,
                     InputProblems(form, currentMechanism));
}

SizingResult Calculate(const SizingCase& form, std::optional<Mechanism> currentMechanism,
                       const DisplayUnits& units, const VerdictMessages& messages,
                       SizingState& state, std::span<const InputProblem> problems) {
    const MotorSpec& row = MotorRow(form.motorModel);
    Run run{form,
            currentMechanism,
            units,
            messages,
            state,
            row,
            MechanismModelOf(currentMechanism),
            MechanismInput{form, row.shaftDiameter, units, state.profile.verticalMechanism == 1},
            Judgement(messages, state.verdictFlags),
            {},
            {},
            {},
            {}};
    TakeMotor(run);
    TakeReducers(run);
    MechanismInertias(run);
    TotalInertia(run);
    ExternalTorque(run);
    MotorAcceleration(run);
    Torques(run);
    TorqueDisplayUnit(run);
    Move(run);
    Conclude(run, problems);
    state.profile.torqueQueryFactor = row.queryFullScale / state.profile.maxTorque;
    // The run is a local; its result is handed over, not copied.
    return std::move(run.result);
}

}  // namespace torvex
