#include "analysis/MotorComparison.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "casefile/CaseRecord.h"
#include "engine/InputReadyMask.h"
#include "engine/NumberText.h"
#include "simulation/PulseReadouts.h"
#include "simulation/SimulationDrawing.h"
#include "simulation/TorqueCurve.h"
#include "units/Mechanism.h"
#include "units/UnitConversion.h"

namespace torvex {
namespace {

constexpr std::string_view kPassingMark = "OK";

bool Passes(const MotorSizing& row) {
    return row.result.verdictMark == kPassingMark;
}

// Whether motor `a` is smaller than motor `b`: a lower rated torque, or the same and listed first.
bool Smaller(int a, int b) {
    const double ratedA = MotorRow(a).ratedTorque;
    const double ratedB = MotorRow(b).ratedTorque;
    return ratedA < ratedB || (ratedA == ratedB && a < b);
}

// Marks, in each family, the passing motor of lowest rated torque.
void MarkSmallestPassing(MotorComparison& rows) {
    for (MotorSizing& row : rows) {
        const std::string_view family = MotorFamily(MotorRow(row.motor));
        const auto beats = [&](const MotorSizing& other) {
            return Passes(other) && MotorFamily(MotorRow(other.motor)) == family &&
                   Smaller(other.motor, row.motor);
        };
        row.smallestPassing = Passes(row) && std::none_of(rows.begin(), rows.end(), beats);
    }
}

// The catalogue's maximum speed (min-1) in the speed unit the results show.
std::string ShownMaxSpeed(const MotorSpec& motor, int speedUnit) {
    const auto conversion = SpeedConversion(kSpeedMin, speedUnit);
    return FormatResult(conversion ? conversion->Apply(motor.maxSpeed) : motor.maxSpeed);
}

// The load factor each motor's torque graph writes. The curves of motors whose moves take the
// same times (usually all: the move is planned on the load side) are walked together.
void LoadFactors(const GraphGeometry& graph, const std::array<MotionProfile, kMotorCount>& moves,
                 const std::array<TorqueLevels, kMotorCount>& levels, int torqueDisplayUnit,
                 MotorComparison& rows) {
    std::array<bool, kMotorCount> done{};
    for (std::size_t first = 0; first < kMotorCount; ++first) {
        if (done[first] || !HoldsMove(moves[first])) {
            continue;
        }
        const auto sameTimes = [&](const MotionProfile& move) {
            return move.accelTime == moves[first].accelTime &&
                   move.constTime == moves[first].constTime &&
                   move.decelTime == moves[first].decelTime;
        };
        std::vector<std::size_t> group;
        std::vector<CurveOfMove> curves;
        for (std::size_t m = first; m < kMotorCount; ++m) {
            if (!done[m] && sameTimes(moves[m])) {
                done[m] = true;
                group.push_back(m);
                curves.push_back({levels[m], moves[m].torqueTimeConstant});
            }
        }
        std::vector<double> sums(group.size());
        TorqueCurveSumsOfSquares(graph, moves[first], curves, sums);
        for (std::size_t n = 0; n < group.size(); ++n) {
            const std::size_t m = group[n];
            rows[m].loadFactor =
                LoadFactorText(sums[n], graph, moves[m], levels[m], torqueDisplayUnit);
        }
    }
}

// How far a row that does not pass is from passing, smaller nearer: its verdict's severity, then
// its farthest limit; a verdict of unusable figures is farthest.
std::pair<int, double> DistanceFromPassing(const MotorSizing& row) {
    if (row.unusable || row.exceeded.empty())
        return {2, 0};
    const double share = row.exceeded.front().Share();
    return {row.exceeded.front().caution ? 0 : 1, std::isnan(share) ? INFINITY : share};
}

}  // namespace

int ClosestToPassing(const MotorComparison& rows) {
    if (std::any_of(rows.begin(), rows.end(), Passes))
        return -1;
    const auto closer = [](const MotorSizing& a, const MotorSizing& b) {
        const auto da = DistanceFromPassing(a);
        const auto db = DistanceFromPassing(b);
        return da != db ? da < db : Smaller(a.motor, b.motor);
    };
    return static_cast<int>(std::min_element(rows.begin(), rows.end(), closer) - rows.begin());
}

bool CanCompareMotors(unsigned inputReadyMask) {
    return (inputReadyMask | ReadyBit::Motor) == INPUT_READY_ALL;
}

std::string_view MotorFamily(const MotorSpec& motor) {
    return motor.model.substr(0, motor.model.find('-'));
}

MotorComparison CompareMotors(const CalculationInputs& inputs, const VerdictMessages& messages,
                              const GraphGeometry& torqueGraph) {
    // The form's records as a Calculate finds them: the vertical flag follows the mechanism
    // shown; nothing else of an earlier calculation changes a result.
    SizingState fresh;
    if (inputs.currentMechanism) {
        fresh.profile.verticalMechanism = IsVertical(*inputs.currentMechanism) ? 1 : 0;
    }
    SizingCase form = inputs.form;
    // What is unusable in the case is the same whatever the motor.
    const std::vector<InputProblem> problems = InputProblems(form, inputs.currentMechanism);
    MotorComparison rows;
    std::array<MotionProfile, kMotorCount> moves;
    std::array<TorqueLevels, kMotorCount> levels;
    for (int motor = 0; motor < kMotorCount; ++motor) {
        const auto m = static_cast<std::size_t>(motor);
        form.motorModel = motor;
        SizingState state = fresh;
        rows[m].motor = motor;
        rows[m].result =
            Calculate(form, inputs.currentMechanism, inputs.units, messages, state, problems);
        rows[m].verdictFlags = state.verdictFlags;
        rows[m].exceeded = ExceededLimits(state.readings, state.verdictFlags, inputs.units.speed);
        rows[m].unusable = state.readings.unusable;
        rows[m].motorMaxSpeed = ShownMaxSpeed(MotorRow(motor), inputs.units.speed);
        moves[m] = state.profile;
        levels[m] = ComputeTorqueLevels(TorqueInputsOf(form, rows[m].result),
                                        state.profile.verticalMechanism == 1);
    }
    LoadFactors(torqueGraph, moves, levels, inputs.units.torque, rows);
    MarkSmallestPassing(rows);
    return rows;
}

}  // namespace torvex
