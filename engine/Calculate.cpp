#include "engine/Calculate.h"

#include <utility>
#include <vector>

#include "engine/CaseInputs.h"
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

// Whether later steps read each result as its "%0.3f" text reads back, so the dialog computes
// with what the user sees, or take it at full precision.
enum class Rounding { AsShown, None };

// How a run treats the check of its inputs.
enum class InputCheck { Inspect, Usable, Unusable };

// One run of the pipeline: its inputs, the results as they are written and the working
// quantities later steps use. A run that writes no texts gives the same verdict from the same
// numbers; it leaves every result text empty.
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
    bool writeTexts;
    InputCheck inputCheck;
    std::span<const InputProblem> problems;  // what an inspecting run found, in field order
    Rounding rounding;
    SizingResult result;
    MoveFigures figures;  // the numbers later steps read
    ReducerTrain reducers;
    LoadMotion motion;
    MoveTimes move;
};

// Writes `value` as the text of result `field`, when the run writes texts.
void Write(Run& run, std::string SizingResult::*field, double value) {
    if (run.writeTexts) {
        run.result.*field = FormatResult(value);
    }
}
// Writes `value` as the text of result `field` and keeps it as later steps read it.
void Show(Run& run, std::string SizingResult::*field, double MoveFigures::*kept, double value) {
    Write(run, field, value);
    run.figures.*kept = run.rounding == Rounding::AsShown ? AsShown(value) : value;
}

// The motor's catalogue row. The time constant is the row's own, else the default, so a case
// never inherits it from an earlier calculation.
void TakeMotor(Run& run) {
    MotionProfile& profile = run.state.profile;
    if (run.writeTexts) {
        run.result.motorInertia = std::string(run.row.rotorInertiaText);
    }
    run.figures.motorInertia = ReadNumber(run.row.rotorInertiaText);
    profile.maxTorque = run.row.maxTorque;
    profile.ratedTorque = run.row.ratedTorque;
    profile.torqueTimeConstant = run.row.torqueTimeConstant.value_or(kDefaultTorqueTimeConstant);
}

// The reducers and their own inertia.
void TakeReducers(Run& run) {
    run.reducers = ReducerTrainOf(run.form, run.figures.motorInertia);
    Show(run, &SizingResult::reducerInertia, &MoveFigures::reducerInertia, run.reducers.inertia);
}

// The mechanism's inertias seen at the motor shaft.
void MechanismInertias(Run& run) {
    const auto atMotor = [&](double inertia) { return run.reducers.InertiaAtMotor(inertia); };
    Show(run, &SizingResult::tableInertia, &MoveFigures::tableInertia,
         atMotor(run.mechanism.tableInertia(run.input)));
    Show(run, &SizingResult::beltInertia, &MoveFigures::beltInertia,
         atMotor(run.mechanism.beltInertia(run.input)));
    Show(run, &SizingResult::pulleyScrewInertia, &MoveFigures::pulleyScrewInertia,
         atMotor(run.mechanism.pulleyScrewInertia(run.input)));
}

// The total of the shown parts, the inertia ratio and its check on the unrounded ratio.
void TotalInertia(Run& run) {
    const MoveFigures& v = run.figures;
    const double sum =
        v.reducerInertia + v.motorInertia + v.tableInertia + v.beltInertia + v.pulleyScrewInertia;
    Show(run, &SizingResult::totalInertia, &MoveFigures::totalInertia, sum);
    const double rotor = v.motorInertia;
    run.figures.inertiaRatio = (v.totalInertia - rotor) / rotor;
    Write(run, &SizingResult::inertiaRatio, run.figures.inertiaRatio);
    run.judgement.CheckInertia(run.figures.inertiaRatio);
}

// The external torque.
void ExternalTorque(Run& run) {
    Show(run, &SizingResult::extTorque, &MoveFigures::extTorque,
         run.reducers.Reflect(run.mechanism.externalTorque(run.input)));
}

// The operating conditions and the motor's acceleration.
void MotorAcceleration(Run& run) {
    run.motion = OperatingConditions(run.mechanism, run.input, run.reducers);
    run.state.profile.motorAccel = run.motion.motorAccel;
    Show(run, &SizingResult::accel, &MoveFigures::accel, run.motion.motorAccel);
}

// The torque parts and their total, in N·m.
void Torques(Run& run) {
    const MoveFigures& v = run.figures;
    Show(run, &SizingResult::accelTorque, &MoveFigures::accelTorque,
         run.reducers.AccelerationTorque(v.accel, v.totalInertia));
    Show(run, &SizingResult::frictionTorque, &MoveFigures::frictionTorque,
         run.reducers.Reflect(run.mechanism.frictionTorque(run.input)));
    Show(run, &SizingResult::gravityTorque, &MoveFigures::gravityTorque,
         run.reducers.Reflect(run.mechanism.gravityTorque(run.input)));
    run.figures.totalTorque = v.accelTorque + v.extTorque + v.frictionTorque + v.gravityTorque;
    Write(run, &SizingResult::totalTorque, run.figures.totalTorque);
}

