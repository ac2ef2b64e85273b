/*
 * Checks what a CaseModel holds after the stored fields of a case are replayed into it. The field
 * tests take the fifty fields of a new case, replace a few by index and pass them to OpenFields;
 * the last test passes encoded bytes to Open. In the table tests an index that its list lacks
 * comes back as no item or as an item the list has. The tests after them replay several inputs
 * into one model, so what an earlier one left there matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "casefile/CaseFileCodec.h"
#include "tests/model/ModelFixture.h"

namespace torvex {
namespace {

// One row of the table: the fields to replace, by their index in the file, and the item one
// selection must hold afterwards. The name ends up in the test's name, so it has to be unique and
// made of letters, digits and underscores.
struct SelectionCase {
    const char* name;
    std::map<int, std::string> fields;
    int SizingCase::*selection;
    int expected;
};

// GoogleTest calls this to describe a row that fails, instead of dumping the bytes of the struct.
void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplayedSelections : public testing::TestWithParam<SelectionCase> {};

TEST_P(ReplayedSelections, KeepOnlyIndexesTheirListsHold) {
    // A new model for each row, since an item remembered from another row could change what a list
    // falls back on.
    CaseModel model = test::NewModel();
    ASSERT_TRUE(model.OpenFields(test::NewCaseFieldsWith(GetParam().fields)).has_value());
    EXPECT_EQ(model.Inputs().*GetParam().selection, GetParam().expected);
}

// Neighbouring rows mark where a list ends: motor 14 stays 14, while 15 becomes -1. Field 21, the
// mechanism, decides what other lists hold, so friction item 1 stays with mechanism 0 and becomes
// -1 with mechanism 4.
INSTANTIATE_TEST_SUITE_P(
    Lists, ReplayedSelections,
    testing::Values(
        SelectionCase{"last_motor", {{0, "14"}}, &SizingCase::motorModel, 14},
        SelectionCase{"motor_beyond_catalogue", {{0, "15"}}, &SizingCase::motorModel, -1},
        SelectionCase{"unselected_motor", {{0, "-1"}}, &SizingCase::motorModel, -1},
        SelectionCase{"mechanism_beyond_list", {{21, "5"}}, &SizingCase::mechanism, -1},
        SelectionCase{
            "friction_coefficient_on_belt", {{21, "0"}, {23, "1"}}, &SizingCase::frictionMode, 1},
        SelectionCase{
            "rotary_has_one_friction_item", {{21, "4"}, {23, "1"}}, &SizingCase::frictionMode, -1},
        SelectionCase{
            "rotary_keeps_mass_mode", {{21, "4"}, {26, "2"}}, &SizingCase::mechMassMode, 2},
        SelectionCase{
            "screw_mass_mode_beyond_list", {{21, "2"}, {26, "3"}}, &SizingCase::mechMassMode, -1},
        // An item a unit list does not hold leaves it without one until the display units come
        // in: their replay fills the lists again, each with its first or remembered item.
        SelectionCase{"linear_application_speed_has_one_unit",
                      {{21, "0"}, {34, "1"}},
                      &SizingCase::speedUnit,
                      0},
        SelectionCase{"motor_motion_offers_pps",
                      {{21, "0"}, {31, "1"}, {34, "1"}},
                      &SizingCase::speedUnit,
                      1},
        // The form treats a basis outside its list as motor motion and fills the motor lists.
        SelectionCase{"basis_beyond_list_offers_motor_units",
                      {{21, "0"}, {31, "5"}, {34, "1"}},
                      &SizingCase::speedUnit,
                      1},
        SelectionCase{"no_mechanism_no_unit_lists", {{34, "0"}}, &SizingCase::speedUnit, -1},
        SelectionCase{"acceleration_in_g", {{21, "2"}, {37, "1"}}, &SizingCase::accelUnit, 1},
        SelectionCase{"acceleration_time_offers_sec_only",
                      {{21, "2"}, {35, "1"}, {37, "1"}},
                      &SizingCase::accelUnit,
                      0},
        SelectionCase{
            "rotary_acceleration_in_rad_only", {{21, "4"}, {37, "1"}}, &SizingCase::accelUnit, 0},
        SelectionCase{"motor_motion_distance_in_pulses",
                      {{21, "4"}, {31, "1"}, {40, "1"}},
                      &SizingCase::distanceUnit,
                      1},
        SelectionCase{"torque_graph_beyond_list", {{45, "2"}}, &SizingCase::torqueGraphUnit, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplayedMechanism, SetsTheShownMechanismAndTheVerticalFlag) {
    CaseModel model = test::NewModel();
    ASSERT_TRUE(model.OpenFields(test::NewCaseFieldsWith({{21, "3"}})).has_value());
    EXPECT_EQ(IndexOf(model.ShownMechanism()), 3);
    EXPECT_EQ(model.Sizing().profile.verticalMechanism, 1);

    // No mechanism: the layout is gone, the flag keeps its last value.
    ASSERT_TRUE(model.OpenFields(test::NewCaseFieldsWith({{21, "9"}})).has_value());
    // The file is accepted although index 9 is outside the mechanism list: the selection is
    // dropped and no error is returned.
    EXPECT_EQ(IndexOf(model.ShownMechanism()), -1);
    EXPECT_EQ(model.Sizing().profile.verticalMechanism, 1);

    ASSERT_TRUE(model.OpenFields(test::NewCaseFieldsWith({{21, "4"}})).has_value());
    EXPECT_EQ(IndexOf(model.ShownMechanism()), 4);
    EXPECT_EQ(model.Sizing().profile.verticalMechanism, 0);
}

TEST(ReplayedFile, AFileEndingEarlyKeepsTheRestOfTheCase) {
    CaseModel model = test::NewModel();
    ASSERT_TRUE(model.OpenFields(test::NewCaseFieldsWith({{21, "2"}, {33, "250"}, {46, "8191"}}))
                    .has_value());
    // Only field 0 is left, so the mechanism, speed and mask checked below can come only from the
    // file opened before.
    std::vector<std::string> shortFile = test::NewCaseFieldsWith({{0, "3"}});
    shortFile.resize(1);
    ASSERT_TRUE(model.OpenFields(shortFile).has_value());
    EXPECT_EQ(model.Inputs().motorModel, 3);
    EXPECT_EQ(IndexOf(model.ShownMechanism()), 2);
    EXPECT_EQ(model.Inputs().speed, "250");
    // 8191 is 2 to the power of 13 less 1: all thirteen readiness bits.
    EXPECT_EQ(model.ReadyMask(), 8191u);
}

TEST(ReplayedFile, AnUnreadableFileLeavesTheCaseUnchanged) {
    CaseModel model = test::NewModel();
    ASSERT_TRUE(model.OpenFields(test::NewCaseFieldsWith({{21, "1"}, {33, "250"}})).has_value());
    // Fields 21 and 33 come before the bad field 48. Had they been applied as they were read, the
    // model would now show mechanism 4 and speed 7.
    const auto replayed =
        model.OpenFields(test::NewCaseFieldsWith({{21, "4"}, {33, "7"}, {48, "2"}}));
    ASSERT_FALSE(replayed.has_value());
    EXPECT_EQ(replayed.error().field, 48);
    EXPECT_EQ(IndexOf(model.ShownMechanism()), 1);
    EXPECT_EQ(model.Inputs().speed, "250");
    EXPECT_EQ(model.Sizing().profile.verticalMechanism, 1);
}

// A file with no field, or one whose fields the case cannot take, is refused as a whole.
TEST(OpenedBytes, NoFieldOrABadFieldIsRefused) {
    CaseModel model = test::NewModel();
    const std::vector<unsigned char> empty;
    const auto none = model.Open(empty);
    ASSERT_FALSE(none.has_value());
    EXPECT_FALSE(none.error().fault.has_value());

    const auto image = *EncodeCaseFile(CaptureCaseTexts(test::CompleteBeltRecord()));
    ASSERT_TRUE(model.Open(image).has_value());
    // A case opened with a complete mask has current results at once and does not count as
    // changed.
    EXPECT_EQ(model.Freshness(), ResultsFreshness::Current);
    EXPECT_FALSE(model.Changed());
}

}  // namespace
}  // namespace torvex
