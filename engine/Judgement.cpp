#include "engine/Judgement.h"

#include <cmath>
#include <utility>

#include "engine/NumberText.h"

namespace torvex {

Judgement::Judgement(const VerdictMessages& messages, unsigned previousFlags)
    : messages_(messages), flags_(previousFlags) {}

void Judgement::Set(unsigned bits, bool on) {
    flags_ = on ? (flags_ | bits) : (flags_ & ~bits);
}

void Judgement::Read(double value) {
    notFinite_ = notFinite_ || !std::isfinite(value);
}

void Judgement::CheckInertia(double ratio) {
    Read(ratio);
    readings_.inertiaRatio = ratio;
    const bool failed = ratio > kInertiaRatioLimit;
    if (failed) {
        text_ += messages_.inertiaNG;
    }
    Set(VerdictFlags::InertiaNG, failed);
}

void Judgement::CheckSpeed(double speedMin, double maxSpeedMin) {
    Read(speedMin);
    readings_.speedMin = speedMin;
    readings_.maxSpeedMin = maxSpeedMin;
    const bool failed = speedMin > maxSpeedMin;
    if (failed) {
        text_ += messages_.speedNG;
    }
    Set(VerdictFlags::SpeedNG, failed);
}

std::optional<double> Judgement::CheckTorqueRatio(double totalTorque, double availableTorque) {
    // No torque available reads "N/A" and counts as a ratio of 0; so does a NaN ratio.
    const bool deliverable = availableTorque != 0;
    const double ratio = deliverable ? totalTorque / availableTorque * 100 : 0;
    Read(ratio);
    readings_.torquePercent = ratio;
    const bool overLimit = ratio > kTorqueLimitPercent;
    const bool noMargin = ratio > kTorqueCautionPercent && !overLimit;
    if (noMargin) {
        text_ += messages_.torqueCaution;
    } else if (overLimit) {
        text_ += messages_.torqueNG;
    }
    Set(VerdictFlags::TorqueNG, overLimit);
    Set(VerdictFlags::TorqueCaution, noMargin);
    return deliverable ? std::optional<double>(ratio) : std::nullopt;
}

std::string Judgement::CheckTorque(double totalTorque, double availableTorque) {
    const std::optional<double> ratio = CheckTorqueRatio(totalTorque, availableTorque);
    return ratio ? FormatResult(*ratio) : std::string("N/A");
}

void Judgement::RejectInput(std::string_view label) {
    constexpr std::string_view kLabelPlace = "%1";
    std::string message = messages_.inputUnusable;
    if (const auto place = message.find(kLabelPlace); place != std::string::npos) {
        message.replace(place, kLabelPlace.size(), label);
    }
    rejection_ = std::move(message);
}

std::string Judgement::Conclude() {
    // The outcome is taken from the checks themselves rather than from the message texts, so
    // an empty or repeated message in a language's string table cannot turn a failure into
    // a pass. The cause of unusable figures, if known, stands before the checks' messages.
    constexpr unsigned kFailures =
        VerdictFlags::InertiaNG | VerdictFlags::SpeedNG | VerdictFlags::TorqueNG;
    const bool unusable = rejection_ || notFinite_;
    readings_.unusable = unusable;
    if (unusable) {
        text_.insert(0, rejection_ ? *rejection_ : messages_.resultNotFinite);
    }
    const bool failed = unusable || (flags_ & kFailures) != 0;
    const bool caution = (flags_ & VerdictFlags::TorqueCaution) != 0;
    if (!failed && !caution) {
        text_ = messages_.usable;
        Set(VerdictFlags::VerdictNG | VerdictFlags::TorqueCaution | VerdictFlags::VerdictCaution,
            false);
        return "OK";
    }
    Set(VerdictFlags::VerdictNG, failed);
    Set(VerdictFlags::VerdictCaution, caution);
    return failed ? "NG" : "!?";
}

}  // namespace torvex
