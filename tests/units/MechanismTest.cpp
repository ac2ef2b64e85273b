/*
 * Checks the mapping between positions in the mechanism list and mechanisms, in both directions,
 * along with the family, vertical and rotary or linear questions asked of them. Listed positions
 * must survive the round trip through MechanismOfIndex and IndexOf; others must give no mechanism.
 */
#include "units/Mechanism.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

namespace torvex {
namespace {

// What the form's layout and the formulas expect of each item of the mechanism list.
struct ListItem {
    const char* name;
    int index;
    MechanismFamily family;
    bool vertical;
};

void PrintTo(const ListItem& item, std::ostream* os) {
    *os << item.name;
}

class MechanismListItem : public testing::TestWithParam<ListItem> {};

TEST_P(MechanismListItem, NamesItsFamilyAndWhetherItIsVertical) {
    const ListItem& item = GetParam();
    const std::optional<Mechanism> mechanism = MechanismOfIndex(item.index);
    ASSERT_TRUE(mechanism.has_value());
    EXPECT_EQ(IndexOf(mechanism), item.index);
    EXPECT_EQ(FamilyOf(*mechanism), item.family);
    EXPECT_EQ(IsVertical(*mechanism), item.vertical);
    // For a listed mechanism exactly one of IsRotary and IsLinear is true.
    EXPECT_EQ(IsRotary(mechanism), item.family == MechanismFamily::Rotary);
    EXPECT_EQ(IsLinear(mechanism), item.family != MechanismFamily::Rotary);
}

INSTANTIATE_TEST_SUITE_P(
    List, MechanismListItem,
    testing::Values(ListItem{"belt_horizontal", 0, MechanismFamily::Belt, false},
                    ListItem{"belt_vertical", 1, MechanismFamily::Belt, true},
                    ListItem{"ball_screw_horizontal", 2, MechanismFamily::BallScrew, false},
                    ListItem{"ball_screw_vertical", 3, MechanismFamily::BallScrew, true},
                    ListItem{"rotary_table", 4, MechanismFamily::Rotary, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MechanismOfIndex, NamesNoneOutsideTheList) {
    // -1 and 5 are the nearest values outside the list's 0 to 4. With no mechanism both questions
    // answer false, so "not rotary" must not be read as "linear".
    for (const int index : {-1, -2, 5, 9, INT_MIN, INT_MAX}) {
        const std::optional<Mechanism> mechanism = MechanismOfIndex(index);
        EXPECT_FALSE(mechanism.has_value()) << index;
        EXPECT_EQ(IndexOf(mechanism), -1) << index;
        EXPECT_FALSE(IsRotary(mechanism)) << index;
        EXPECT_FALSE(IsLinear(mechanism)) << index;
    }
}

}  // namespace
}  // namespace torvex
