#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Calculate.h"
#include "engine/InputDomains.h"
#include "engine/NumberText.h"
#include "tests/engine/WorkedCase.h"

namespace torvex {
namespace {

// Literals of one character are assigned as strings, not C strings: GCC 12 at -O3 warns
// falsely (-Wrestrict) on std::string::operator=(const char*) with a one-character literal.
using namespace std::string_literals;

using testing_cases::WorkedBaseCase;

const VerdictMessages kMessages = testing_cases::JapaneseMessages();

// KX20-D, gear then pulley reducer by weight, vertical ball screw given by density, motor
// motion in pulses: the longest road through the pipeline.
SizingCase TwoReducerBallScrew() {
    SizingCase form = WorkedBaseCase();
    form.motorModel = 9;
    form.red1Type = 1;
    form.red1In = "1"s;
    form.red1Out = "3"s;
    form.red1MassMode = 1;
    form.red1InMass = "0.05";
    form.red1OutMass = "0.2";
    form.red1InPcd = "20";
    form.red1OutPcd = "60";
    form.red2Type = 2;
    form.red2In = "20";
    form.red2Out = "40";
    form.red2MassMode = 1;
    form.red2InMass = "0.03";
    form.red2OutMass = "0.1";
    form.red2BeltWeight = "0.02";
    form.mechanism = IndexOf(Mechanism::BallScrewVertical);
    form.loadWeight = "5"s;
    form.frictionMode = 1;
    form.friction = "0.05";
    form.mechField3 = "10";
    form.mechMassMode = 2;
    form.mechField4 = "7.85";
    form.mechField5 = "12";
    form.mechField6 = "300";
    form.extForce = "20";
    form.motionBasis = 1;
    form.speed = "20000";
    form.speedUnit = 1;
    form.accelMode = 0;
    form.accel = "100";
    form.accelUnit = 1;
    form.distance = "50000";
    form.distanceUnit = 1;
    form.resolution = "1000";
    return form;
}

void RunCalculate(benchmark::State& state, const SizingCase& form, Mechanism mechanism) {
    const DisplayUnits units;
    SizingState sizing;
    sizing.profile.verticalMechanism = IsVertical(mechanism) ? 1 : 0;
    for (auto _ : state) {
        SizingResult result = Calculate(form, mechanism, units, kMessages, sizing);
        benchmark::DoNotOptimize(result);
    }
}

void BM_CalculateBaseCase(benchmark::State& state) {
    RunCalculate(state, WorkedBaseCase(), Mechanism::BeltHorizontal);
}
BENCHMARK(BM_CalculateBaseCase);

void BM_CalculateTwoReducerBallScrewMotorMotion(benchmark::State& state) {
    RunCalculate(state, TwoReducerBallScrew(), Mechanism::BallScrewVertical);
}
BENCHMARK(BM_CalculateTwoReducerBallScrewMotorMotion);

// The check of the used inputs that every Calculate now makes, on the longest road; compare
// with BM_CalculateTwoReducerBallScrewMotorMotion of the same run.
void BM_InputProblemsTwoReducerBallScrew(benchmark::State& state) {
    const SizingCase form = TwoReducerBallScrew();
    for (auto _ : state) {
        std::vector<InputProblem> problems = InputProblems(form, Mechanism::BallScrewVertical);
        benchmark::DoNotOptimize(problems);
    }
}
BENCHMARK(BM_InputProblemsTwoReducerBallScrew);

// The two text conversions every result goes through.
void BM_ReadNumber(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadNumber("95.493"));
    }
}
BENCHMARK(BM_ReadNumber);

void BM_FormatResult(benchmark::State& state) {
    double value = 95.492965857866594;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        std::string text = FormatResult(value);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatResult);

}  // namespace
}  // namespace torvex

BENCHMARK_MAIN();
