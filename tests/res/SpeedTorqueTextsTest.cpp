#include "res/SpeedTorqueTexts.h"

#include <gtest/gtest.h>

#include "res/Resources.h"
#include "units/DisplayUnits.h"

namespace torvex::res {
namespace {

// A light load: an RMS torque and a rest far below 1 read with four significant digits, not 0.
TEST(SpeedTorqueReadouts, FiguresBelowOneKeepFourSignificantDigits) {
    SpeedTorqueView view = MotorCurveView(0, kTorqueNm);  // KX10-S1, 0.0312 N·m rated
    view.hasMove = true;
    view.rmsTorque = 0.000308;
    view.dwell = {DwellNeed::Rest, 0.0004321};
    const SpeedTorqueReadouts readouts = SpeedTorqueReadoutsOf(JapaneseResources(), view);
    EXPECT_EQ(readouts.rms, "0.0003080 Nm（定格トルクの 0.9872 %）");
    EXPECT_EQ(readouts.dwell, "0.0004321 秒");
}

// The speed axis names the case's speed unit.
TEST(SpeedTorqueTexts, SpeedAxisNamesTheCasesSpeedUnit) {
    SpeedTorqueView view = MotorCurveView(0, kTorqueNm);
    view.speedDisplayUnit = kSpeedRadS;
    EXPECT_EQ(SpeedTorqueTextsOf(JapaneseResources(), view).speedAxis, "モータ回転速度 (rad/s)");
    view.speedDisplayUnit = kSpeedMin;
    EXPECT_EQ(SpeedTorqueTextsOf(JapaneseResources(), view).speedAxis, "モータ回転速度 (min-1)");
}

}  // namespace
}  // namespace torvex::res
