/*
 * Checks which unit names are offered for speed, acceleration and distance under a given motion
 * basis, mechanism and acceleration mode. A table of cases passes through UnitListItemsFor and
 * compares the three lists by content and order. A second test then walks the combinations and
 * requires UnitListSizesFor to report the same counts as those lists. The two functions must
 * therefore change together whenever an item is added or removed.
 */
#include "units/ListContents.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace torvex {
namespace {

using Names = std::vector<std::string_view>;

// The three unit lists the form fills for a basis, mechanism list index and acceleration mode.
struct ListsCase {
    const char* name;
    int basis;
    int mechanism;
    int accelMode;
    DisplayUnits units;
    Names speed;
    Names accel;
    Names distance;
};

void PrintTo(const ListsCase& c, std::ostream* os) {
    *os << c.name;
}

// The default units give "min-1" and "degree"; this set switches those same entries to "rad/s" and
// "rad".
constexpr DisplayUnits kRadians{kSpeedRadS, kTorqueNm, kAngleRad};

class UnitListsFilled : public testing::TestWithParam<ListsCase> {};

TEST_P(UnitListsFilled, ByBasisMechanismAndAccelerationMode) {
    const ListsCase& c = GetParam();
    const UnitListItems lists =
        UnitListItemsFor(c.basis, MechanismOfIndex(c.mechanism), c.accelMode, c.units);
    EXPECT_EQ(lists.speed, c.speed);
    EXPECT_EQ(lists.accel, c.accel);
    EXPECT_EQ(lists.distance, c.distance);
}

// Motor motion adds a pulse-based entry after the usual unit, as in "min-1" followed by "pps".
// Giving an acceleration time leaves "sec" as the only acceleration entry, whatever the basis.
INSTANTIATE_TEST_SUITE_P(
    Lists, UnitListsFilled,
    testing::Values(
        ListsCase{"belt_application", 0, 0, 0, {}, {"mm/s"}, {"mm/s^2", "G"}, {"mm"}},
        ListsCase{"screw_application_time", 0, 3, 1, {}, {"mm/s"}, {"sec"}, {"mm"}},
        ListsCase{"rotary_application", 0, 4, 0, {}, {"min-1"}, {"rad/s^2"}, {"degree"}},
        ListsCase{"rotary_application_radians", 0, 4, 0, kRadians, {"rad/s"}, {"rad/s^2"}, {"rad"}},
        ListsCase{"belt_motor",
                  1,
                  1,
                  0,
                  {},
                  {"min-1", "pps"},
                  {"rad/s^2", "kpps^2"},
                  {"degree", "pulse"}},
        ListsCase{
            "rotary_motor_time", 1, 4, 1, kRadians, {"rad/s", "pps"}, {"sec"}, {"rad", "pulse"}},
        // A basis outside the list is motor motion, as the form treats it.
        ListsCase{"no_basis_is_motor",
                  -1,
                  2,
                  0,
                  {},
                  {"min-1", "pps"},
                  {"rad/s^2", "kpps^2"},
                  {"degree", "pulse"}},
        ListsCase{"no_mechanism", 0, -1, 0, {}, {}, {}, {}},
        // The acceleration-mode handler fills the time list even without a mechanism.
        ListsCase{"no_mechanism_time", 0, -1, 1, {}, {}, {"sec"}, {}},
        ListsCase{"mechanism_beyond_list_time", 1, 5, 1, {}, {}, {"sec"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The counts the selection lists are checked against are those of the items the lists hold.
TEST(UnitListSizes, CountTheItemsOfEveryListSet) {
    // The list starts with the empty optional so that the state before a mechanism is chosen is
    // counted too. With five mechanisms, three bases and two modes this makes 6 * 3 * 2 = 36
    // combinations.
    std::vector<std::optional<Mechanism>> mechanisms{std::nullopt};
    for (int index = 0; index < kMechanismCount; ++index) {
        mechanisms.push_back(MechanismOfIndex(index));
    }
    for (const std::optional<Mechanism> mechanism : mechanisms) {
        for (const int basis : {kApplicationMotion, kMotorMotion, -1}) {
            for (const int mode : {kAccelerationGiven, kAccelerationTimeGiven}) {
                // Default units are enough here: UnitListSizesFor takes no units, so the counts
                // cannot depend on them.
                const UnitListItems items = UnitListItemsFor(basis, mechanism, mode, {});
                const UnitListSizes sizes = UnitListSizesFor(basis, mechanism, mode);
                // Adds the combination to a failure message, which would otherwise show just two
                // differing counts.
                SCOPED_TRACE(testing::Message()
                             << IndexOf(mechanism) << " " << basis << " " << mode);
                EXPECT_EQ(sizes.speed, static_cast<int>(items.speed.size()));
                EXPECT_EQ(sizes.accel, static_cast<int>(items.accel.size()));
                EXPECT_EQ(sizes.distance, static_cast<int>(items.distance.size()));
            }
        }
    }
}

}  // namespace
}  // namespace torvex