// The torque texts in the display unit; the total used for the ratio stays in N·m.
void TorqueDisplayUnit(Run& run) {
    if (run.units.torque != kTorqueKgfcm || !run.writeTexts) {
        return;
    }
    SizingResult& r = run.result;
    for (std::string* text :
         {&r.extTorque, &r.accelTorque, &r.frictionTorque, &r.gravityTorque, &r.totalTorque}) {
        *text = FormatResult(ReadNumber(*text) * kKgfcmPerNm);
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
    return std::string(kCaseInputs[static_cast<std::size_t>(field)].control);
}

// The inputs the case uses that are not usable, if any, decide the verdict, which names them all
// in field order. A run told the outcome of the check names no input.
void CheckInputs(Run& run) {
    if (run.inputCheck != InputCheck::Inspect) {
        if (run.inputCheck == InputCheck::Unusable) {
            run.judgement.RejectInput({});
        }
        return;
    }
    if (run.problems.empty()) {
        return;
    }
    std::string labels;
    for (const InputProblem& problem : run.problems) {
        if (!labels.empty()) {
            labels += run.messages.inputSeparator;
        }
        labels += InputLabel(run, problem.field);
    }
    run.judgement.RejectInput(labels);
}

// Speed and torque checks, the shown speed and times, the verdict.
void Conclude(Run& run) {
    const MotionProfile& profile = run.state.profile;
    SizingResult& r = run.result;
    run.judgement.CheckSpeed(profile.motorSpeedMin, run.row.maxSpeed);
    const std::optional<double> torqueRatio = run.judgement.CheckTorqueRatio(
        run.figures.totalTorque, AvailableTorque(run.row, profile.motorSpeedMin));
    run.figures.torqueRatio = torqueRatio;
    if (run.writeTexts) {
        r.torqueRatio = torqueRatio ? FormatResult(*torqueRatio) : std::string("N/A");
    }
    Write(run, &SizingResult::maxSpeed,
          run.units.speed == kSpeedRadS ? profile.motorSpeedRadS : profile.motorSpeedMin);
    Write(run, &SizingResult::accelTime, run.move.accelTime);
    Write(run, &SizingResult::constTime, run.move.constTime);
    Write(run, &SizingResult::decelTime, run.move.decelTime);
    Write(run, &SizingResult::totalTime, run.move.totalTime);
    CheckInputs(run);
    r.verdictMark = run.judgement.Conclude();
    if (run.writeTexts) {
        r.verdictText = run.judgement.text();
    }
    run.state.verdictFlags = run.judgement.flags();
    run.figures.verdictMark = r.verdictMark;
    run.figures.verdictFlags = run.state.verdictFlags;
    run.state.readings = run.judgement.readings();
}

// The whole pipeline, in the order its steps read each other's results.
void Pipeline(Run& run) {
    TakeMotor(run);
    TakeReducers(run);
    MechanismInertias(run);
    TotalInertia(run);
    ExternalTorque(run);
    MotorAcceleration(run);
    Torques(run);
    TorqueDisplayUnit(run);
    Move(run);
    Conclude(run);
    run.state.profile.torqueQueryFactor = run.row.queryFullScale / run.state.profile.maxTorque;
    run.figures.profile = run.state.profile;
}

Run MakeRun(const SizingCase& form, std::optional<Mechanism> currentMechanism,
            const DisplayUnits& units, const VerdictMessages& messages, SizingState& state,
            bool writeTexts, InputCheck inputCheck, std::span<const InputProblem> problems,
            Rounding rounding = Rounding::AsShown) {
    const MotorSpec& row = MotorRow(form.motorModel);
    return Run{form,
               currentMechanism,
               units,
               messages,
               state,
               row,
               MechanismModelOf(currentMechanism),
               MechanismInput{form, row.shaftDiameter, units, state.profile.verticalMechanism == 1},
               Judgement(messages, state.verdictFlags),
               writeTexts,
               inputCheck,
               problems,
               rounding,
               {},
               {},
               {},
               {},
               {}};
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
    Run run = MakeRun(form, currentMechanism, units, messages, state, true, InputCheck::Inspect,
                      problems);
    Pipeline(run);
    // The run is a local; its result is handed over, not copied.
    return std::move(run.result);
}

std::string CalculateVerdict(const CalculationInputs& inputs, bool inputsUsable,
                             SizingState& state) {
    static const VerdictMessages kNoMessages;
    Run run = MakeRun(inputs.form, inputs.currentMechanism, inputs.units, kNoMessages, state, false,
                      inputsUsable ? InputCheck::Usable : InputCheck::Unusable, {});
    Pipeline(run);
    return std::move(run.result.verdictMark);
}

MoveFigures CalculateFigures(const CalculationInputs& inputs) {
    static const VerdictMessages kNoMessages;
    SizingState state;
    state.profile.verticalMechanism =
        inputs.currentMechanism && IsVertical(*inputs.currentMechanism) ? 1 : 0;
    const bool usable = InputProblems(inputs.form, inputs.currentMechanism).empty();
    Run run = MakeRun(inputs.form, inputs.currentMechanism, inputs.units, kNoMessages, state, false,
                      usable ? InputCheck::Usable : InputCheck::Unusable, {}, Rounding::None);
    Pipeline(run);
    return std::move(run.figures);
}

}  // namespace torvex
