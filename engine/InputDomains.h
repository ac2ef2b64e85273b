#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/CaseInputs.h"
#include "engine/SizingCase.h"
#include "units/Mechanism.h"

namespace torvex {

// Why a text is not a usable value of its input.
enum class InputFault {
    Empty,        // no text, or blanks only, where 0 lies outside the domain
    NotANumber,   // not wholly a finite decimal number ("12abc", "1,5e2", "nan", "1e999")
    OutOfDomain,  // a number outside the input's domain
};

// One text input of the case that is not usable: its case-file field (an index into
// kCaseInputs), why, and the domain it must lie in (so a message can say "must be > 0").
struct InputProblem {
    int field;
    InputFault fault;
    InputDomain domain;

    friend bool operator==(const InputProblem&, const InputProblem&) = default;
};

// Whether `value` (finite) is a value of `domain`.
bool DomainContains(InputDomain domain, double value);

// The fault of `text` as a value of `domain`, if any. Blanks around the number are ignored; an
// empty text reads as 0 and is a fault (Empty) only where 0 lies outside the domain.
std::optional<InputFault> TextFault(std::string_view text, InputDomain domain);

// The domain of text field `field` when the form shows `mechanism`'s layout (a field's meaning
// can follow the mechanism: field 3 is a belt's weight, a screw's pitch or a table's inertia);
// std::nullopt for a selection field or a number outside 0-45.
std::optional<InputDomain> DomainOf(int field, std::optional<Mechanism> mechanism);

// Whether the calculation of `form` with `mechanism`'s formulas reads text field `field`: by
// the reducer kinds and mass modes, the mechanism family and its mass mode. The fields it
// reads are those the form's layout shows, except the rotary table's load weight, which is
// shown but enters no formula. Without a mechanism, the belt formulas are read.
bool InputUsed(const SizingCase& form, std::optional<Mechanism> mechanism, int field);

// The problem of text field `field` whether or not the case uses it (the form marks hidden
// fields too); std::nullopt when its text is usable or `field` is not a text field.
std::optional<InputProblem> InputProblemOf(const SizingCase& form,
                                           std::optional<Mechanism> mechanism, int field);

// Every text field the case uses whose text is not usable, in case-field order.
std::vector<InputProblem> InputProblems(const SizingCase& form, std::optional<Mechanism> mechanism);
// The same, with the mechanism selected in `form`.
std::vector<InputProblem> InputProblems(const SizingCase& form);

}  // namespace torvex
