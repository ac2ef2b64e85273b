#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/MapAxis.h"
#include "engine/CaseInputs.h"
#include "engine/NumberText.h"
#include "tests/engine/VerdictCases.h"

namespace torvex::analysis {
namespace {

TEST(AxisValueText, KeepsFourSignificantDigitsWithoutExponent) {
    const std::pair<double, const char*> cases[] = {
        {1000, "1000"}, {0.1072, "0.1072"},   {123456, "123500"}, {0.000123456, "0.0001235"},
        {2.5, "2.5"},   {-3.14159, "-3.142"}, {0, "0"},           {9.99999, "10"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(AxisValueText(value), text) << value;
    }
}

TEST(DefaultRange, IsAQuarterToFourTimesOnALogScaleAboveZero) {
    const AxisRange range = DefaultRange(2);
    EXPECT_EQ(range.from, 0.5);
    EXPECT_EQ(range.to, 8);
    EXPECT_EQ(range.scale, AxisScale::Logarithmic);
}

TEST(DefaultRange, SpansTheValueEitherSideLinearlyAtZeroAndBelow) {
    const AxisRange zero = DefaultRange(0);
    EXPECT_EQ(zero.from, -1);
    EXPECT_EQ(zero.to, 1);
    EXPECT_EQ(zero.scale, AxisScale::Linear);
    const AxisRange negative = DefaultRange(-5);
    EXPECT_EQ(negative.from, -10);
    EXPECT_EQ(negative.to, 0);
    EXPECT_TRUE(IsUsableRange(DefaultRange(std::nan(""))));
}

TEST(AxisCells, PutTheCurrentValueExactlyOnItsCell) {
    const AxisCells axis = AxisCellsOf(DefaultRange(1000), "1000", 200);
    ASSERT_EQ(axis.texts.size(), 200u);
    ASSERT_EQ(axis.edges.size(), 201u);
    ASSERT_TRUE(axis.current);
    EXPECT_EQ(axis.texts[*axis.current], "1000");
    EXPECT_LE(axis.edges[*axis.current], 1000);
    EXPECT_GT(axis.edges[*axis.current + 1], 1000);
    // Shifted by at most half a cell (here exactly: 1000 lies on the middle edge).
    const double cell = std::log(16.0) / 200;
    EXPECT_NEAR(std::log(axis.edges.front()), std::log(250.0), cell / 2 + 1e-12);
    EXPECT_TRUE(std::is_sorted(axis.edges.begin(), axis.edges.end()));
    for (std::size_t i = 0; i < axis.texts.size(); ++i) {
        EXPECT_EQ(axis.values[i], ReadNumber(axis.texts[i]));
        EXPECT_GE(axis.values[i], axis.edges[i] * (1 - 1e-3)) << i;
        EXPECT_LE(axis.values[i], axis.edges[i + 1] * (1 + 1e-3)) << i;
    }
}

TEST(AxisCells, HaveNoCurrentCellForAValueOutsideTheRange) {
    const AxisCells axis = AxisCellsOf({1, 2, AxisScale::Linear}, "5", 10);
    EXPECT_EQ(axis.texts.size(), 10u);
    EXPECT_FALSE(axis.current);
    EXPECT_EQ(axis.edges.front(), 1);
    EXPECT_EQ(axis.edges.back(), 2);
}

TEST(AxisCells, AreNoneForARangeThatCannotBeDrawn) {
    for (const AxisRange range :
         {AxisRange{0, 10, AxisScale::Logarithmic}, AxisRange{-1, 10, AxisScale::Logarithmic},
          AxisRange{3, 3, AxisScale::Linear}, AxisRange{0, HUGE_VAL, AxisScale::Linear}}) {
        EXPECT_FALSE(IsUsableRange(range));
        EXPECT_TRUE(AxisCellsOf(range, "1", 10).texts.empty());
    }
}

TEST(MapInputs, AreTheMappableInputsTheCaseReads) {
    const CalculationInputs belt = testing_cases::UsableBeltCase();
    const std::vector<int> fields = MapInputsOf(belt);
    ASSERT_GE(fields.size(), 2u);
    EXPECT_EQ(fields[0], CaseFieldOf("IDC_ACCEL"));
    EXPECT_EQ(fields[1], CaseFieldOf("IDC_LOAD_WEIGHT"));
    // The rotary table shows a load weight but no formula reads it.
    const std::vector<int> rotary = MapInputsOf(testing_cases::RotaryTriangularCase());
    EXPECT_EQ(std::count(rotary.begin(), rotary.end(), CaseFieldOf("IDC_LOAD_WEIGHT")), 0);
}

TEST(MapInputs, CarryTheUnitsTheFormShows) {
    const CalculationInputs belt = testing_cases::UsableBeltCase();
    EXPECT_EQ(MapInputUnit(belt, CaseFieldOf("IDC_LOAD_WEIGHT")), "kg");
    EXPECT_EQ(MapInputUnit(belt, CaseFieldOf("IDC_DECEL_RATIO")), "%");
    EXPECT_EQ(MapInputUnit(belt, CaseFieldOf("IDC_EXT_FORCE")), "N");
    EXPECT_EQ(MapInputUnit(belt, CaseFieldOf("IDC_SPEED")), "mm/s");
    const CalculationInputs screw = testing_cases::VerticalScrewMotorMotionCase();
    EXPECT_EQ(MapInputUnit(screw, CaseFieldOf("IDC_ACCEL")), "sec");
    EXPECT_EQ(MapInputUnit(screw, CaseFieldOf("IDC_FRICTION")), "");
}

}  // namespace
}  // namespace torvex::analysis
