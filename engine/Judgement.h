#pragma once

#include <optional>
#include <string>
#include <string_view>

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
    // J3 without the ratio's text: the ratio, or std::nullopt for "N/A".
    std::optional<double> CheckTorqueRatio(double totalTorque, double availableTorque);
    // Inputs the case uses are not usable: the verdict is "NG", and the message naming them (by
    // `labels`, joined as the message words them) comes first.
    void RejectInput(std::string_view labels);
    // The verdict: "OK", "!?" or "NG"; a clean verdict's text becomes the usable message. A
    // rejected input or a check that read a non-finite number makes it "NG".
    std::string Conclude();

    const std::string& text() const { return text_; }
    unsigned flags() const { return flags_; }
    const VerdictReadings& readings() const { return readings_; }

  private:
    void Set(unsigned bits, bool on);
    void Read(double value);

    const VerdictMessages& messages_;
    std::string text_;
    std::optional<std::string> rejection_;  // the message of a rejected input
    bool notFinite_ = false;                // a check read an infinite or NaN number
    unsigned flags_;
    VerdictReadings readings_;
};

}  // namespace torvex
