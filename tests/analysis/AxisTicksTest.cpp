// The ticks of the map's and the speed-torque chart's axes: 1-2-5 values and their labels, and
// for any two doubles a bounded, ordered set within the range.
#include "analysis/AxisTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace torvex {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kSmallest = std::numeric_limits<double>::denorm_min();  // about 4.9e-324

// Keeps the order and number of the ticks, so one comparison against a list also catches a
// missing, extra or misplaced label.
std::vector<std::string> Labels(const std::vector<AxisTick>& ticks) {
    std::vector<std::string> labels;
    for (const AxisTick& tick : ticks) {
        labels.push_back(tick.text);
    }
    return labels;
}

// The positions alone, compared exactly: a tick must be the same double as the literal, not merely
// close to it.
std::vector<double> Values(const std::vector<AxisTick>& ticks) {
    std::vector<double> values;
    for (const AxisTick& tick : ticks) {
        values.push_back(tick.value);
    }
    return values;
}

using Strings = std::vector<std::string>;

TEST(AxisTicks, LinearStepIsTheSmallestOneTwoFiveThatStaysWithinTheCount) {
    // A step of 1000 would make nine ticks, over the limit of seven; 2000 makes five.
    EXPECT_EQ(Labels(AxisTicks(AxisScale::Linear, 0, 8000, 7)),
              (Strings{"0", "2000", "4000", "6000", "8000"}));
    // A torque axis: the decimals the step needs, on every label.
    EXPECT_EQ(Labels(AxisTicks(AxisScale::Linear, 0, 0.0525, 7)),
              (Strings{"0.00", "0.01", "0.02", "0.03", "0.04", "0.05"}));
    // Neither end is a multiple of the step 0.5, so the ticks start and stop inside the range. The
    // next finer step, 0.2, would make ten where five are allowed.
    EXPECT_EQ(Labels(AxisTicks(AxisScale::Linear, -1.2, 0.7, 5)),
              (Strings{"-1.0", "-0.5", "0.0", "0.5"}));
    // Ends in either order give the same ascending ticks.
    EXPECT_EQ(Values(AxisTicks(AxisScale::Linear, 20, 500, 6)),
              Values(AxisTicks(AxisScale::Linear, 500, 20, 6)));
    // A step of 50 would make ten ticks (50 to 500), so 100 is taken. The lower end, 20, gets no
    // tick of its own.
    EXPECT_EQ(Values(AxisTicks(AxisScale::Linear, 20, 500, 6)),
              (std::vector<double>{100, 200, 300, 400, 500}));
}

TEST(AxisTicks, LabelsBeyondSevenDigitsTakeAnExponent) {
    // The step 5e6 makes exactly the seven ticks allowed. From 1.0e7 on, labels carry the decimal
    // that this step needs at that exponent, while 5e6 needs none.
    EXPECT_EQ(Labels(AxisTicks(AxisScale::Linear, 0, 3e7, 7)),
              (Strings{"0", "5e6", "1.0e7", "1.5e7", "2.0e7", "2.5e7", "3.0e7"}));
    EXPECT_EQ(Labels(AxisTicks(AxisScale::Linear, 0, 4e-7, 5)),
              (Strings{"0", "1e-7", "2e-7", "3e-7", "4e-7"}));
    // The boundary case: 3000000 has seven digits and is still written out.
    EXPECT_EQ(Labels(AxisTicks(AxisScale::Linear, 0, 3e6, 4)),
              (Strings{"0", "1000000", "2000000", "3000000"}));
}

