#pragma once

namespace torvex {

// The thirteen readiness bits of the form: Calculate is offered exactly when all are set. Each
// belongs to an input of kCaseInputs (engine/CaseInputs.h), which says when the input sets it.
namespace ReadyBit {
inline constexpr unsigned Motor = 1u << 0;
inline constexpr unsigned Mechanism = 1u << 1;
inline constexpr unsigned MechField5 = 1u << 2;
inline constexpr unsigned Speed = 1u << 3;
inline constexpr unsigned Accel = 1u << 4;
inline constexpr unsigned DecelRatio = 1u << 5;
inline constexpr unsigned Distance = 1u << 6;
inline constexpr unsigned Red1In = 1u << 7;
inline constexpr unsigned Red1Out = 1u << 8;
inline constexpr unsigned Red2In = 1u << 9;
inline constexpr unsigned Red2Out = 1u << 10;
inline constexpr unsigned Red1Efficiency = 1u << 11;
inline constexpr unsigned Red2Efficiency = 1u << 12;
}  // namespace ReadyBit

// Every bit set: the mask a case file stores for a case ready to calculate (8191).
inline constexpr unsigned INPUT_READY_ALL = (ReadyBit::Red2Efficiency << 1) - 1;
// A new form: the deceleration ratio holds its default and no reducer is chosen (8096).
inline constexpr unsigned INPUT_READY_INITIAL =
    INPUT_READY_ALL & ~(ReadyBit::Motor | ReadyBit::Mechanism | ReadyBit::MechField5 |
                        ReadyBit::Speed | ReadyBit::Accel | ReadyBit::Distance);
static_assert(INPUT_READY_ALL == 8191 && INPUT_READY_INITIAL == 8096);

// Sets or clears `bit` in `mask`.
constexpr void SetReadyBit(unsigned& mask, unsigned bit, bool on) {
    mask = on ? (mask | bit) : (mask & ~bit);
}

}  // namespace torvex
