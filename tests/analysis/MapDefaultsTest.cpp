/*
 * Checks the ranges a verdict map takes by default. A first table compares single ranges with
 * worked figures; the other tests let DefaultMapRequest choose the two axes and then look at what
 * comes out. For the bundled examples the request goes on into ComputeVerdictMap, so the verdicts
 * in the cells are judged too, while the verdict cases are checked on their ranges alone. Inputs
 * are named by their control and turned into a position in kCaseInputs, which is how the analysis
 * code refers to them.
 */
#include "analysis/MapDefaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/CaseInputs.h"
#include "tests/analysis/ExampleCase.h"
#include "tests/engine/VerdictCases.h"

namespace torvex {
namespace {

using testing_cases::InputsOf;
using testing_cases::OpenExample;

// A control that is not in the table gives the index one past the last input, not an error, so a
// misspelt name shows up only in what the caller does with it.
int Field(std::string_view control) {
    return static_cast<int>(std::ranges::find(kCaseInputs, control, &CaseInput::control) -
                            kCaseInputs.begin());
}

// Each input's default span stays within its domain: no negative mass or friction, no
// efficiency above 100 %, no log axis through 0.
TEST(DefaultRangeOf, StaysWithinTheInputsDomain) {
    struct Case {
        const char* control;
        const char* text;
        int widening;
        AxisRange range;
    };
    // Each widening multiplies the reach by 4: a mass of 2 runs from 2/4 to 2·4, and widened once
    // from 2/16 to 2·16. An efficiency of 90 would reach 360 and stops at 100. A mass of 0 has no
    // logarithm and gets a linear axis from 0, whereas a speed of 0 is given the span around 1.
    const Case cases[] = {
        {"IDC_LOAD_WEIGHT", "2", 0, {0.5, 8, AxisScale::Logarithmic}},
        {"IDC_LOAD_WEIGHT", "2", 1, {0.125, 32, AxisScale::Logarithmic}},
        {"IDC_LOAD_WEIGHT", "0", 0, {0, 1, AxisScale::Linear}},
        {"IDC_FRICTION", "0", 2, {0, 16, AxisScale::Linear}},
        {"IDC_EXT_FORCE", "-5", 0, {-10, 0, AxisScale::Linear}},
        {"IDC_EXT_FORCE", "0", 1, {-4, 4, AxisScale::Linear}},
        {"IDC_RED1_EFFICIENCY", "90", 0, {22.5, 100, AxisScale::Logarithmic}},
        {"IDC_RED1_EFFICIENCY", "0", 0, {0, 1, AxisScale::Linear}},
        {"IDC_SPEED", "0", 0, {0.25, 4, AxisScale::Logarithmic}},
    };
    for (const Case& c : cases) {
        CalculationInputs inputs = testing_cases::UsableBeltCase();
        inputs.form.red1Type = kReducerGear;
        InputText(inputs.form, Field(c.control)) = c.text;
        const AxisRange range = DefaultRangeOf(inputs, Field(c.control), c.widening);
        // Exact comparison works because dividing or multiplying by 4 loses nothing in a double:
        // 90/4 is 22.5 exactly.
        EXPECT_EQ(range.from, c.range.from) << c.control << " " << c.text;
        EXPECT_EQ(range.to, c.range.to) << c.control << " " << c.text;
        EXPECT_EQ(range.scale, c.range.scale) << c.control << " " << c.text;
    }
}

// Without a map this records a failure and returns an empty set, so the caller goes on without
// reading an empty optional.
std::set<Verdict> VerdictsOf(const MapRequest& request) {
    const std::optional<VerdictMap> map = ComputeVerdictMap(request);
    EXPECT_TRUE(map);
    return map ? std::set<Verdict>(map->cells.begin(), map->cells.end()) : std::set<Verdict>{};
}

// The default map of each bundled example shows its decision: at least two verdicts, over the
// inputs the deciding limit depends on, the case's own point on it.
class ExampleDefaultMap : public testing::TestWithParam<const char*> {};

TEST_P(ExampleDefaultMap, HoldsAtLeastTwoVerdictsAroundTheCase) {
    const CalculationInputs inputs = InputsOf(OpenExample(GetParam()));
    const std::optional<MapRequest> request = DefaultMapRequest(inputs);
    ASSERT_TRUE(request);
    EXPECT_GE(VerdictsOf(*request).size(), 2u);
    const std::optional<VerdictMap> map = ComputeVerdictMap(*request);
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->x.current && map->y.current) << "the case's point lies on its default map";
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleDefaultMap,
                         testing::ValuesIn(testing_cases::kExampleFiles));

// The rotary example fails by its inertia ratio: its map runs along the load inertia.
TEST(DefaultMapRequest, AnInertiaRatioVerdictIsMappedOverTheLoadInertia) {
    const CalculationInputs inputs = InputsOf(OpenExample("rotary-table-rads-kgfcm.tvx"));
    // Asserted first, so that an example whose deciding limit has changed fails here and not at
    // the axis below.
    ASSERT_EQ(DecidingLimitOf(inputs), Limit::InertiaRatio);
    const std::optional<MapRequest> request = DefaultMapRequest(inputs);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->x.field, Field("IDC_MECH_FIELD3"));
}

// Every verdict case's default ranges lie within the domains of their inputs.
class DefaultMapOfVerdictCase : public testing::TestWithParam<testing_cases::NamedInputs> {};

TEST_P(DefaultMapOfVerdictCase, KeepsItsRangesWithinTheInputsDomains) {
    const CalculationInputs& inputs = GetParam().inputs;
    const std::optional<MapRequest> request = DefaultMapRequest(inputs);
    // A case with too few inputs to vary has no default map and so no ranges to judge.
    if (!request) {
        GTEST_SKIP() << "fewer than two map inputs";
    }
    for (const MapAxis& axis : {request->x, request->y}) {
        ASSERT_TRUE(IsUsableRange(axis.range));
        // A field without a domain counts as any number: its range must still be usable, but has
        // no bounds to keep.
        const InputDomain domain =
            DomainOf(axis.field, inputs.currentMechanism).value_or(InputDomain::AnyNumber);
        if (domain != InputDomain::AnyNumber) {
            // The lower and the upper end are sought, so the check holds whichever way the axis
            // runs.
            EXPECT_GE(std::min(axis.range.from, axis.range.to), 0) << axis.field;
        }
        if (domain == InputDomain::Percentage) {
            EXPECT_LE(std::max(axis.range.from, axis.range.to), 100) << axis.field;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultMapOfVerdictCase,
                         testing::ValuesIn(testing_cases::VerdictCases()),
                         [](const testing::TestParamInfo<testing_cases::NamedInputs>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace torvex