TEST(AxisTicks, LogarithmicTakeOneTwoFiveThenFewerPerDecadeThenFewerDecades) {
    // Only 0.5, 1 and 2 lie inside; the neighbours 0.2 and 5 fall outside the range.
    EXPECT_EQ(Labels(AxisTicks(AxisScale::Logarithmic, 0.25, 4, 7)), (Strings{"0.5", "1", "2"}));
    // The 1-2-5 values from 1 to 100 would be seven, over the limit of five, so each decade is
    // thinned to 1 and 3.
    EXPECT_EQ(Labels(AxisTicks(AxisScale::Logarithmic, 0.9, 110, 5)),
              (Strings{"1", "3", "10", "30", "100"}));
    // Wide ranges keep their labels short, so that many fit a narrow axis.
    EXPECT_EQ(Labels(AxisTicks(AxisScale::Logarithmic, 1, 1e9, 10)),
              (Strings{"1", "10", "100", "1000", "1e4", "1e5", "1e6", "1e7", "1e8", "1e9"}));
    // Ten powers of ten do not fit in five ticks, so every second one stays and the end 1e9 goes
    // without a tick.
    EXPECT_EQ(Labels(AxisTicks(AxisScale::Logarithmic, 1, 1e9, 5)),
              (Strings{"1", "100", "1e4", "1e6", "1e8"}));
    // Even 1 and 3 per decade would make seven ticks (3e-5 to 0.03), so only the three powers of
    // ten remain.
    EXPECT_EQ(Labels(AxisTicks(AxisScale::Logarithmic, 2e-5, 0.05, 4)),
              (Strings{"1e-4", "0.001", "0.01"}));
    // The whole span of the doubles.
    EXPECT_EQ(Labels(AxisTicks(AxisScale::Logarithmic, kSmallest, kMax, 7)),
              (Strings{"1e-300", "1e-200", "1e-100", "1", "1e100", "1e200", "1e300"}));
}

TEST(AxisTicks, ANarrowLogarithmicRangeTakesLinearTicks) {
    // No 1-2-5 value lies between 2.1 and 2.9. Of the linear steps, 0.1 would make nine ticks, and
    // 0.2 makes four within the limit of five.
    EXPECT_EQ(Labels(AxisTicks(AxisScale::Logarithmic, 2.1, 2.9, 5)),
              (Strings{"2.2", "2.4", "2.6", "2.8"}));
}

TEST(AxisTicks, TheSmallestDoublesGetTicksAndShortLabels) {
    // These ends are the smallest positive double and its double, with no other value between
    // them, so two ticks are the most possible although eight are allowed.
    const std::vector<AxisTick> ticks = AxisTicks(AxisScale::Logarithmic, 4.9e-324, 1e-323, 8);
    EXPECT_EQ(Labels(ticks), (Strings{"5e-324", "1e-323"}));
    EXPECT_EQ(Values(ticks), (std::vector<double>{4.9e-324, 1e-323}));
    // Zero and the smallest double are neighbours too; a finer step would only repeat one of them.
    EXPECT_EQ(Values(AxisTicks(AxisScale::Linear, 0, kSmallest, 8)),
              (std::vector<double>{0, kSmallest}));
}

TEST(AxisTicks, TheWidestLinearRangeIsCountedWithoutOverflow) {
    // The width, twice the largest double, overflows to infinity if the ends are simply
    // subtracted. The step 5e307 makes exactly seven ticks, as the ends lie near 1.8e308.
    EXPECT_EQ(Labels(AxisTicks(AxisScale::Linear, -kMax, kMax, 7)),
              (Strings{"-1.5e308", "-1.0e308", "-5e307", "0", "5e307", "1.0e308", "1.5e308"}));
}

