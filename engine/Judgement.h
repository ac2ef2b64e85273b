#pragma once

#include <string>

#include "engine/Calculate.h"

namespace torvex {

inline constexpr double kInertiaRatioLimit = 10.0;
inline constexpr double kTorqueCautionPercent = 75.0;
inline constexpr double kTorqueLimitPercent = 100.0;

// The verdict of one calculation as the checks build it: the text with one message per failed
// or doubtful check, and the verdict flags (which start from the previous calculation's).
class Judgement {
  public:
    Judgement(const VerdictMessages& messages, unsigned previousFlags);

    // J1: the unrounded inertia ratio against 10.
    void CheckInertia(double ratio);
    // J2: the motor top speed against the motor's maximum speed, both min-1.
    void CheckSpeed(double speedMin, double maxSpeedMin);
    // J3: the total torque (N·m) against the available torque; returns the torque ratio text,
    // "N/A" when the motor delivers nothing at that speed.
    std::string CheckTorque(double totalTorque, double availableTorque);
    // The verdict: "OK", "!?" or "NG"; a clean verdict's text becomes the usable message.
    std::string Conclude();

    const std::string& text() const { return text_; }
    unsigned flags() const { return flags_; }

  private:
    void Set(unsigned bits, bool on);

    const VerdictMessages& messages_;
    std::string text_;
    unsigned flags_;
};

}  // namespace torvex
