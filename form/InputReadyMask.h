#pragma once

namespace torvex {

// The thirteen readiness bits of the form: Calculate is offered exactly when all are set.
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

inline constexpr unsigned INPUT_READY_ALL = 8191;      // 0x1FFF
inline constexpr unsigned INPUT_READY_INITIAL = 8096;  // 0x1FA0: decel ratio and reducers

// Sets or clears `bit` in `mask`.
constexpr void SetReadyBit(unsigned& mask, unsigned bit, bool on) {
    mask = on ? (mask | bit) : (mask & ~bit);
}

}  // namespace torvex
