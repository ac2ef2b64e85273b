#pragma once

#include <optional>
#include <string>

#include "units/UnitConversion.h"

namespace torvex {

// Replaces a number text by "%0.3f" of its value in the new unit, as a change of display unit
// rewrites an input; an empty or non-numeric text reads as 0. Without a conversion the text
// stays as typed.
void ConvertNumberText(std::string& text, const std::optional<UnitConversion>& conversion);

}  // namespace torvex
