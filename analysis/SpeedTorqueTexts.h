#pragma once

#include <string>
#include <string_view>

#include "analysis/SpeedTorque.h"

namespace torvex {

// The words of a speed-torque chart in one language (UTF-8).
struct SpeedTorqueTexts {
    std::string title;  // names the motor
    std::string speedAxis;
    std::string torqueAxis;  // names the torque unit
    std::string available;
    std::string rated;
    std::string continuous;
    std::string intermittent;
    std::string beyond;
    std::string accel;
    std::string constant;
    std::string decel;
    std::string rms;
};

// The chart's words for `view` from a string table (`string` gives the text of an id, as a
// resource set does).
SpeedTorqueTexts SpeedTorqueTextsOf(std::string_view (*string)(int id),
                                    const SpeedTorqueView& view);

// The view's readouts in one language: the RMS torque in the form's torque unit with its share
// of the rated torque, and the rest each move needs.
struct SpeedTorqueReadouts {
    std::string rms;
    std::string dwell;
};

SpeedTorqueReadouts SpeedTorqueReadoutsOf(std::string_view (*string)(int id),
                                          const SpeedTorqueView& view);

}  // namespace torvex
