/*
 * Drives the dialog's display unit commands the way a user would and checks the texts, lists and
 * selections the form shows afterwards. A table of cases covers which inputs a command converts
 * and which it only relabels: each row prepares a new form, runs one command and compares the
 * listed controls. The fixture tests cover what needs several steps or the program state: rounding
 * over repeated commands, recalculation of a complete form, and a command for the unit already in
 * force.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/NumberText.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "tests/form/FormUser.h"

namespace torvex {
namespace {

using namespace res;
using test::FormUser;

using test::ChooseMechanism;
using test::CompleteRotaryCase;
using test::kBeltHorizontal;
using test::kMotorMotion;
using test::kRotaryTable;

class UnitCommands : public ::testing::Test {
  protected:
    ProgramState state;
    FormUser form{state};
};

TEST_F(UnitCommands, ConvertEachTimeFromTheThreeDecimalText) {
    ChooseMechanism(form, kRotaryTable);
    form.Type(IDC_SPEED, QStringLiteral("60"));
    const std::vector<std::pair<int, const char*>> steps = {
        {IDM_UNIT_SPEED_RADS, "6.283"},
        {IDM_UNIT_SPEED_RPM, "59.998"},
        {IDM_UNIT_SPEED_MIN1, "59.998"},
    };
    for (const auto& [command, expected] : steps) {
        form.Command(command);
        EXPECT_EQ(form.Shown(IDC_SPEED), QString::fromLatin1(expected)) << command;
    }
}

// One unit command on a prepared form and what the form shows afterwards.
struct UnitCase {
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits and underscores.
    const char* name;
    // May give unit commands of its own, to set the unit in which the values are then typed.
    std::function<void(FormUser&)> prepare;
    int command;
    std::vector<std::pair<int, QString>> texts;      // control, text shown
    // A list named with no items must be empty on the form; a list left out of the row is not
    // checked.
    std::vector<std::pair<int, QStringList>> lists;  // list, its items
    std::vector<std::pair<int, int>> selections;     // list, selected item
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of UnitCase; a
// failure then names the row instead of dumping the object's bytes.
void PrintTo(const UnitCase& c, std::ostream* os) {
    *os << c.name;
}

class UnitCommand : public ::testing::TestWithParam<UnitCase> {};

TEST_P(UnitCommand, RelabelsConvertsAndRebuilds) {
    // State and form are made anew for each row, so no unit or input carries over from another.
    ProgramState state;
    FormUser form(state);
    const UnitCase& c = GetParam();
    c.prepare(form);
    form.Command(c.command);
    for (const auto& [id, text] : c.texts) {
        EXPECT_EQ(form.Shown(id), text) << "control " << id;
    }
    for (const auto& [id, items] : c.lists) {
        EXPECT_EQ(form.Items(id), items) << "list " << id;
    }
    for (const auto& [id, index] : c.selections) {
        EXPECT_EQ(form.Selected(id), index) << "list " << id;
    }
}

// The expected labels hold Japanese text, which needs decoding as UTF-8; Latin-1 would garble it.
QString S(const char* text) {
    return QString::fromUtf8(text);
}

// A text is converted only when it stands in the quantity the command changes; the rows come in
// such contrasts, as with pps against rad/s or a force against a torque. An empty text that is
// converted counts as zero and comes back as 0.000. The last row prepares nothing: the unit lists
// are still empty and the command changes labels alone.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, UnitCommand,
    ::testing::Values(
        UnitCase{"RotarySpeedToRadPerSec",
                 [](FormUser& f) {
                     // The table's speed is rotational, so the text, its unit labels and both
                     // lists follow the command. The graph item without a unit in its name keeps
                     // its words.
                     ChooseMechanism(f, kRotaryTable);
                     f.Type(IDC_SPEED, S("60"));
                 },
                 IDM_UNIT_SPEED_RADS,
                 {{IDC_SPEED, S("6.283")},
                  {IDC_UNIT_SPEED, S("rad/s")},
                  {IDC_R_MAX_SPEED_UNIT, S("rad/s")},
                  {IDC_APP_SPEED_UNIT, S("rad/s")}},
                 {{IDC_SPEED_UNIT, {S("rad/s")}},
                  {IDC_SPEED_GRAPH_UNIT,
                   {S("モータ速度 (rad/s)"), S("モータ速度 (クエリ応答データ)"),
                    S("アプリケーション速度(rad/s)")}}},
                 {{IDC_SPEED_UNIT, 0}}},
        UnitCase{"PpsSpeedIsLeftAlone",
                 [](FormUser& f) {
                     ChooseMechanism(f, kBeltHorizontal);
                     f.Choose(IDC_MOTION_BASIS, kMotorMotion);
                     // Item 1 is pps, which the command does not touch. The list is rebuilt around
                     // it, and the selection has to survive that.
                     f.Choose(IDC_SPEED_UNIT, 1);
                     f.Type(IDC_SPEED, S("500"));
                 },
                 IDM_UNIT_SPEED_RADS,
                 {{IDC_SPEED, S("500")}, {IDC_UNIT_SPEED, S("rad/s")}},
                 {{IDC_SPEED_UNIT, {S("rad/s"), S("pps")}}},
                 {{IDC_SPEED_UNIT, 1}}},
        UnitCase{"MotorMotionSpeedConverts",
                 [](FormUser& f) {
                     ChooseMechanism(f, kBeltHorizontal);
                     f.Choose(IDC_MOTION_BASIS, kMotorMotion);
                     // In motor motion even a belt's speed is rotational: 3000 * 2 * pi / 60 =
                     // 314.159.
                     f.Type(IDC_SPEED, S("3000"));
                 },
                 IDM_UNIT_SPEED_RADS,
                 {{IDC_SPEED, S("314.159")}},
                 {},
                 {{IDC_SPEED_UNIT, 0}}},
        UnitCase{"LinearSpeedAndDistanceAreMillimetres",
                 [](FormUser& f) {
                     ChooseMechanism(f, kBeltHorizontal);
                     f.Type(IDC_SPEED, S("60"));
                     f.Type(IDC_DISTANCE, S("90"));
                     // Both unit commands run, one here and one as the row's command, and neither
                     // may touch a value in mm or mm/s.
                     f.Command(IDM_UNIT_SPEED_RADS);
                 },
                 IDM_UNIT_ANGLE_RAD,
                 {{IDC_SPEED, S("60")}, {IDC_DISTANCE, S("90")}, {IDC_UNIT_ANGLE, S("rad")}},
                 {{IDC_DISTANCE_UNIT, {S("mm")}}, {IDC_SPEED_UNIT, {S("mm/s")}}},
                 {{IDC_DISTANCE_UNIT, 0}}},
        UnitCase{"RotaryFrictionKgfcmToNm",
                 [](FormUser& f) {
                     ChooseMechanism(f, kRotaryTable);
                     // Switched before typing, so that both numbers are entered in kgfcm. With
                     // 10.2 kgfcm to 1 Nm they give 1.000 and 2.000; the finer factor 10.197 would
                     // turn 20.4 into 2.001.
                     f.Command(IDM_UNIT_TORQUE_KGFCM);
                     f.Type(IDC_FRICTION, S("10.2"));
                     f.Type(IDC_EXT_FORCE, S("20.4"));
                 },
                 IDM_UNIT_TORQUE_NM,
                 {{IDC_FRICTION, S("1.000")},
                  {IDC_EXT_FORCE, S("2.000")},
                  {IDC_FRICTION_UNIT, S("Nm")},
                  {IDC_EXT_FORCE_UNIT, S("Nm")},
                  {IDC_UNIT_TORQUE, S("Nm")}},
                 {},
                 {}},
        UnitCase{"LinearFrictionIsAForce",
                 [](FormUser& f) {
                     ChooseMechanism(f, kBeltHorizontal);
                     // On a belt friction is in N, so the torque command leaves it and changes
                     // just the torque results and their graph list.
                     f.Type(IDC_FRICTION, S("10.2"));
                 },
                 IDM_UNIT_TORQUE_KGFCM,
                 {{IDC_FRICTION, S("10.2")},
                  {IDC_FRICTION_UNIT, S("N")},
                  {IDC_EXT_FORCE_UNIT, S("N")},
                  {IDC_R_TOTAL_TORQUE_UNIT, S("kgfcm")},
                  {IDC_R_EXT_TORQUE_UNIT, S("kgfcm")},
                  {IDC_UNIT_TORQUE, S("kgfcm")}},
                 {{IDC_TORQUE_GRAPH_UNIT,
                   {S("モータトルク (kgfcm)"), S("モータトルク (クエリ応答データ)")}}},
                 {{IDC_TORQUE_GRAPH_UNIT, 0}}},
        UnitCase{"EmptyInputBecomesZero",
                 [](FormUser& f) { ChooseMechanism(f, kRotaryTable); },
                 IDM_UNIT_ANGLE_RAD,
                 {{IDC_DISTANCE, S("0.000")},
                  {IDC_APP_DISTANCE_UNIT, S("rad")},
                  {IDC_UNIT_ANGLE, S("rad")}},
                 {{IDC_DISTANCE_UNIT, {S("rad")}}},
                 {{IDC_DISTANCE_UNIT, 0}}},
        UnitCase{"PulseDistanceKeepsItsValue",
                 [](FormUser& f) {
                     ChooseMechanism(f, kBeltHorizontal);
                     f.Choose(IDC_MOTION_BASIS, kMotorMotion);
                     // Item 1 is pulses: the count stays 4000 while the first item of the list
                     // turns to rad.
                     f.Choose(IDC_DISTANCE_UNIT, 1);
                     f.Type(IDC_DISTANCE, S("4000"));
                 },
                 IDM_UNIT_ANGLE_RAD,
                 {{IDC_DISTANCE, S("4000")}},
                 {{IDC_DISTANCE_UNIT, {S("rad"), S("pulse")}}},
                 {{IDC_DISTANCE_UNIT, 1}}},
        UnitCase{"MotorMotionAngleConverts",
                 [](FormUser& f) {
                     ChooseMechanism(f, kBeltHorizontal);
                     f.Choose(IDC_MOTION_BASIS, kMotorMotion);
                     // 180 degrees are pi, shown with three decimals as 3.142.
                     f.Type(IDC_DISTANCE, S("180"));
                 },
                 IDM_UNIT_ANGLE_RAD,
                 {{IDC_DISTANCE, S("3.142")}},
                 {{IDC_DISTANCE_UNIT, {S("rad"), S("pulse")}}},
                 {{IDC_DISTANCE_UNIT, 0}}},
        UnitCase{"BeforeAnyMechanismOnlyRelabels",
                 [](FormUser&) {},
                 IDM_UNIT_SPEED_RPM,
                 {{IDC_UNIT_SPEED, S("rpm")}, {IDC_R_MAX_SPEED_UNIT, S("rpm")}},
                 {{IDC_SPEED_UNIT, {}}, {IDC_DISTANCE_UNIT, {}}},
                 {}}),
    [](const ::testing::TestParamInfo<UnitCase>& info) { return std::string(info.param.name); });

TEST_F(UnitCommands, RecalculateACompleteFormInTheNewUnit) {
    CompleteRotaryCase(form);
    // The command calculates again only for a complete form, so this has to hold before the
    // figures mean anything.
    ASSERT_EQ(state.inputReadyMask, INPUT_READY_ALL);
    form.Click(IDC_CALCULATE);
    const double totalNm = ReadNumber(form.Shown(IDC_R_TOTAL_TORQUE).toStdString());
    // With a total of zero the comparison below would pass without any conversion.
    ASSERT_NE(totalNm, 0.0);

    form.Command(IDM_UNIT_TORQUE_KGFCM);
    const double totalKgfcm = ReadNumber(form.Shown(IDC_R_TOTAL_TORQUE).toStdString());
    // Both totals are read from rounded text, hence the tolerance: 2 Nm may give 20.4 kgfcm within
    // 0.03.
    EXPECT_NEAR(totalKgfcm, totalNm * 10.2, 0.01 + totalNm * 0.01);
    EXPECT_EQ(form.Shown(IDC_R_TOTAL_TORQUE_UNIT), QStringLiteral("kgfcm"));
}

TEST_F(UnitCommands, LeaveResultsOfAnIncompleteFormUntilTheNextCalculation) {
    CompleteRotaryCase(form);
    form.Click(IDC_CALCULATE);
    const QString total = form.Shown(IDC_R_TOTAL_TORQUE);
    // Clearing one input takes the form's readiness away, so the command changes the unit label
    // but leaves the figure of the last calculation.
    form.Type(IDC_DISTANCE, QString());
    ASSERT_NE(state.inputReadyMask, INPUT_READY_ALL);

    form.Command(IDM_UNIT_TORQUE_KGFCM);
    EXPECT_EQ(form.Shown(IDC_R_TOTAL_TORQUE), total);
    EXPECT_EQ(form.Shown(IDC_R_TOTAL_TORQUE_UNIT), QStringLiteral("kgfcm"));
}

TEST_F(UnitCommands, ChoosingTheUnitInForceConvertsNothing) {
    ChooseMechanism(form, kRotaryTable);
    form.Type(IDC_SPEED, QStringLiteral("60"));
    form.Type(IDC_DISTANCE, QStringLiteral("90"));
    form.Command(IDM_UNIT_SPEED_MIN1);
    form.Command(IDM_UNIT_ANGLE_DEGREE);
    // A conversion would have rewritten the text with three decimals, as 60.000, so the bare 60
    // shows that none ran.
    EXPECT_EQ(form.Shown(IDC_SPEED), QStringLiteral("60"));
    EXPECT_EQ(form.Shown(IDC_DISTANCE), QStringLiteral("90"));
    EXPECT_EQ(state.displayUnits.previousSpeed, kSpeedMin);
}

}  // namespace
}  // namespace torvex
