// The readiness mask follows the user's typing and choices; Calculate and Update follow it.
#include <gtest/gtest.h>

#include "res/ControlIds.h"
#include "tests/form/FormUser.h"

namespace torvex::test {
namespace {

using namespace res;
using namespace Qt::StringLiterals;

// A belt mechanism with every required input typed: Calculate is enabled.
struct ReadyForm {
    // The state comes first because the user is built on it.
    ProgramState state;
    FormUser user{state};
    // The deceleration ratio is not typed, because the form opens with a usable one. Update is
    // still disabled at the end, since nothing has been calculated.
    ReadyForm() {
        user.Choose(IDC_MOTOR_MODEL, 0);
        user.Choose(IDC_MECHANISM, 0);
        user.Type(IDC_MECH_FIELD5, u"20"_s);
        user.Type(IDC_SPEED, u"100"_s);
        user.Type(IDC_ACCEL, u"1000"_s);
        user.Type(IDC_DISTANCE, u"100"_s);
    }
};

TEST(FormReadiness, MotorBeltAndFourNonZeroInputsEnableCalculate) {
    ProgramState state;
    FormUser user(state);
    // Building the dialog alone leaves the mask at its initial value.
    EXPECT_EQ(state.inputReadyMask, INPUT_READY_INITIAL);
    user.Choose(IDC_MOTOR_MODEL, 0);
    user.Choose(IDC_MECHANISM, 0);
    user.Type(IDC_MECH_FIELD5, u"20"_s);
    user.Type(IDC_SPEED, u"100"_s);
    user.Type(IDC_ACCEL, u"1000"_s);
    // One required input, the distance, is still empty, and that is enough to hold Calculate back.
    EXPECT_FALSE(user.Enabled(IDC_CALCULATE));
    user.Type(IDC_DISTANCE, u"100"_s);
    EXPECT_EQ(state.inputReadyMask, INPUT_READY_ALL);
    EXPECT_TRUE(user.Enabled(IDC_CALCULATE));
    // Being ready is not enough for Update; a calculation has to run first.
    EXPECT_FALSE(user.Enabled(IDC_UPDATE));
}

struct TypedCase {
    const char* text;
    bool usable;
};

// A text is usable when it reads as a number other than 0.
const TypedCase kTypedCases[] = {
    {"0", false}, {"0.0", false},  {"-0", false}, {"abc", false}, {"", false},
    {"-5", true}, {"12abc", true}, {"1e3", true}, {" 7", true},   {"０", false},
};

// Each of these edits has its own bit in the mask, so one unusable text among them disables
// Calculate.
const int kTrackedEdits[] = {IDC_MECH_FIELD5, IDC_SPEED, IDC_ACCEL, IDC_DECEL_RATIO, IDC_DISTANCE};

TEST(FormReadiness, EveryTrackedEditFollowsTheNonZeroRule) {
    for (int id : kTrackedEdits) {
        for (const TypedCase& row : kTypedCases) {
            // A fresh form for every pair, 5 edits by 10 texts, because an unusable text withdraws
            // Update and would spoil the start of the next pair.
            ReadyForm form;
            // Calculating first enables Update, so its withdrawal below is a real change.
            form.user.Click(IDC_CALCULATE);
            ASSERT_TRUE(form.user.Enabled(IDC_UPDATE));
            form.user.Type(id, QString::fromUtf8(row.text));
            EXPECT_EQ(form.user.Enabled(IDC_CALCULATE), row.usable)
                << id << " '" << row.text << "'";
            // Only Calculate enables Update again, so any unusable text withdraws it.
            if (!row.usable) {
                EXPECT_FALSE(form.user.Enabled(IDC_UPDATE)) << id << " '" << row.text << "'";
            }
        }
    }
}

TEST(FormReadiness, AnInputWithoutABitLeavesCalculateEnabled) {
    ReadyForm form;
    form.user.Type(IDC_LOAD_WEIGHT, u"0"_s);
    form.user.Type(IDC_EXT_FORCE, u""_s);
    EXPECT_TRUE(form.user.Enabled(IDC_CALCULATE));
}

// The guides promise that a zero screw lead, screw efficiency, resolution or pps step does not
// hold Calculate back: only the listed inputs gate it.
TEST(FormReadiness, ZeroScrewLeadEfficiencyResolutionAndStepLeaveCalculateEnabled) {
    ReadyForm form;
    // The diameter of 20 typed for the belt stays in its field, so changing the mechanism keeps
    // the form ready.
    form.user.Choose(IDC_MECHANISM, 2);  // ball screw, horizontal
    ASSERT_TRUE(form.user.Enabled(IDC_CALCULATE));
    for (int id : {IDC_MECH_FIELD3, IDC_MECH_FIELD7, IDC_RESOLUTION, IDC_PPS_UNIT}) {
        // The zeros add up: the last pass runs with all four fields at 0.
        form.user.Type(id, u"0"_s);
        EXPECT_TRUE(form.user.Enabled(IDC_CALCULATE)) << id;
    }
}

struct GearCase {
    const char* in;
    const char* out;
    const char* efficiency;
    bool ready;
};

// Only the first row is complete. The others fail in turn on a zero output side, an empty ratio
// and a zero efficiency.
const GearCase kGearCases[] = {
    {"1", "3", "90", true},
    {"1", "0", "90", false},
    {"", "", "90", false},
    {"1", "3", "0", false},
};

TEST(FormReadiness, GearRatioAndEfficiencyGateCalculate) {
    for (const GearCase& row : kGearCases) {
        ReadyForm form;
        // The gear is chosen before typing, since choosing it with an empty ratio clears the bits
        // that the typing then sets.
        form.user.Choose(IDC_RED1_TYPE, 1);
        form.user.Type(IDC_RED1_IN, QString::fromUtf8(row.in));
        form.user.Type(IDC_RED1_OUT, QString::fromUtf8(row.out));
        form.user.Type(IDC_RED1_EFFICIENCY, QString::fromUtf8(row.efficiency));
        EXPECT_EQ(form.user.Enabled(IDC_CALCULATE), row.ready) << row.in << ":" << row.out;
    }
}

TEST(FormReadiness, ChoosingAGearWithEmptyRatioClearsItsBitsAndNoneSetsThemBack) {
    ReadyForm form;
    form.user.Choose(IDC_RED1_TYPE, 1);
    EXPECT_EQ(form.state.inputReadyMask & (ReadyBit::Red1In | ReadyBit::Red1Out), 0u);
    EXPECT_FALSE(form.user.Enabled(IDC_CALCULATE));
    // Choosing the same kind again must not disturb the steps that follow.
    form.user.Choose(IDC_RED1_TYPE, 1);
    form.user.Choose(IDC_RED2_TYPE, 2);
    EXPECT_EQ(form.state.inputReadyMask & (ReadyBit::Red2In | ReadyBit::Red2Out), 0u);
    // Setting reducer 1 to none also sets the bits of reducer 2, though nothing was typed in that
    // ratio, so the whole mask is full again.
    form.user.Choose(IDC_RED1_TYPE, 0);
    EXPECT_EQ(form.state.inputReadyMask, INPUT_READY_ALL);
    EXPECT_TRUE(form.user.Enabled(IDC_CALCULATE));
}

TEST(FormReadiness, ClearingTheDecelerationRatioDisablesCalculate) {
    ReadyForm form;
    QLineEdit* ratio = form.user.dialog->Edit(IDC_DECEL_RATIO);
    // Selecting everything lets a single Backspace empty the field in one edit.
    ratio->selectAll();
    QTest::keyClick(ratio, Qt::Key_Backspace);
    EXPECT_FALSE(form.user.Enabled(IDC_CALCULATE));
    EXPECT_EQ(form.state.inputReadyMask & ReadyBit::DecelRatio, 0u);
}

TEST(FormReadiness, BallScrewDiameterBitStaysClearUntilTheMechanismIsChosenAgain) {
    ReadyForm form;
    form.user.Choose(IDC_MECHANISM, 2);
    form.user.Choose(IDC_MECH_MASS_MODE, 1);
    EXPECT_TRUE(form.user.Visible(IDC_MECH_FIELD5));
    // With mass mode 1 the diameter is visible and required, so emptying it clears its bit.
    form.user.Type(IDC_MECH_FIELD5, u""_s);
    EXPECT_FALSE(form.user.Enabled(IDC_CALCULATE));
    form.user.Choose(IDC_MECH_MASS_MODE, 0);
    EXPECT_FALSE(form.user.Visible(IDC_MECH_FIELD5));
    // Going back to mode 0 hides the field but does not work out its bit again, so Calculate stays
    // off over an input the user cannot see.
    EXPECT_FALSE(form.user.Enabled(IDC_CALCULATE));
    // Choosing a mechanism works the bit out afresh, even when it is the one already chosen.
    form.user.Choose(IDC_MECHANISM, 2);
    EXPECT_TRUE(form.user.Enabled(IDC_CALCULATE));
}

TEST(FormReadiness, BeltPulleyDiameterDecidesItsBitOnChoosingTheBelt) {
    ProgramState state;
    FormUser user(state);
    user.Choose(IDC_MOTOR_MODEL, 1);
    user.Choose(IDC_MECHANISM, 4);
    // The rotary mechanism does not need this diameter, so the bit is set while the field is
    // empty.
    EXPECT_NE(state.inputReadyMask & ReadyBit::MechField5, 0u);
    user.Choose(IDC_MECHANISM, 1);
    EXPECT_EQ(state.inputReadyMask & ReadyBit::MechField5, 0u);
    user.Type(IDC_MECH_FIELD5, u"30"_s);
    user.Choose(IDC_MECHANISM, 0);
    // The 30 typed under one belt is kept and satisfies the other belt at once.
    EXPECT_NE(state.inputReadyMask & ReadyBit::MechField5, 0u);
}

}  // namespace
}  // namespace torvex::test
