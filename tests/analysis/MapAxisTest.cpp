/*
 * Checks how a map axis gets from a range and the form's texts to cells that can be drawn and
 * calculated. Range ends are read as numbers, the range is tested for use, and it is cut into
 * cells whose edges shift so that the current input falls on one of them. Each cell has a short
 * text, and its value is what that text reads back as. The last tests ask which inputs of a sizing
 * case can span such an axis, and in which units.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "analysis/MapAxis.h"
#include "engine/CaseInputs.h"
#include "engine/NumberText.h"
#include "tests/engine/VerdictCases.h"

namespace torvex {
namespace {

TEST(AxisValueText, KeepsFourSignificantDigitsWithoutExponent) {
    // Leading zeros do not count as digits, and trailing zeros are dropped: 9.99999 rounds to
    // 10.00 and prints as 10. Larger numbers are rounded in place, as 123456 to 123500.
    const std::pair<double, const char*> cases[] = {
        {1000, "1000"}, {0.1072, "0.1072"},   {123456, "123500"}, {0.000123456, "0.0001235"},
        {2.5, "2.5"},   {-3.14159, "-3.142"}, {0, "0"},           {9.99999, "10"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(AxisValueText(value), text) << value;
    }
}

TEST(AxisValueText, ReadsBackAsTheValueEvenForTheSmallestDoubles) {
    // The largest doubles would round past the largest double to four digits.
    for (const double value :
         {4.9e-324, 2e-323, 1e-310, -3e-320, 1e-300, 1.7e308, 1.7975e308,
          std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()}) {
        const double read = ReadNumber(AxisValueText(value));
        EXPECT_TRUE(std::isfinite(read)) << value;
        // A ratio, because an absolute tolerance would accept 0 for the tiny values. Near 4.9e-324
        // neighbouring doubles differ by far more than 1 %, so there the text must give back the
        // same double.
        EXPECT_NEAR(read / value, 1, 0.01) << value;
    }
}

TEST(AxisCells, PutTheCurrentValueExactlyOnItsCell) {
    // The ends lie a factor of 16 apart and 1000 is 4 times 250, so unshifted it would sit on edge
    // 100 of 200, between two cells.
    const AxisCells axis = AxisCellsOf({250, 4000, AxisScale::Logarithmic}, "1000", 200);
    ASSERT_EQ(axis.texts.size(), 200u);
    ASSERT_EQ(axis.edges.size(), 201u);
    // Must hold before the index is dereferenced below.
    ASSERT_TRUE(axis.current);
    EXPECT_EQ(axis.texts[*axis.current], "1000");
    // A cell owns its lower edge but not its upper one, so a value on a shared edge belongs to one
    // cell only.
    EXPECT_LE(axis.edges[*axis.current], 1000);
    EXPECT_GT(axis.edges[*axis.current + 1], 1000);
    // Shifted by at most half a cell (here exactly: 1000 lies on the middle edge).
    const double cell = std::log(16.0) / 200;
    EXPECT_NEAR(std::log(axis.edges.front()), std::log(250.0), cell / 2 + 1e-12);
    EXPECT_TRUE(std::is_sorted(axis.edges.begin(), axis.edges.end()));
    for (std::size_t i = 0; i < axis.texts.size(); ++i) {
        // The value comes from the rounded text, so what is calculated is what is shown.
        EXPECT_EQ(axis.values[i], ReadNumber(axis.texts[i]));
        // Rounding to four digits moves a value by at most 0.05 %, which may carry it slightly
        // past an edge; the tolerance of 0.1 % allows for that.
        EXPECT_GE(axis.values[i], axis.edges[i] * (1 - 1e-3)) << i;
        EXPECT_LE(axis.values[i], axis.edges[i + 1] * (1 + 1e-3)) << i;
    }
}

TEST(AxisCells, HaveNoCurrentCellForAValueOutsideTheRange) {
    const AxisCells axis = AxisCellsOf({1, 2, AxisScale::Linear}, "5", 10);
    EXPECT_EQ(axis.texts.size(), 10u);
    EXPECT_FALSE(axis.current);
    // With no current value to line up, the edges are not shifted and the outer ones equal the
    // range ends exactly.
    EXPECT_EQ(axis.edges.front(), 1);
    EXPECT_EQ(axis.edges.back(), 2);
}

TEST(AxisCells, AreNoneForARangeThatCannotBeDrawn) {
    // In turn: a logarithmic range starting at 0, one starting below 0, one without width, and one
    // with an infinite end.
    for (const AxisRange range :
         {AxisRange{0, 10, AxisScale::Logarithmic}, AxisRange{-1, 10, AxisScale::Logarithmic},
          AxisRange{3, 3, AxisScale::Linear}, AxisRange{0, HUGE_VAL, AxisScale::Linear}}) {
        EXPECT_FALSE(IsUsableRange(range));
        EXPECT_TRUE(AxisCellsOf(range, "1", 10).texts.empty());
    }
}

TEST(AxisCells, StayFiniteAndInOrderForAnyDrawableRange) {
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kSmallest = std::numeric_limits<double>::denorm_min();
    // Widths that overflow, a descending range, and ranges with fewer doubles than cells. The
    // current values near an end matter as well: the shift that centres them must not push an
    // outer edge past the largest double or down to 0.
    const std::pair<AxisRange, const char*> cases[] = {
        {{-kMax, kMax, AxisScale::Linear}, "0"},
        {{kMax, -kMax, AxisScale::Linear}, "1e308"},
        {{kSmallest, kMax, AxisScale::Logarithmic}, "1e-323"},
        {{kSmallest, kMax, AxisScale::Logarithmic}, "1.7e308"},
        {{kSmallest, 1e-323, AxisScale::Logarithmic}, "4.9e-324"},
        {{0, kSmallest, AxisScale::Linear}, "0"},
    };
    for (const auto& [range, current] : cases) {
        SCOPED_TRACE(testing::Message() << range.from << " to " << range.to << " at " << current);
        ASSERT_TRUE(IsUsableRange(range));
        const AxisCells axis = AxisCellsOf(range, current, 50);
        ASSERT_EQ(axis.edges.size(), 51u);
        // Either direction passes, as a range may run downwards. Equal neighbours pass too, since
        // 50 cells between 0 and the smallest double must share edges.
        EXPECT_TRUE(std::is_sorted(axis.edges.begin(), axis.edges.end()) ||
                    std::is_sorted(axis.edges.rbegin(), axis.edges.rend()));
        // The shifted axis has to remain a range that can itself be drawn, with finite, distinct
        // ends that are above 0 on a logarithmic scale.
        EXPECT_TRUE(IsUsableRange({axis.edges.front(), axis.edges.back(), range.scale}));
        for (const double value : axis.values) {
            EXPECT_TRUE(std::isfinite(value));
        }
    }
}

TEST(AxisRange, OfTwoNeighbouringDoublesWithOneLogarithmCannotBeDrawn) {
    const double value = 1e300;
    // Near 1e300 the two doubles differ by about one part in 1e16, too little to change a
    // logarithm of about 691. The logarithmic width is then 0, while the linear one is not.
    EXPECT_FALSE(IsUsableRange({value, std::nextafter(value, 2e300), AxisScale::Logarithmic}));
    EXPECT_TRUE(IsUsableRange({value, std::nextafter(value, 2e300), AxisScale::Linear}));
}

// A case with a value expects success and its fault is not looked at; one without a value expects
// exactly that fault.
struct RangeEndCase {
    const char* text;
    std::optional<double> value;
    RangeEndFault fault;
};

// A range end is read as the form reads a number, and a number beyond the doubles is named so.
TEST(RangeEnd, IsReadAsTheFormReadsNumbers) {
    // Syntax is judged before size: 1e400 is too large, but 1e400x is not a number. A nonzero text
    // that would round to 0, such as 1e-400, is refused instead of silently becoming 0.
    const RangeEndCase cases[] = {
        {"+1", 1, {}},
        {" 2.5 ", 2.5, {}},
        {"-3e2", -300, {}},
        {"4.9e-324", std::numeric_limits<double>::denorm_min(), {}},
        {"", std::nullopt, RangeEndFault::Empty},
        {"  ", std::nullopt, RangeEndFault::Empty},
        {"1e400", std::nullopt, RangeEndFault::TooLarge},
        {"-1e400", std::nullopt, RangeEndFault::TooLarge},
        {"+1e400", std::nullopt, RangeEndFault::TooLarge},
        {"1e-400", std::nullopt, RangeEndFault::TooSmall},
        {"abc", std::nullopt, RangeEndFault::NotANumber},
        {"+-1", std::nullopt, RangeEndFault::NotANumber},
        {"1e400x", std::nullopt, RangeEndFault::NotANumber},
        {"inf", std::nullopt, RangeEndFault::NotANumber},
        {"nan", std::nullopt, RangeEndFault::NotANumber},
        {"0x10", std::nullopt, RangeEndFault::NotANumber},
    };
    for (const RangeEndCase& c : cases) {
        const auto read = ReadRangeEnd(c.text);
        if (c.value) {
            // Stops the test here on a failed read, before the result is dereferenced.
            ASSERT_TRUE(read.has_value()) << c.text;
            EXPECT_EQ(*read, *c.value) << c.text;
        } else {
            ASSERT_FALSE(read.has_value()) << c.text;
            EXPECT_EQ(read.error(), c.fault) << c.text;
        }
    }
}

TEST(MapInputs, AreTheMappableInputsTheCaseReads) {
    const CalculationInputs belt = testing_cases::UsableBeltCase();
    const std::vector<int> fields = MapInputsOf(belt);
    // Guards the two indexed reads below; the order of the fields is part of the expectation.
    ASSERT_GE(fields.size(), 2u);
    EXPECT_EQ(fields[0], CaseFieldOf("IDC_ACCEL"));
    EXPECT_EQ(fields[1], CaseFieldOf("IDC_LOAD_WEIGHT"));
    // The rotary table shows a load weight but no formula reads it.
    const std::vector<int> rotary = MapInputsOf(testing_cases::RotaryTriangularCase());
    // Showing a field is not enough: an axis over an input that no formula reads would give the
    // same result in every cell.
    EXPECT_EQ(std::count(rotary.begin(), rotary.end(), CaseFieldOf("IDC_LOAD_WEIGHT")), 0);
}

TEST(MapInputs, CarryTheUnitsTheFormShows) {
    const CalculationInputs belt = testing_cases::UsableBeltCase();
    EXPECT_EQ(MapInputUnit(belt, CaseFieldOf("IDC_LOAD_WEIGHT")), "kg");
    EXPECT_EQ(MapInputUnit(belt, CaseFieldOf("IDC_DECEL_RATIO")), "%");
    EXPECT_EQ(MapInputUnit(belt, CaseFieldOf("IDC_EXT_FORCE")), "N");
    EXPECT_EQ(MapInputUnit(belt, CaseFieldOf("IDC_SPEED")), "mm/s");
    const CalculationInputs screw = testing_cases::VerticalScrewMotorMotionCase();
    // The unit follows the case and not the field's name: in this one the field is a time in
    // seconds.
    EXPECT_EQ(MapInputUnit(screw, CaseFieldOf("IDC_ACCEL")), "sec");
    // An input without a unit gives an empty text.
    EXPECT_EQ(MapInputUnit(screw, CaseFieldOf("IDC_FRICTION")), "");
}

}  // namespace
}  // namespace torvex
