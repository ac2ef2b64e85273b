/*
 * Explains why inputs of the form are marked. FindFieldNotes passes each input through NoteOf,
 * which tests the possible reasons in a fixed order and stops at the first, so an input gets at
 * most one note.
 */
#include "form/InputFeedback.h"

#include <algorithm>

#include "engine/NumberText.h"

namespace torvex {

namespace {

std::optional<FieldNote> NoteOf(const InputState& input, std::optional<Mechanism> mechanism) {
    if (!input.shown && !input.blocksCalculate)
        return std::nullopt;
    const std::optional<InputDomain> domain = DomainOf(input.field, mechanism);
    const auto note = [&](FieldNoteKind kind) {
        return FieldNote{input.control,
                         input.field,
                         kind,
                         domain.value_or(InputDomain::AnyNumber),
                         input.shown,
                         input.blocksCalculate,
                         input.list ? 0 : ReadNumber(input.text)};
    };
    // Without a domain there is no number to judge, so an edit is then treated like a list.
    if (input.list || !domain)
        return input.blocksCalculate ? std::optional(note(FieldNoteKind::NoChoice)) : std::nullopt;
    const std::optional<InputFault> fault = TextFault(input.text, *domain);
    if (fault == InputFault::NotANumber)
        return note(FieldNoteKind::NotANumber);
    // Comes before the domain test: a needed edit that reads as 0 is told as having no number,
    // even where 0 also lies outside its domain.
    if (input.blocksCalculate)
        return note(FieldNoteKind::NoNumber);
    if (fault)
        return note(FieldNoteKind::OutOfDomain);
    if (input.reinterpreted && input.shown)
        return note(FieldNoteKind::Reinterpreted);
    return std::nullopt;
}

}  // namespace

bool BlocksCalculate(unsigned mask, int control) {
    const auto input = std::ranges::find(kReadyInputs, control, &ReadyInput::control);
    // With mask 0x1FA0, bit 3 (Speed) is clear, so the speed input blocks; bit 5 (DecelRatio) is
    // set, so that one does not.
    return input != kReadyInputs.end() && (mask & input->bit) == 0;
}

std::vector<FieldNote> FindFieldNotes(std::span<const InputState> inputs,
                                      std::optional<Mechanism> mechanism) {
    std::vector<FieldNote> notes;
    for (const InputState& input : inputs) {
        if (const auto note = NoteOf(input, mechanism))
            notes.push_back(*note);
    }
    return notes;
}

}  // namespace torvex
