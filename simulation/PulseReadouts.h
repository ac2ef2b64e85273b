#pragma once

#include <optional>
#include <string>

#include "engine/MotionProfile.h"

namespace torvex {

// The two settings of the pulse-train drive, as read from their texts.
struct DriveSettings {
    double resolution = 0;  // pulses per motor revolution
    double ppsUnit = 0;     // pps per step of the speed command
};

// The exact commands before truncation: speed in steps of the pps unit and acceleration in
// kpps^2, both with 0.5 added for rounding.
struct PulseCommands {
    double speed = 0;  // Su, also the full scale of the speed graph's query labels
    double accel = 0;  // Au
};

PulseCommands ComputePulseCommands(const DriveSettings& drive, const MotionProfile& profile);

// The list selections that decide whether the rounded commands are written back into the
// operating-condition inputs: only under motor motion (basis 1) with a pulse unit (entry 1).
struct MotionChoices {
    int motionBasis = 0;
    int speedUnit = -1;
    int accelUnit = -1;
    int distanceUnit = -1;
};

// The texts of the command readouts and of the inputs they replace.
struct PulseReadouts {
    std::string paramP;                        // IDC_PARAM_P, "%d"
    std::string appDistance;                   // IDC_APP_DISTANCE, "%10.3f"
    std::string paramS;                        // IDC_PARAM_S, "%d"
    std::string appSpeed;                      // IDC_APP_SPEED, "%10.3f"
    std::string paramA;                        // IDC_PARAM_A, "%d"
    std::optional<std::string> distanceInput;  // new text of IDC_DISTANCE
    std::optional<std::string> speedInput;     // new text of IDC_SPEED
    std::optional<std::string> accelInput;     // new text of IDC_ACCEL
};

// The readouts of the calculated move. Before a move has been calculated (see HoldsMove) every
// readout is empty and no input is replaced.
PulseReadouts ComputePulseReadouts(const DriveSettings& drive, const MotionProfile& profile,
                                   const MotionChoices& choices);

// True when the profile holds a move of finite, positive duration.
bool HoldsMove(const MotionProfile& profile);

}  // namespace torvex
