/*
 * Captures how a text input is currently understood by joining its typed text with the meaning
 * column, caption item and unit that the case's choices select.
 */
#include "model/TextReading.h"

#include <algorithm>

#include "engine/CaseInputs.h"
#include "engine/InputDomains.h"

namespace torvex {

std::optional<TextReading> ReadingOf(const SizingCase& form, std::optional<Mechanism> mechanism,
                                     const DisplayUnits& units, int field) {
    // Stays ahead of the table lookup below, which has no range check of its own.
    if (!InputUsed(form, mechanism, field)) {
        return std::nullopt;
    }
    const CaseInput& input = kCaseInputs[static_cast<std::size_t>(field)];
    int captionItem = 0;
    if (!input.captionList.empty()) {
        // The search result is used directly, so a captionList has to name a control of
        // kCaseInputs that has a selection.
        const auto list = std::ranges::find(kCaseInputs, input.captionList, &CaseInput::control);
        captionItem = form.*list->selection;
    }
    return TextReading{form.*input.text, MeaningColumn(input, form, mechanism), captionItem,
                       InputUnitText(form, mechanism, units, field)};
}

}  // namespace torvex
