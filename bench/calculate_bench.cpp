/*
 * Times the sizing calculation on two cases, the check of its inputs, and the conversions between
 * numbers and text. The two Calculate benchmarks share RunCalculate, which prepares units and
 * state before the loop so that only the call itself is timed. Results pass through DoNotOptimize,
 * since the compiler could otherwise drop work whose outcome is unused.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Calculate.h"
#include "engine/InputDomains.h"
#include "engine/NumberText.h"
#include "tests/engine/VerdictCases.h"

namespace torvex {
namespace {

using testing_cases::TwoReducerBallScrew;
using testing_cases::WorkedBaseCase;

// Built once at namespace scope, which keeps the making of the messages out of the measured loops.
const VerdictMessages kMessages = testing_cases::JapaneseMessages();

// One sizing object serves all iterations, with its vertical flag set from the mechanism
// beforehand.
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
    // The temporary case lives until RunCalculate returns, so the reference it takes stays valid
    // through the loop.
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
        // Makes the compiler treat the value as possibly changed, so it cannot format the constant
        // once and reuse the text.
        benchmark::DoNotOptimize(value);
        std::string text = FormatResult(value);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatResult);

}  // namespace
}  // namespace torvex

BENCHMARK_MAIN();
