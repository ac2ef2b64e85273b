/*
 * Checks the numbers printed along the graph axes, from the choice of full scale to text and
 * position. A list selection and a motion profile give a value scale, and the scale with a graph
 * geometry gives the labels, ordered from the bottom of the axis upwards. The speed axis runs from
 * zero to full scale, the torque axis from minus to plus full scale. Integer scales and real
 * scales are formatted differently, and a scale that is not finite leaves one label.
 */
#include "simulation/AxisLabels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "units/DisplayUnits.h"

namespace torvex {
namespace {

std::vector<std::string> Texts(const std::vector<GraphLabel>& labels) {
    std::vector<std::string> out;
    for (const GraphLabel& label : labels) {
        out.push_back(label.text);
    }
    return out;
}

// Besides collecting the heights, this checks the shared column and anchor of each label. The
// checks are non-fatal, so the full list is still returned for the caller's comparison.
std::vector<int> Baselines(const std::vector<GraphLabel>& labels) {
    std::vector<int> out;
    for (const GraphLabel& label : labels) {
        EXPECT_EQ(label.at.x, 41);
        EXPECT_EQ(label.anchor, TextAnchor::BaselineRight);
        out.push_back(label.at.y);
    }
    return out;
}

// One row per selection; `integer` tells whether the labels drop their decimals, which in these
// rows happens just for selection 1.
struct SpeedScaleCase {
    const char* name;
    int selection;
    int displayUnit;
    double expected;
    bool integer;
};

// GoogleTest finds this overload through the type's namespace and prints the row's name in a
// failure instead of its raw bytes.
void PrintTo(const SpeedScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class SpeedScaleTable : public testing::TestWithParam<SpeedScaleCase> {};

TEST_P(SpeedScaleTable, ChoosesTheQuantityOfTheList) {
    MotionProfile profile;
    profile.motorSpeedMin = 1500;
    profile.motorSpeedRadS = 157.08;
    profile.appSpeed = 200;
    const SpeedScaleCase& c = GetParam();
    // The last argument is the speed command, used for selection 1 alone. The profile holds a
    // different number for each quantity, so a wrong choice cannot match by accident, and exact
    // equality shows that the value is passed on unconverted.
    const ValueScale scale = SpeedValueScale(c.selection, profile, c.displayUnit, 250.5);
    EXPECT_EQ(scale.fullScale, c.expected);
    EXPECT_EQ(scale.integerLabels, c.integer);
}

// The lambda turns each row's name into part of the test's name, so names must be unique and use
// letters, digits or underscores. The last two rows show that a selection outside 0 to 2 gives a
// full scale of 0.
INSTANTIATE_TEST_SUITE_P(
    Selections, SpeedScaleTable,
    testing::Values(SpeedScaleCase{"MotorMin", 0, kSpeedMin, 1500, false},
                    SpeedScaleCase{"MotorRpmIsTheSameNumber", 0, kSpeedRpm, 1500, false},
                    SpeedScaleCase{"MotorRadS", 0, kSpeedRadS, 157.08, false},
                    SpeedScaleCase{"QueryUsesTheSpeedCommand", 1, kSpeedMin, 250.5, true},
                    SpeedScaleCase{"Application", 2, kSpeedRadS, 200, false},
                    SpeedScaleCase{"NoSelection", -1, kSpeedMin, 0, false},
                    SpeedScaleCase{"UnknownEntry", 3, kSpeedMin, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpeedValueLabels, QueryLabelsAreTruncatedIntegersOfTenCharacters) {
    const GraphGeometry g = MakeGraphGeometry(297, 170);
    // Steps are a tenth of full scale, 25.05 here. The fourth label is 3 x 25.05 = 75.15, cut to
    // 75, and the last is 250.5, cut to 250.
    const std::vector<GraphLabel> labels = SpeedValueLabels(g, {250.5, true});
    EXPECT_EQ(Texts(labels),
              (std::vector<std::string>{"         0", "        25", "        50", "        75",
                                        "       100", "       125", "       150", "       175",
                                        "       200", "       225", "       250"}));
    // Image y grows downwards, so the zero label has the largest value; the labels are 13 pixels
    // apart.
    EXPECT_EQ(Baselines(labels),
              (std::vector<int>{143, 130, 117, 104, 91, 78, 65, 52, 39, 26, 13}));
}

TEST(SpeedValueLabels, RealLabelsStartWithAnUnpaddedZero) {
    const GraphGeometry g = MakeGraphGeometry(297, 170);
    // The step is 9.5493, printed with three decimals and padded to ten characters. Zero is the
    // exception: it is not padded on a real scale, though it is on an integer one.
    const std::vector<GraphLabel> labels = SpeedValueLabels(g, {95.493, false});
    ASSERT_EQ(labels.size(), 11u);
    EXPECT_EQ(labels[0].text, "0.000");
    EXPECT_EQ(labels[1].text, "     9.549");
    EXPECT_EQ(labels[10].text, "    95.493");
}

struct TorqueLabelCase {
    const char* name;
    int selection;
    double fullScale, fullScaleQuery;
    std::vector<std::string> texts;
};

void PrintTo(const TorqueLabelCase& c, std::ostream* os) {
    *os << c.name;
}

class TorqueLabelTable : public testing::TestWithParam<TorqueLabelCase> {};

TEST_P(TorqueLabelTable, RunFromMinusToPlusFullScale) {
    const TorqueLabelCase& c = GetParam();
    MotionProfile profile;
    profile.torqueFullScale = c.fullScale;
    profile.torqueFullScaleQuery = c.fullScaleQuery;
    const GraphGeometry g = MakeGraphGeometry(297, 170);
    // Eleven labels span twice the full scale, so the step is a fifth of it: 20 for a full scale
    // of 100, 0.1 for 0.5. The sixth label is the zero line.
    const std::vector<GraphLabel> labels =
        TorqueValueLabels(g, TorqueValueScale(c.selection, profile));
    EXPECT_EQ(Texts(labels), c.texts);
    EXPECT_EQ(Baselines(labels),
              (std::vector<int>{143, 130, 117, 104, 91, 78, 65, 52, 39, 26, 13}));
}

// With a full scale of 0 the labels below the middle come from negative zero, which keeps its sign
// when printed, hence "-0.000". The row without a selection has usable full scales in its profile
// and must still give zeros.
INSTANTIATE_TEST_SUITE_P(
    Selections, TorqueLabelTable,
    testing::Values(TorqueLabelCase{"Query",
                                    1,
                                    0.5,
                                    100,
                                    {"      -100", "       -80", "       -60", "       -40",
                                     "       -20", "         0", "        20", "        40",
                                     "        60", "        80", "       100"}},
                    TorqueLabelCase{"ShownUnit",
                                    0,
                                    0.5,
                                    100,
                                    {"    -0.500", "    -0.400", "    -0.300", "    -0.200",
                                     "    -0.100", "0.000", "     0.100", "     0.200",
                                     "     0.300", "     0.400", "     0.500"}},
                    TorqueLabelCase{"BeforeTheFirstTorqueDrawing",
                                    0,
                                    0,
                                    0,
                                    {"    -0.000", "    -0.000", "    -0.000", "    -0.000",
                                     "    -0.000", "0.000", "     0.000", "     0.000",
                                     "     0.000", "     0.000", "     0.000"}},
                    TorqueLabelCase{"NoSelection",
                                    -1,
                                    0.5,
                                    100,
                                    {"    -0.000", "    -0.000", "    -0.000", "    -0.000",
                                     "    -0.000", "0.000", "     0.000", "     0.000",
                                     "     0.000", "     0.000", "     0.000"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A scale or a time that could not be computed labels the axis's 0 alone, never "nan" or "inf".
TEST(AxisLabels, NonFiniteScalesLabelOnlyTheOrigin) {
    const GraphGeometry g = MakeGraphGeometry(297, 170);
    // Both signs of NaN are tried because formatted output can show the sign. The torque scale is
    // an integer one here, so its remaining zero is padded while the other two are not.
    for (const double value : {std::nan(""), -std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        EXPECT_EQ(Texts(SpeedValueLabels(g, {value, false})), std::vector<std::string>{"0.000"});
        EXPECT_EQ(Texts(TorqueValueLabels(g, {value, true})),
                  std::vector<std::string>{"         0"});
        EXPECT_EQ(Texts(TimeValueLabels(g, value)), std::vector<std::string>{"0.000"});
    }
}

}  // namespace
}  // namespace torvex
