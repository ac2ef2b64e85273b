#pragma once

#include <string>

#include "analysis/SpeedTorque.h"
#include "res/Resources.h"

namespace torvex::calc {

// The lines --rms adds to the text report: the exact RMS torque in the shown torque unit with its
// share of the rated torque, and the rest each move needs.
std::string RmsTextReport(const SpeedTorqueView& view, const res::ResourceSet& resources);

// The JSON object `json` with the member "rms" that --rms adds before its closing brace: RMS and
// rated torque in N·m, the dwell's need ("none", "rest", "impossible" or "undefined") and its
// seconds.
std::string WithRmsMember(std::string json, const SpeedTorqueView& view);

}  // namespace torvex::calc
