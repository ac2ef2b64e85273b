/*
 * Holds ComputeVerdictMap to the answer of single calculations: a cell must carry the same verdict
 * as a separate Calculate of that cell's case. CellCase turns a column and row back into a form,
 * CalculatedVerdict runs it, and the tests compare the two. The parameterised tests go through the
 * cases of VerdictCases, on small maps and on the default one; the others use the usable belt case
 * for a full-size map, a range through negative values and cancellation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "analysis/MapDefaults.h"
#include "analysis/VerdictMap.h"
#include "engine/Calculate.h"
#include "engine/CaseInputs.h"
#include "engine/NumberText.h"
#include "tests/engine/VerdictCases.h"

namespace torvex {
namespace {

using testing_cases::NamedInputs;

// The verdict of one full Calculate of `form`, as the form would show it.
Verdict CalculatedVerdict(const CalculationInputs& inputs, const SizingCase& form) {
    // A new state for each call keeps one cell's calculation from reaching into the next. The
    // vertical flag must be in place before Calculate gets the state; it is 0 when no mechanism is
    // chosen.
    SizingState state;
    state.profile.verticalMechanism =
        inputs.currentMechanism && IsVertical(*inputs.currentMechanism) ? 1 : 0;
    const SizingResult result = Calculate(form, inputs.currentMechanism, inputs.units,
                                          testing_cases::JapaneseMessages(), state);
    return VerdictOfMark(result.verdictMark);
}

// Every mappable pair of a case on a small map, the defaults on a full one.
class VerdictMapCells : public testing::TestWithParam<NamedInputs> {};

TEST_P(VerdictMapCells, EqualSingleCalculatesOfTheirCases) {
    const CalculationInputs& inputs = GetParam().inputs;
    const std::vector<int> fields = MapInputsOf(inputs);
    // Takes neighbours in the field list, so three fields give two maps: first with second, second
    // with third. Writing a + 1 < size() instead of a < size() - 1 matters for an empty list,
    // where the unsigned subtraction would wrap round.
    for (std::size_t a = 0; a + 1 < fields.size(); ++a) {
        const int x = fields[a];
        const int y = fields[a + 1];
        const auto range = [&](int field) { return DefaultRangeOf(inputs, field); };
        // Unequal counts, 24 columns by 17 rows, make a mix-up of the two axes visible; a square
        // map could hide it.
        const MapRequest request{inputs, {x, range(x)}, {y, range(y)}, 24, 17};
        const std::optional<VerdictMap> map = ComputeVerdictMap(request);
        ASSERT_TRUE(map);
        ASSERT_EQ(map->cells.size(), 24u * 17u);
        for (std::size_t row = 0; row < map->rows(); ++row) {
            for (std::size_t column = 0; column < map->columns(); ++column) {
                EXPECT_EQ(map->at(column, row),
                          CalculatedVerdict(inputs, CellCase(request, *map, column, row)))
                    << kCaseInputs[static_cast<std::size_t>(x)].control << "="
                    << map->x.texts[column] << " "
                    << kCaseInputs[static_cast<std::size_t>(y)].control << "=" << map->y.texts[row];
            }
        }
    }
}

TEST_P(VerdictMapCells, TheCurrentCellIsTheCaseItself) {
    const CalculationInputs& inputs = GetParam().inputs;
    const std::optional<MapRequest> request = DefaultMapRequest(inputs);
    ASSERT_TRUE(request);
    const std::optional<VerdictMap> map = ComputeVerdictMap(*request);
    ASSERT_TRUE(map);
    if (!map->x.current || !map->y.current) {
        GTEST_SKIP() << "the case's value lies off a default range (0 or not a number)";
    }
    // The whole form is compared, so an axis that rounds the current value, or a CellCase that
    // touches another field, fails here.
    EXPECT_EQ(CellCase(*request, *map, *map->x.current, *map->y.current), inputs.form);
    EXPECT_EQ(map->at(*map->x.current, *map->y.current), CalculatedVerdict(inputs, inputs.form));
}

INSTANTIATE_TEST_SUITE_P(Cases, VerdictMapCells, testing::ValuesIn(testing_cases::VerdictCases()),
                         [](const testing::TestParamInfo<NamedInputs>& info) {
                             return std::string(info.param.name);
                         });

TEST(VerdictMap, FullMapOfTheUsableCaseReachesEveryVerdictAndMatchesSampledCells) {
    const CalculationInputs inputs = testing_cases::UsableBeltCase();
    const int accel = CaseFieldOf("IDC_ACCEL");
    const int load = CaseFieldOf("IDC_LOAD_WEIGHT");
    const std::optional<MapRequest> request = MapRequest{
        inputs, {accel, DefaultRangeOf(inputs, accel)}, {load, DefaultRangeOf(inputs, load)}};
    const std::optional<VerdictMap> map = ComputeVerdictMap(*request);
    ASSERT_TRUE(map);
    ASSERT_EQ(map->columns(), 200u);
    ASSERT_EQ(map->rows(), 200u);
    // If the map held a single verdict, the sampled comparison below would prove little.
    for (const Verdict verdict : {Verdict::Usable, Verdict::Caution, Verdict::Unusable}) {
        EXPECT_NE(std::count(map->cells.begin(), map->cells.end(), verdict), 0);
    }
    // Samples 413 of the 40000 cells. As 97 shares no factor with 200, the samples wander through
    // the columns: 97 is column 97 of row 0, 291 is column 91 of row 1.
    for (std::size_t i = 0; i < 40000; i += 97) {
        const std::size_t column = i % 200;
        const std::size_t row = i / 200;
        EXPECT_EQ(map->at(column, row),
                  CalculatedVerdict(inputs, CellCase(*request, *map, column, row)));
    }
}

TEST(VerdictMap, ALinearRangeIntoForbiddenValuesIsNotUsableThere) {
    CalculationInputs inputs = testing_cases::UsableBeltCase();
    const int friction = CaseFieldOf("IDC_FRICTION");
    // The friction axis is linear because a logarithmic one cannot cross zero.
    const MapRequest request{inputs,
                             {friction, {-5, 5, AxisScale::Linear}},
                             {CaseFieldOf("IDC_LOAD_WEIGHT"), {0.125, 2, AxisScale::Logarithmic}},
                             10,
                             10};
    const std::optional<VerdictMap> map = ComputeVerdictMap(request);
    ASSERT_TRUE(map);
    for (std::size_t row = 0; row < map->rows(); ++row) {
        for (std::size_t column = 0; column < map->columns(); ++column) {
            if (map->x.values[column] < 0) {
                EXPECT_EQ(map->at(column, row), Verdict::Unusable);
            }
            EXPECT_EQ(map->at(column, row),
                      CalculatedVerdict(inputs, CellCase(request, *map, column, row)));
        }
    }
}

TEST(VerdictMap, StopsWhenCancelled) {
    // Set before the call begins, so the expected result is an empty optional, not a partly filled
    // map.
    const std::atomic<bool> cancelled{true};
    const std::optional<MapRequest> request = DefaultMapRequest(testing_cases::UsableBeltCase());
    ASSERT_TRUE(request);
    EXPECT_FALSE(ComputeVerdictMap(*request, &cancelled));
}

}  // namespace
}  // namespace torvex
