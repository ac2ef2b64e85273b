#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/SizingCase.h"
#include "units/DisplayUnits.h"
#include "units/Mechanism.h"

namespace torvex {

// How the formulas read the number in a text input: under which of the input's meanings (its
// column of meanings and the item of its caption list) and in which unit. A text typed under one
// reading and kept while the case's choices give it another now means something else.
struct TextReading {
    std::string text;
    std::size_t column = 0;
    int captionItem = 0;
    std::string unit;

    bool operator==(const TextReading&) const = default;
    // Read as the same quantity in the same unit, whatever the text.
    bool SameMeaning(const TextReading& other) const {
        return column == other.column && captionItem == other.captionItem && unit == other.unit;
    }
};

// How text input `field` of `form` is read with `mechanism`'s layout and `units`; nullopt while
// no formula reads it (or `field` is no text input).
std::optional<TextReading> ReadingOf(const SizingCase& form, std::optional<Mechanism> mechanism,
                                     const DisplayUnits& units, int field);

}  // namespace torvex
