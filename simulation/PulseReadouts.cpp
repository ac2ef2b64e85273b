/*
 * Turns a calculated move into whole-number pulse commands and the texts that show them.
 * ComputePulseCommands adds the 0.5 for rounding but leaves the cut to ComputePulseReadouts, so
 * other callers get the exact value. Application distance and speed are then worked back from the
 * cut commands.
 */
#include "simulation/PulseReadouts.h"

#include <cmath>

#include "engine/NumberText.h"
#include "simulation/Truncate.h"
#include "units/UnitConversion.h"

namespace torvex {
namespace {

constexpr int kPulseEntry = 1;

bool WritesBack(int basis, int unit) {
    return basis == kMotorMotion && unit == kPulseEntry;
}

}  // namespace

bool HoldsMove(const MotionProfile& profile) {
    // Infinite or NaN times fail here, as does a zero sum, which SpeedTrapezoid would otherwise
    // divide by.
    const double duration = (profile.accelTime + profile.constTime) + profile.decelTime;
    return std::isfinite(duration) && duration > 0;
}

PulseCommands ComputePulseCommands(const DriveSettings& drive, const MotionProfile& profile) {
    const double res = drive.resolution;
    // With 10000 pulses per revolution, 1500 r/min and a 100 pps unit this is 10000 * 25 / 100 +
    // 0.5 = 2500.5, cut to 2500 later.
    return {
        .speed = res * (profile.motorSpeedMin / 60) / drive.ppsUnit + 0.5,
        .accel = res * (profile.motorAccel / kTwoPi) / 1000 + 0.5,
    };
}

PulseReadouts ComputePulseReadouts(const DriveSettings& drive, const MotionProfile& profile,
                                   const MotionChoices& choices) {
    PulseReadouts out;
    if (!HoldsMove(profile)) {
        return out;
    }
    const double res = drive.resolution;
    const double u = drive.ppsUnit;
    const PulseCommands commands = ComputePulseCommands(drive, profile);

    const int p = TruncToInt(res * profile.motorRevolutions + 0.5);
    out.paramP = FormatInt(p);
    // Scaled by the revolutions that p whole pulses really give over those asked for.
    out.appDistance = FormatFixedPadded(profile.appDistance * (p / res) / profile.motorRevolutions);

    const int s = TruncToInt(commands.speed);
    out.paramS = FormatInt(s);
    out.appSpeed =
        FormatFixedPadded(profile.appSpeed * ((s * u) / res * 60) / profile.motorSpeedMin);

    const int a = TruncToInt(commands.accel);
    out.paramA = FormatInt(a);

    if (WritesBack(choices.motionBasis, choices.distanceUnit)) {
        out.distanceInput = out.paramP;
    }
    if (WritesBack(choices.motionBasis, choices.speedUnit)) {
        // The input takes pps, not steps: 2500 steps of 100 pps are written as 250000.
        out.speedInput = FormatInt(TruncToInt(s * u));
    }
    if (WritesBack(choices.motionBasis, choices.accelUnit)) {
        out.accelInput = out.paramA;
    }
    return out;
}

}  // namespace torvex
