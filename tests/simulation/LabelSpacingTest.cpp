/*
 * Checks that axis labels stay readable for extreme times, speeds, torques and graph sizes. The
 * table test draws both graphs on recording canvases, rebuilds the box of each recorded label from
 * its anchor and measured width, and lists the pairs that collide. The remaining tests call
 * SpacedLabels and InsideWidth directly, where the recording canvas's fixed width of five pixels
 * per character lets the kept labels and their positions be worked out by hand.
 */
#include "simulation/LabelSpacing.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "simulation/RecordingCanvas.h"
#include "simulation/SimulationDrawing.h"

namespace torvex {
namespace {

// The pixels a recorded label covers, measured as the recording canvas measures it.
struct Extent {
    // The right and bottom edges are exclusive: a box from 10 to 15 covers pixels 10 to 14.
    int left, top, right, bottom;
};

Extent ExtentOf(const RecordingCanvas::Text& label, const RecordingCanvas& canvas) {
    const int width = canvas.LabelWidth(label.text);
    if (label.anchor == TextAnchor::TopCentre) {
        // Rounding down puts the odd pixel on the right: a 25-pixel label centred on 159 runs from
        // 147 to 172.
        const int left = label.at.x - width / 2;
        return {left, label.at.y, left + width, label.at.y + kLabelHeight};
    }
    // A value label ends at its anchor and is taken to stand entirely above its baseline.
    return {label.at.x - width, label.at.y - kLabelHeight, label.at.x, label.at.y};
}

bool Overlap(const Extent& a, const Extent& b) {
    // The strict comparisons let boxes that merely touch pass, which fits the exclusive edges.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Every pair of labels of the same axis (same anchor) that cover common pixels.
std::vector<std::string> OverlappingPairs(const RecordingCanvas& canvas) {
    std::vector<std::string> pairs;
    const std::vector<RecordingCanvas::Text>& labels = canvas.labels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Starting at i + 1 looks at each pair once and never compares a label with itself.
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            // The anchor tells the axes apart: TopCentre marks the title and the time values,
            // BaselineRight the values beside the vertical axis. A collision between labels of
            // different axes is not reported.
            if (labels[i].anchor == labels[j].anchor &&
                Overlap(ExtentOf(labels[i], canvas), ExtentOf(labels[j], canvas))) {
                // Naming the texts makes a failed comparison with the empty list show which labels
                // collided.
                pairs.push_back("'" + labels[i].text + "' and '" + labels[j].text + "'");
            }
        }
    }
    return pairs;
}

int CountWith(const RecordingCanvas& canvas, TextAnchor anchor) {
    int count = 0;
    for (const RecordingCanvas::Text& label : canvas.labels()) {
        count += label.anchor == anchor ? 1 : 0;
    }
    return count;
}

struct RangeCase {
    const char* name;
    double totalTime;
    double motorSpeed;  // speed graph's full scale
    double torque;      // total torque: the torque graph's full scale
    int width, height;  // of both graphs
    // False only skips the count checks; it does not demand that labels were dropped.
    bool allLabels;     // all six time values and all eleven values of each axis are drawn
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

SimulationInputs Inputs(const RangeCase& c) {
    SimulationInputs in;
    MotionProfile& p = in.profile;
    // The phases take a quarter, a half and a quarter of the total, so they still add up to it
    // when the time is scaled to an extreme. An infinite total makes all three infinite.
    p.accelTime = c.totalTime * 0.25;
    p.constTime = c.totalTime * 0.5;
    p.decelTime = c.totalTime * 0.25;
    p.totalTime = c.totalTime;
    p.ratedTorque = 0.4;
    p.torqueTimeConstant = 0.005;
    p.torqueQueryFactor = 200;
    p.motorSpeedMin = c.motorSpeed;
    in.drive = {1000, 100};
    // Half the total torque accelerates, which leaves the other half as the constant level and,
    // with a ratio of 100, zero for the deceleration.
    in.torque = {.total = c.torque, .accel = c.torque * 0.5, .decelRatio = 100};
    in.timeTitle = "時間 (sec)";
    return in;
}

class AxisLabelRanges : public testing::TestWithParam<RangeCase> {};

TEST_P(AxisLabelRanges, NoTwoLabelsOfAnAxisOverlap) {
    const RangeCase& c = GetParam();
    RecordingCanvas speed;
    RecordingCanvas torque;
    const GraphGeometry g = MakeGraphGeometry(c.width, c.height);
    // Both graphs share one geometry, so a single size in the table tests the two of them.
    DrawSimulation(speed, g, torque, g, Inputs(c));

    for (const RecordingCanvas* canvas : {&speed, &torque}) {
        EXPECT_EQ(OverlappingPairs(*canvas), std::vector<std::string>{});
        if (c.allLabels) {
            EXPECT_EQ(CountWith(*canvas, TextAnchor::TopCentre), 7);  // title and six values
            EXPECT_EQ(CountWith(*canvas, TextAnchor::BaselineRight), 11);
        }
    }
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Time labels sit side by side, so long numbers make them collide. Value labels are stacked, so
// the height matters instead: rows are about 13 pixels apart at height 170, which leaves room for
// all eleven even with huge values, but under 8 apart at height 100.
INSTANTIATE_TEST_SUITE_P(
    Extremes, AxisLabelRanges,
    testing::Values(RangeCase{"WorkedExample", 0.5, 1500, 0.5, 297, 170, true},
                    RangeCase{"WorkedExampleTorqueGraph", 0.5, 1500, 0.5, 297, 164, true},
                    RangeCase{"HoursLongMove", 9999.999, 1500, 0.5, 297, 170, true},
                    RangeCase{"DaysLongMove", 1e6, 1500, 0.5, 297, 170, false},
                    RangeCase{"AgesLongMove", 1e15, 1500, 0.5, 297, 170, false},
                    RangeCase{"TimeWiderThanTheGraph", 1e100, 1500, 0.5, 297, 170, false},
                    RangeCase{"MicrosecondMove", 1e-6, 1500, 0.5, 297, 170, true},
                    RangeCase{"InfiniteTime", kInfinity, 1500, 0.5, 297, 170, false},
                    RangeCase{"HugeSpeedAndTorque", 0.5, 1e15, 1e15, 297, 170, true},
                    RangeCase{"LowGraph", 0.5, 1500, 0.5, 297, 100, false},
                    RangeCase{"TinyGraph", 1e6, 1e9, 1e9, 60, 40, false},
                    RangeCase{"NarrowGraphLongMove", 1e6, 1500, 0.5, 120, 170, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Labels five pixels per character wide, 45 or 46 pixels apart, in the 297-pixel graph.
std::vector<std::string> TimeTexts(double totalTime) {
    RecordingCanvas canvas;
    const GraphGeometry g = MakeGraphGeometry(297, 170);
    std::vector<std::string> texts;
    // No obstacles are passed here, so the result shows the thinning between the values alone.
    for (const GraphLabel& label : SpacedLabels(TimeValueLabels(g, totalTime), canvas)) {
        texts.push_back(label.text);
    }
    return texts;
}

// For 1e6 the last text has 11 characters, 55 pixels, which is more than one 46-pixel step. Every
// second value counted back from the end stays: the fifth, third and first fifths. For 1e13 the
// last text is 90 pixels wide, nearly the 91 pixels of two steps, and every third value stays.
TEST(SpacedLabels, ThinOutEvenlyCountingBackFromTheAxisEnd) {
    EXPECT_EQ(TimeTexts(0.5),
              (std::vector<std::string>{"0.000", "0.100", "0.200", "0.300", "0.400", "0.500"}));
    EXPECT_EQ(TimeTexts(1e6),
              (std::vector<std::string>{"200000.000", "600000.000", "1000000.000"}));
    EXPECT_EQ(TimeTexts(1e13),
              (std::vector<std::string>{"4000000000000.000", "10000000000000.000"}));
}

TEST(SpacedLabels, KeepClearOfObstacles) {
    RecordingCanvas canvas;
    const std::vector<GraphLabel> row{{{50, 0}, TextAnchor::TopCentre, "a"},
                                      {{100, 0}, TextAnchor::TopCentre, "b"},
                                      {{150, 0}, TextAnchor::TopCentre, "c"}};
    // The obstacle is 40 pixels wide and covers x 80 to 120, so it can reach b but neither a nor
    // c. At y 5 it cuts into the row; at y 10 it lies clear below it.
    const GraphLabel overB{{100, 5}, TextAnchor::TopCentre, "obstacle"};
    const GraphLabel below{{100, 10}, TextAnchor::TopCentre, "obstacle"};
    EXPECT_EQ(SpacedLabels(row, canvas, {below}), row);
    // Without b, the end label c and the label two steps back remain, which is again an even
    // spacing.
    EXPECT_EQ(SpacedLabels(row, canvas, {overB}), (std::vector<GraphLabel>{row[0], row[2]}));
}

TEST(InsideWidth, MovesLabelsOffTheGraphsEdgesButNotWiderOnes) {
    RecordingCanvas canvas;  // five pixels per character
    const std::vector<GraphLabel> labels{{{10, 0}, TextAnchor::TopCentre, "1234.567"},  // 40
                                         {{95, 0}, TextAnchor::TopCentre, "1234.567"},
                                         {{50, 0}, TextAnchor::TopCentre, "0.000"},
                                         {{50, 0}, TextAnchor::TopCentre, std::string(21, '8')}};
    // The first label would run from -10 to 30 and is shifted to 1 to 41; the second would run
    // from 75 to 115 and is shifted to 59 to 99. One pixel at each side is kept free. The last one
    // cannot fit at all and keeps its position.
    const std::vector<GraphLabel> inside = InsideWidth(labels, canvas, 100);
    EXPECT_EQ(inside[0].at.x, 21);  // from 1
    EXPECT_EQ(inside[1].at.x, 79);  // to 99
    EXPECT_EQ(inside[2].at.x, 50);
    EXPECT_EQ(inside[3].at.x, 50);  // 105 pixels: left to the canvas
}

}  // namespace
}  // namespace torvex
