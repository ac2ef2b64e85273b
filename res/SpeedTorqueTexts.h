#pragma once

#include <string>

#include "analysis/SpeedTorque.h"
#include "res/Resources.h"

namespace torvex::res {

// The chart's words for `view` in the language of `resources`.
SpeedTorqueTexts SpeedTorqueTextsOf(const ResourceSet& resources, const SpeedTorqueView& view);

// The view's readouts in one language: the RMS torque in the form's torque unit with its share
// of the rated torque, and the rest each move needs.
struct SpeedTorqueReadouts {
    std::string rms;
    std::string dwell;
};

SpeedTorqueReadouts SpeedTorqueReadoutsOf(const ResourceSet& resources,
                                          const SpeedTorqueView& view);

}  // namespace torvex::res
