#include "form/InputFeedback.h"

#include <algorithm>
#include <optional>

#include "engine/NumberText.h"

namespace torvex {

namespace {

std::optional<InputProblem> ProblemOf(const InputState& input) {
    if (!input.shown && !input.blocksCalculate)
        return std::nullopt;
    const double readAs = input.list ? 0 : ReadNumber(input.text);
    const auto problem = [&](InputProblemKind kind) {
        return InputProblem{input.control, kind, input.shown, input.blocksCalculate, readAs};
    };
    if (input.list)
        return input.blocksCalculate ? std::optional(problem(InputProblemKind::NoChoice))
                                     : std::nullopt;
    if (!input.text.empty() && !IsPlainNumber(input.text))
        return problem(InputProblemKind::NotANumber);
    if (input.blocksCalculate)
        return problem(InputProblemKind::NoNumber);
    return std::nullopt;
}

}  // namespace

bool BlocksCalculate(unsigned mask, int control) {
    const auto input = std::ranges::find(kReadyInputs, control, &ReadyInput::control);
    return input != kReadyInputs.end() && (mask & input->bit) == 0;
}

std::vector<InputProblem> FindInputProblems(std::span<const InputState> inputs) {
    std::vector<InputProblem> problems;
    for (const InputState& input : inputs) {
        if (const auto problem = ProblemOf(input))
            problems.push_back(*problem);
    }
    std::ranges::stable_partition(problems, &InputProblem::blocksCalculate);
    return problems;
}

}  // namespace torvex