// For any two ends and count: at most `most` ticks (none for ends that make no axis), finite,
// strictly ascending, within the range, above 0 on a logarithmic scale, each with a label.
TEST(AxisTicks, AreBoundedOrderedAndWithinTheRangeForAnyDoubles) {
    // The values pair up into hard ranges: 1 and 1 + 1e-15 are only a few doubles apart, 0 and
    // -0.0 compare equal and so make no axis, and the largest values overflow when subtracted.
    const double extremes[] = {0,
                               -0.0,
                               kSmallest,
                               2 * kSmallest,
                               std::numeric_limits<double>::min(),
                               1e-300,
                               0.1,
                               1,
                               1 + 1e-15,
                               1e15,
                               1e300,
                               kMax,
                               -kSmallest,
                               -1,
                               -kMax,
                               kInf,
                               -kInf,
                               std::nan("")};
    for (const AxisScale scale : {AxisScale::Linear, AxisScale::Logarithmic}) {
        for (const double low : extremes) {
            for (const double high : extremes) {
                // Counts below 1 must give no ticks, and 60 asks for more than some ranges have
                // doubles.
                for (const int most : {-1, 0, 1, 2, 7, 60}) {
                    SCOPED_TRACE(testing::Message()
                                 << "scale " << static_cast<int>(scale) << " low " << low
                                 << " high " << high << " most " << most);
                    const std::vector<AxisTick> ticks = AxisTicks(scale, low, high, most);
                    // An axis needs two finite, different ends, and on a logarithmic scale both
                    // above 0. The ends may come in either order.
                    const bool axis = std::isfinite(low) && std::isfinite(high) && low != high &&
                                      (scale == AxisScale::Linear || (low > 0 && high > 0));
                    if (!axis || most < 1) {
                        EXPECT_TRUE(ticks.empty());
                        continue;
                    }
                    EXPECT_LE(ticks.size(), static_cast<std::size_t>(most));
                    for (std::size_t i = 0; i < ticks.size(); ++i) {
                        const double value = ticks[i].value;
                        // The ends are sorted here because half of the pairs run downwards, while
                        // the ticks still ascend.
                        EXPECT_GE(value, std::min(low, high));
                        EXPECT_LE(value, std::max(low, high));
                        EXPECT_FALSE(ticks[i].text.empty());
                        // Written out in full, 1e300 would take 301 digits, so this bound fails if
                        // an extreme value loses its exponent.
                        EXPECT_LE(ticks[i].text.size(), 24u) << ticks[i].text;
                        if (scale == AxisScale::Logarithmic) {
                            EXPECT_GT(value, 0);
                        }
                        if (i > 0) {
                            // Strictly greater, since a step too fine for the doubles would repeat
                            // a value.
                            EXPECT_GT(value, ticks[i - 1].value);
                        }
                    }
                }
            }
        }
    }
}

TEST(FittingTicks, TakeFewerWhereWideLabelsWouldNotFit) {
    // Stands in for a font: ten units of width per character, so the expected counts do not depend
    // on installed fonts.
    const auto room = [](const std::string& label) {
        return 10.0 * static_cast<double>(label.size());
    };
    // Eleven labels, "1.0e9" the widest at 50, do not fit in 500: six do.
    const std::vector<AxisTick> ticks = FittingTicks(AxisScale::Linear, 0, 1e9, 20, 500, room);
    // The limit of 20 rules out a step of 5e7 with its 21 ticks. The step 1e8 needs 11 times 50,
    // or 550, and 2e8 needs 6 times 50, or 300.
    EXPECT_EQ(Labels(ticks), (Strings{"0", "2e8", "4e8", "6e8", "8e8", "1.0e9"}));
    // Narrow labels keep every tick asked for.
    EXPECT_EQ(FittingTicks(AxisScale::Linear, 0, 10, 6, 500, room).size(), 6u);
    // No room at all: at most one tick, and no endless search.
    EXPECT_LE(FittingTicks(AxisScale::Logarithmic, 1, 1e9, 20, 0, room).size(), 1u);
    // Comparisons with a NaN width are false, so the search must end without ever finding a fit.
    EXPECT_LE(FittingTicks(AxisScale::Logarithmic, 1, 1e9, 20, std::nan(""), room).size(), 1u);
}

TEST(AxisShare, PlacesAValueBetweenAnyFiniteEnds) {
    EXPECT_EQ(AxisShare(2, 4, 3), 0.5);
    // Descending ends: 3.5 is a quarter of the way from 4 down to 2.
    EXPECT_EQ(AxisShare(4, 2, 3.5), 0.25);
    // The plain quotient would divide by an infinite width and give 0 here, and NaN for the value
    // at the upper end below.
    EXPECT_EQ(AxisShare(-kMax, kMax, 0), 0.5);
    EXPECT_EQ(AxisShare(-kMax, kMax, kMax), 1);
    // Equal ends would divide 0 by 0; the middle is expected instead.
    EXPECT_EQ(AxisShare(7, 7, 7), 0.5);
}

}  // namespace
}  // namespace torvex
