/*
 * Judges the typed texts of a sizing case: whether each is a usable number for its input, and
 * whether the calculation reads it at all. Both answers come from the constant rows of
 * kCaseInputs, so nothing here keeps state. A text is trimmed, parsed and then tested against the
 * domain of the meaning in force. InputProblems asks InputUsed first and InputProblemOf second,
 * while a direct call of InputProblemOf judges unused fields too.
 */
#include "engine/InputDomains.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace torvex {
namespace {

// Null for a selection row as well as for a bad index, so a non-null result has a `text` member
// that can be dereferenced. The range test must stay ahead of the table access.
const CaseInput* TextInputOf(int field) {
    if (field < 0 || static_cast<std::size_t>(field) >= kCaseInputs.size() ||
        !kCaseInputs[static_cast<std::size_t>(field)].text) {
        return nullptr;
    }
    return &kCaseInputs[static_cast<std::size_t>(field)];
}

using enum InputDomain;

constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The finite value of a text that is wholly a decimal number, sign and exponent allowed.
std::optional<double> WholeNumber(std::string_view text) {
    // from_chars takes no plus sign; a second sign after it stays a fault.
    if (text.starts_with('+') && !text.substr(1).starts_with('-')) {
        text.remove_prefix(1);
    }
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops quietly at the first foreign character, hence the test against `end`. It
    // also accepts "inf" and "nan", which only isfinite turns away.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

bool DomainContains(InputDomain domain, double value) {
    switch (domain) {
        case AnyNumber:
            return true;
        case AtLeastZero:
            return value >= 0;
        case AboveZero:
            return value > 0;
        case Percentage:
            return value > 0 && value <= 100;
        case PositiveWhole:
            // 0.5 fails the first test, 1000.5 the second, since its floor is 1000.
            return value >= 1 && std::floor(value) == value;
    }
    return false;
}

std::optional<InputFault> TextFault(std::string_view text, InputDomain domain) {
    const std::string_view number = Trimmed(text);
    if (number.empty()) {
        return DomainContains(domain, 0) ? std::nullopt : std::optional(InputFault::Empty);
    }
    const std::optional<double> value = WholeNumber(number);
    if (!value) {
        return InputFault::NotANumber;
    }
    return DomainContains(domain, *value) ? std::nullopt : std::optional(InputFault::OutOfDomain);
}

std::optional<InputDomain> DomainOf(int field, std::optional<Mechanism> mechanism) {
    const CaseInput* input = TextInputOf(field);
    if (!input) {
        return std::nullopt;
    }
    // Only the mechanism family changes a domain; a reducer's fields keep theirs in every kind.
    const bool byFamily = input->decidedBy == DecidedBy::Family;
    // Column 0 serves the reducers because ByReducer gives its unused columns the domain of the
    // used one.
    return input
        ->meanings[byFamily ? ColumnOf(mechanism ? FamilyOf(*mechanism) : MechanismFamily::Belt)
                            : 0]
        .domain;
}

bool InputUsed(const SizingCase& form, std::optional<Mechanism> mechanism, int field) {
    const CaseInput* input = TextInputOf(field);
    if (!input) {
        return false;
    }
    // Reducer 2 is read only behind a reducer 1.
    if (input->decidedBy == DecidedBy::Reducer2Kind && ReducerKindColumn(form.red1Type) == 0) {
        return false;
    }
    const InputMeaning& meaning = input->meanings[MeaningColumn(*input, form, mechanism)];
    // An unused meaning has no mode bits and so never matches. A screw length has only
    // kReadAsDensity (4): in weight mode (2), 4 & 2 is 0 and it is not read.
    return (meaning.readIn & ReadInBit(MassModeOf(*input, form))) != 0;
}

std::optional<InputProblem> InputProblemOf(const SizingCase& form,
                                           std::optional<Mechanism> mechanism, int field) {
    const std::optional<InputDomain> domain = DomainOf(field, mechanism);
    if (!domain) {
        return std::nullopt;
    }
    const std::string& text = form.*kCaseInputs[static_cast<std::size_t>(field)].text;
    const std::optional<InputFault> fault = TextFault(text, *domain);
    if (!fault) {
        return std::nullopt;
    }
    return InputProblem{field, *fault, *domain};
}

std::vector<InputProblem> InputProblems(const SizingCase& form,
                                        std::optional<Mechanism> mechanism) {
    std::vector<InputProblem> problems;
    for (int field = 0; field < static_cast<int>(kCaseInputs.size()); ++field) {
        // Selections drop out here too, and a bad text left in a hidden field is not reported.
        if (!InputUsed(form, mechanism, field)) {
            continue;
        }
        if (std::optional<InputProblem> problem = InputProblemOf(form, mechanism, field)) {
            problems.push_back(*problem);
        }
    }
    return problems;
}

std::vector<InputProblem> InputProblems(const SizingCase& form) {
    return InputProblems(form, MechanismOfIndex(form.mechanism));
}

}  // namespace torvex
