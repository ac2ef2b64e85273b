/*
 * Rewrites number texts in a new unit; each conversion rounds to three decimals, so converting
 * back may not restore the original.
 */
#include "model/NumberConversion.h"

#include "engine/NumberText.h"

namespace torvex {

void ConvertNumberText(std::string& text, const std::optional<UnitConversion>& conversion) {
    if (conversion) {
        text = FormatResult(conversion->Apply(ReadNumber(text)));
    }
}

}  // namespace torvex
