// Motion basis, unit lists and the per-mechanism memory of the user's choices.
#include <gtest/gtest.h>

#include "res/ControlIds.h"
#include "tests/form/FormUser.h"

namespace torvex::test {
namespace {

using namespace res;
using namespace Qt::StringLiterals;

// Drives the dialog as a user would, by choosing list items and typing, then checks which unit
// items are offered and which units and values return when the mechanism, motion basis or
// acceleration mode changes. Every choice runs against one ProgramState, and the tests read that
// state directly where the screen shows too little. The tables hold list positions and expected
// texts, and each row gets a fresh form so that nothing remembered leaks into the next. The order
// of choices matters, because choices are remembered under the mechanism chosen at the time.
QStringList Items(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items)
        list << QString::fromUtf8(item);
    return list;
}

// The state is declared before the user because the user is initialised from it and must be
// destroyed first. A motor is chosen at once, but no mechanism.
struct Form {
    ProgramState state;
    FormUser user{state};
    Form() { user.Choose(IDC_MOTOR_MODEL, 0); }
};

// The numbers are list positions: basis 0 is application motion and 1 motor motion; mode 0 is
// acceleration and 1 acceleration time.
struct UnitListCase {
    int mechanism;
    int basis;
    int accelMode;
    DisplayUnits units;
    QStringList speed;
    QStringList accel;
    QStringList distance;
};

// The third and fourth rows make the same choices and differ only in display units: min-1 becomes
// rad/s and degree becomes rad, while rad/s^2 stays. Motor basis offers a second, pulse-based item
// in the speed and distance lists, and time mode leaves "sec" alone in the acceleration list.
const UnitListCase kUnitListCases[] = {
    {0, 0, 0, {}, Items({"mm/s"}), Items({"mm/s^2", "G"}), Items({"mm"})},
    {3, 0, 1, {}, Items({"mm/s"}), Items({"sec"}), Items({"mm"})},
    {4, 0, 0, {}, Items({"min-1"}), Items({"rad/s^2"}), Items({"degree"})},
    {4, 0, 0, {2, 0, 1, 2, 0, 1}, Items({"rad/s"}), Items({"rad/s^2"}), Items({"rad"})},
    {0,
     1,
     0,
     {},
     Items({"min-1", "pps"}),
     Items({"rad/s^2", "kpps^2"}),
     Items({"degree", "pulse"})},
    {2, 1, 1, {1, 0, 1, 1, 0, 1}, Items({"rpm", "pps"}), Items({"sec"}), Items({"rad", "pulse"})},
};

TEST(FormUnitLists, BasisMechanismAndModeChooseTheUnitItems) {
    for (const UnitListCase& row : kUnitListCases) {
        Form form;
        // The units go in before the choices, since the lists are filled while the choices are
        // made.
        form.state.displayUnits = row.units;
        form.user.Choose(IDC_MECHANISM, row.mechanism);
        form.user.Choose(IDC_MOTION_BASIS, row.basis);
        form.user.Choose(IDC_ACCEL_MODE, row.accelMode);
        // The trace prints both numbers run together: 40 means mechanism 4 with basis 0.
        EXPECT_EQ(form.user.Items(IDC_SPEED_UNIT), row.speed) << row.mechanism << row.basis;
        EXPECT_EQ(form.user.Items(IDC_ACCEL_UNIT), row.accel) << row.mechanism << row.basis;
        EXPECT_EQ(form.user.Items(IDC_DISTANCE_UNIT), row.distance) << row.mechanism << row.basis;
        // Nothing was picked for this mechanism yet, so the first item is selected.
        EXPECT_EQ(form.user.dialog->Selection(IDC_SPEED_UNIT), 0);
        EXPECT_EQ(form.user.dialog->Selection(IDC_ACCEL_UNIT), 0);
    }
}

TEST(FormUnitLists, ListsStayEmptyUntilAMechanismIsChosen) {
    Form form;
    form.user.Choose(IDC_MOTION_BASIS, 1);
    EXPECT_TRUE(form.user.Items(IDC_SPEED_UNIT).isEmpty());
    EXPECT_TRUE(form.user.Items(IDC_ACCEL_UNIT).isEmpty());
    EXPECT_TRUE(form.user.Items(IDC_DISTANCE_UNIT).isEmpty());
    // With no mechanism chosen, the basis must not land in slot 0, which belongs to a real
    // mechanism; that mechanism would otherwise open with motor motion.
    EXPECT_EQ(form.state.mechanismMemory[0].motionBasis, 0);
}

TEST(FormMemory, EachMechanismBringsBackItsOwnAccelerationUnit) {
    Form form;
    form.user.Choose(IDC_MECHANISM, 0);
    form.user.Choose(IDC_ACCEL_UNIT, u"G"_s);
    form.user.Choose(IDC_MECHANISM, 2);
    // Mechanism 2 has its own slot, still at position 0, so the "G" picked under mechanism 0 does
    // not follow.
    EXPECT_EQ(form.user.Shown(IDC_ACCEL_UNIT), u"mm/s^2");
    form.user.Choose(IDC_MECHANISM, 0);
    EXPECT_EQ(form.user.Shown(IDC_ACCEL_UNIT), u"G");
}

TEST(FormMemory, AccelerationTimeOffersSecondsAndAccelerationBringsTheUnitBack) {
    Form form;
    form.user.Choose(IDC_MECHANISM, 0);
    form.user.Choose(IDC_ACCEL_UNIT, 1);
    form.user.Choose(IDC_ACCEL_MODE, 1);
    // The list now has a single item, so position 1 cannot be selected; the remembered 1 has to
    // outlive that.
    EXPECT_EQ(form.user.Items(IDC_ACCEL_UNIT), Items({"sec"}));
    form.user.Choose(IDC_ACCEL_MODE, 0);
    EXPECT_EQ(form.user.Shown(IDC_ACCEL_UNIT), u"G");
    // Picking "sec" itself stores 0: the remembered "G" is forgotten.
    form.user.Choose(IDC_ACCEL_MODE, 1);
    // Changing the mode alone leaves the remembered unit as it was; a pick by the user overwrites
    // it, even when only one item is offered.
    form.user.Choose(IDC_ACCEL_UNIT, 0);
    form.user.Choose(IDC_ACCEL_MODE, 0);
    EXPECT_EQ(form.user.Shown(IDC_ACCEL_UNIT), u"mm/s^2");
}

TEST(FormMemory, BasisAndMotorUnitsComeBackWithTheirMechanism) {
    Form form;
    form.user.Choose(IDC_MECHANISM, 4);
    form.user.Choose(IDC_MOTION_BASIS, 1);
    // Under motor basis, position 1 is the pulse-based unit: pps here, then kpps^2 and pulse.
    form.user.Choose(IDC_SPEED_UNIT, 1);
    form.user.Choose(IDC_ACCEL_UNIT, 1);
    form.user.Choose(IDC_DISTANCE_UNIT, 1);
    // The mode changes after the unit pick, so kpps^2 is hidden behind "sec" yet still remembered.
    // The last check brings it out.
    form.user.Choose(IDC_ACCEL_MODE, 1);
    form.user.Choose(IDC_MECHANISM, 1);
    EXPECT_EQ(form.user.Shown(IDC_MOTION_BASIS), u"アプリケーション動作");
    form.user.Choose(IDC_MECHANISM, 4);
    EXPECT_EQ(form.user.Shown(IDC_MOTION_BASIS), u"モータ動作");
    EXPECT_EQ(form.user.Shown(IDC_SPEED_UNIT), u"pps");
    EXPECT_EQ(form.user.Shown(IDC_ACCEL_MODE), u"加速時間");
    EXPECT_EQ(form.user.Shown(IDC_ACCEL_UNIT), u"sec");
    EXPECT_EQ(form.user.Shown(IDC_DISTANCE_UNIT), u"pulse");
    form.user.Choose(IDC_ACCEL_MODE, 0);
    EXPECT_EQ(form.user.Shown(IDC_ACCEL_UNIT), u"kpps^2");
}

TEST(FormMemory, MemorySurvivesANewDialogWhileTheTextsStartAgain) {
    // The state lives outside the inner block, so it alone carries anything from the first dialog
    // to the second.
    ProgramState state;
    {
        FormUser user(state);
        user.Choose(IDC_MOTOR_MODEL, 0);
        user.Choose(IDC_MECHANISM, 3);
        user.Choose(IDC_MOTION_BASIS, 1);
        user.Choose(IDC_DISTANCE_UNIT, 1);
        user.Type(IDC_SPEED, u"250"_s);
    }
    FormUser user(state);
    user.Choose(IDC_MOTOR_MODEL, 0);
    user.Choose(IDC_MECHANISM, 3);
    EXPECT_EQ(user.Shown(IDC_MOTION_BASIS), u"モータ動作");
    EXPECT_EQ(user.Shown(IDC_DISTANCE_UNIT), u"pulse");
    // The typed 250 belonged to the first dialog and is gone, unlike the basis and unit choices.
    EXPECT_EQ(user.Shown(IDC_SPEED), u"");
}

// A value typed under one mechanism, then another typed under a second mechanism in another
// unit: switching back brings each value with the unit it was typed in.
struct ValueAcrossMechanisms {
    const char* name;
    int field;
    int unitList;  // the list that sets the unit, or -1 for the mass mode below
    int firstUnit;
    int secondUnit;
    // This can differ from the list that sets the unit: acceleration time is picked in the mode
    // list, but its "sec" appears in the unit list.
    int unitShown;  // the control that shows the unit
};

const ValueAcrossMechanisms kValuesAcrossMechanisms[] = {
    {"acceleration G then mm/s^2", IDC_ACCEL, IDC_ACCEL_UNIT, 1, 0, IDC_ACCEL_UNIT},
    {"acceleration time then mm/s^2", IDC_ACCEL, IDC_ACCEL_MODE, 1, 0, IDC_ACCEL_UNIT},
    {"friction coefficient then force", IDC_FRICTION, IDC_FRICTION_MODE, 1, 0, IDC_FRICTION_MODE},
    {"pulley weight then screw inertia", IDC_MECH_FIELD4, IDC_MECH_MASS_MODE, 1, 0,
     IDC_MECH_FIELD4_UNIT},
};

TEST(FormMemory, SwitchingTheMechanismAndBackKeepsEachTypedValueWithItsUnit) {
    for (const ValueAcrossMechanisms& row : kValuesAcrossMechanisms) {
        SCOPED_TRACE(row.name);
        Form form;
        form.user.Choose(IDC_MECHANISM, kBeltHorizontal);
        form.user.Choose(row.unitList, row.firstUnit);
        form.user.Type(row.field, u"2"_s);
        // The unit is read from the form, so the table needs positions only.
        const QString firstUnit = form.user.Shown(row.unitShown);
        form.user.Choose(IDC_MECHANISM, kBallScrewHorizontal);
        // The unit is picked before typing because a value is kept with the unit in force when it
        // was typed.
        form.user.Choose(row.unitList, row.secondUnit);
        form.user.Type(row.field, u"1000"_s);
        const QString secondUnit = form.user.Shown(row.unitShown);
        // Equal units would make the checks below prove nothing.
        ASSERT_NE(firstUnit, secondUnit);

        form.user.Choose(IDC_MECHANISM, kBeltHorizontal);
        EXPECT_EQ(form.user.Shown(row.unitShown), firstUnit);
        EXPECT_EQ(form.user.Shown(row.field), u"2");
        form.user.Choose(IDC_MECHANISM, kBallScrewHorizontal);
        EXPECT_EQ(form.user.Shown(row.unitShown), secondUnit);
        EXPECT_EQ(form.user.Shown(row.field), u"1000");
    }
}

// The counterpart of the test above: the acceleration unit is mm/s^2 under both mechanisms, so
// there is one value and it follows the user. The 250 typed under the screw shows under the belt
// too.
TEST(FormMemory, AValueWhoseUnitStaysTravelsWithTheUserToAnotherMechanism) {
    Form form;
    form.user.Choose(IDC_MECHANISM, kBeltHorizontal);
    form.user.Type(IDC_ACCEL, u"1000"_s);
    form.user.Choose(IDC_MECHANISM, kBallScrewHorizontal);
    form.user.Type(IDC_SPEED, u"250"_s);
    form.user.Choose(IDC_MECHANISM, kBeltHorizontal);
    EXPECT_EQ(form.user.Shown(IDC_ACCEL), u"1000");
    EXPECT_EQ(form.user.Shown(IDC_SPEED), u"250");
    EXPECT_EQ(form.user.Shown(IDC_ACCEL_UNIT), u"mm/s^2");
}

TEST(FormMemory, AValueThatComesBackCountsForTheCalculateButton) {
    Form form;
    form.user.Choose(IDC_MECHANISM, kBeltHorizontal);
    form.user.Choose(IDC_ACCEL_UNIT, 1);
    form.user.Choose(IDC_MECHANISM, kBallScrewHorizontal);
    form.user.Type(IDC_ACCEL, u"1000"_s);
    // The bit must be set first, or finding it clear at the end would show nothing.
    ASSERT_TRUE(form.state.inputReadyMask & ReadyBit::Accel);
    form.user.Choose(IDC_MECHANISM, kBeltHorizontal);
    // Nothing was typed under the belt in G, so the empty text returns and the ready bit has to go
    // with it.
    EXPECT_EQ(form.user.Shown(IDC_ACCEL), u"");
    EXPECT_FALSE(form.state.inputReadyMask & ReadyBit::Accel);
}

TEST(FormSpeedGraphList, RotaryListsTheApplicationSpeedInTheDisplayUnit) {
    Form form;
    form.state.displayUnits.speed = kSpeedRpm;
    // Chosen before any mechanism, so the selection has to survive the refilling of the list.
    form.user.Choose(IDC_SPEED_GRAPH_UNIT, 2);
    form.user.Choose(IDC_MECHANISM, 4);
    EXPECT_EQ(
        form.user.Items(IDC_SPEED_GRAPH_UNIT),
        Items({"モータ速度 (rpm)", "モータ速度 (クエリ応答データ)", "アプリケーション速度(rpm)"}));
    EXPECT_EQ(form.user.dialog->Selection(IDC_SPEED_GRAPH_UNIT), 2);
    EXPECT_EQ(form.user.Shown(IDC_APP_SPEED_UNIT), u"rpm");
    form.user.Choose(IDC_MECHANISM, 0);
    // A linear mechanism shows mm/s here even though the display speed unit is still rpm.
    EXPECT_EQ(form.user.Items(IDC_SPEED_GRAPH_UNIT).last(), u"アプリケーション速度 (mm/s)");
}

}  // namespace
}  // namespace torvex::test
