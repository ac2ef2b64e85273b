// The one rule for a map axis's range, shared by the map window and torvex-calc: the ends lie in
// the input's domain, above 0 on a log scale, and apart.
#include "analysis/MapRangeRule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/CaseInputs.h"
#include "tests/engine/VerdictCases.h"

namespace torvex {
namespace {

constexpr auto kLinear = AxisScale::Linear;
constexpr auto kLog = AxisScale::Logarithmic;

// An accepted range has no problem. A refused one names the fault, the domain of the input and
// then two flags, for the from and the to end, that tell which end is to blame.
struct RangeCase {
    const char* name;
    int field;
    AxisRange range;
    std::optional<MapRangeProblem> problem;
};

TEST(MapRangeRule, RefusesEndsOutsideTheDomainThroughZeroOnALogScaleOrOnOnePoint) {
    const int load = CaseFieldOf("IDC_LOAD_WEIGHT");  // a mass: 0 or more
    const int accel = CaseFieldOf("IDC_ACCEL");       // above 0
    const int force = CaseFieldOf("IDC_EXT_FORCE");   // any number: it may push or pull
    using enum MapRangeFault;
    using enum InputDomain;
    // The domain is judged before the scale: masses from -5 to -1 on a log axis are outside the
    // domain, not through zero. An input that may be negative can only break the log rule, as the
    // force from -50 does. Equal ends blame both. The last row has two different doubles, but
    // their relative distance of about 1e-16 is lost in a logarithm near 300, so on the axis they
    // are one point.
    const RangeCase cases[] = {
        {"negative masses", load, {-5, -1, kLinear}, {{OutsideDomain, AtLeastZero, true, true}}},
        {"negative masses on a log scale",
         load,
         {-5, -1, kLog},
         {{OutsideDomain, AtLeastZero, true, true}}},
        {"a mass range from below 0",
         load,
         {-1, 2, kLinear},
         {{OutsideDomain, AtLeastZero, true, false}}},
        {"a mass range from 0", load, {0, 2, kLinear}, std::nullopt},
        {"a mass range from 0 on a log scale",
         load,
         {0, 2, kLog},
         {{LogThroughZero, AtLeastZero, true, false}}},
        {"an acceleration range to 0",
         accel,
         {100, 0, kLinear},
         {{OutsideDomain, AboveZero, false, true}}},
        {"an acceleration range 1 to 1e9", accel, {1, 1e9, kLog}, std::nullopt},
        {"a force across 0", force, {-50, 50, kLinear}, std::nullopt},
        {"a force across 0 on a log scale",
         force,
         {-50, 50, kLog},
         {{LogThroughZero, AnyNumber, true, false}}},
        {"an end that is no number",
         force,
         {NAN, 50, kLinear},
         {{NotANumber, AnyNumber, true, false}}},
        {"an infinite end", accel, {1, INFINITY, kLog}, {{NotANumber, AboveZero, false, true}}},
        {"equal ends", load, {3, 3, kLinear}, {{SameEnds, AtLeastZero, true, true}}},
        {"neighbours of one logarithm",
         accel,
         {1e300, std::nextafter(1e300, 2e300), kLog},
         {{SameEnds, AboveZero, true, true}}},
    };
    const CalculationInputs belt = testing_cases::UsableBeltCase();
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing the optionals whole also catches a problem reported for a range that should be
        // accepted.
        EXPECT_EQ(MapRangeProblemOf(belt, c.field, c.range), c.problem);
    }
}

}  // namespace
}  // namespace torvex
