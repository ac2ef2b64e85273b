#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/InputDomains.h"
#include "engine/InputReadyMask.h"
#include "res/ControlIds.h"
#include "units/Mechanism.h"

namespace torvex {

// The input each readiness bit stands for.
struct ReadyInput {
    unsigned bit;
    int control;
};

inline constexpr std::array<ReadyInput, 13> kReadyInputs{{
    {ReadyBit::Motor, res::IDC_MOTOR_MODEL},
    {ReadyBit::Mechanism, res::IDC_MECHANISM},
    {ReadyBit::MechField5, res::IDC_MECH_FIELD5},
    {ReadyBit::Speed, res::IDC_SPEED},
    {ReadyBit::Accel, res::IDC_ACCEL},
    {ReadyBit::DecelRatio, res::IDC_DECEL_RATIO},
    {ReadyBit::Distance, res::IDC_DISTANCE},
    {ReadyBit::Red1In, res::IDC_RED1_IN},
    {ReadyBit::Red1Out, res::IDC_RED1_OUT},
    {ReadyBit::Red2In, res::IDC_RED2_IN},
    {ReadyBit::Red2Out, res::IDC_RED2_OUT},
    {ReadyBit::Red1Efficiency, res::IDC_RED1_EFFICIENCY},
    {ReadyBit::Red2Efficiency, res::IDC_RED2_EFFICIENCY},
}};

// Whether the readiness bit of `control` is clear in `mask`; false for an input without a bit.
bool BlocksCalculate(unsigned mask, int control);

// One input of the form as it shows.
struct InputState {
    int control;
    int field;             // its case field
    bool list;             // a selection list, else an edit
    bool shown;            // on the form in the current layout
    bool blocksCalculate;  // its readiness bit is clear
    std::string text;      // an edit's text
    bool reinterpreted;    // its number is now read otherwise than it was typed
};

enum class FieldNoteKind {
    NoChoice,       // a list that Calculate needs has no selection
    NoNumber,       // an edit that Calculate needs reads as 0
    NotANumber,     // the text is not wholly a finite number
    OutOfDomain,    // the number, or the 0 of an empty text, lies outside the input's domain
    Reinterpreted,  // the number was typed under another meaning or unit than it is read in now
};

// Why an input is marked.
struct FieldNote {
    int control;
    int field;
    FieldNoteKind kind;
    InputDomain domain;  // for OutOfDomain
    bool shown;
    bool blocksCalculate;
    double readAs;  // what the text reads as
};

// The marks of the inputs under `mechanism`'s layout, in the order of `inputs`. A hidden input
// counts only while it keeps Calculate off.
std::vector<FieldNote> FindFieldNotes(std::span<const InputState> inputs,
                                      std::optional<Mechanism> mechanism);

}  // namespace torvex
