/*
 * Checks one complete redraw, from the inputs through both graphs to the load factor, the updated
 * profile and the readouts. DrawSimulation gets two recording canvases and returns its results, so
 * a test can compare what was drawn with what was returned. The second test repeats the redraw
 * with outdated scale values in the profile, to show that labels follow the current calculation.
 */
#include "simulation/SimulationDrawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulation/RecordingCanvas.h"

namespace torvex {
namespace {

// Literals of one character are assigned as strings, not C strings: GCC 12 at -O3 warns
// falsely (-Wrestrict) on std::string::operator=(const char*) with a one-character literal.
using namespace std::string_literals;

// The worked examples in one move: Su = 250.5, Au = 100.5, P = 2500, the torque levels 0.5,
// 0.2 and -0.1 with q = 200 query units per N·m.
SimulationInputs WorkedExample() {
    SimulationInputs in;
    MotionProfile& p = in.profile;
    p.accelTime = 0.1;
    p.constTime = 0.3;
    p.decelTime = 0.1;
    p.totalTime = 0.5;
    p.ratedTorque = 0.4;
    p.torqueQueryFactor = 200;
    p.motorSpeedMin = 1500;
    p.motorAccel = 628.3185307;
    p.motorRevolutions = 2.5;
    p.appDistance = 25;
    p.appSpeed = 200;
    in.drive = {1000, 100};
    // The constant level is 0.5 - 0.3 = 0.2, and the deceleration takes off 100 percent of 0.3,
    // which gives -0.1.
    in.torque = {.total = 0.5, .accel = 0.3, .decelRatio = 100};
    // Unit 1 labels the speed axis in the drive's speed parameter, so it ends at 250 and not at
    // 1500.
    in.speedGraphUnit = 1;
    // Unit 1 labels the torque axis in query units, so full scale is 0.5 * 200 = 100; unit 0 shows
    // the torque itself.
    in.torqueGraphUnit = 1;
    in.timeTitle = "t"s;
    return in;
}

std::vector<std::string> ValueLabelTexts(const RecordingCanvas& canvas) {
    std::vector<std::string> texts;
    for (const RecordingCanvas::Text& label : canvas.labels()) {
        // The anchor separates the value axis from the title and time labels, which are centred.
        // The texts keep their drawing order, lowest value first.
        if (label.anchor == TextAnchor::BaselineRight) {
            texts.push_back(label.text);
        }
    }
    return texts;
}

TEST(DrawSimulation, OneRedrawGivesBothGraphsLabelsLoadFactorAndReadouts) {
    RecordingCanvas speed;
    RecordingCanvas torque;
    const SimulationOutputs out = DrawSimulation(speed, MakeGraphGeometry(297, 170), torque,
                                                 MakeGraphGeometry(297, 170), WorkedExample());

    EXPECT_EQ(ValueLabelTexts(speed),
              (std::vector<std::string>{"         0", "        25", "        50", "        75",
                                        "       100", "       125", "       150", "       175",
                                        "       200", "       225", "       250"}));
    EXPECT_EQ(ValueLabelTexts(torque),
              (std::vector<std::string>{"      -100", "       -80", "       -60", "       -40",
                                        "       -20", "         0", "        20", "        40",
                                        "        60", "        80", "       100"}));
    // The label column is cleared before new labels, so a shorter text leaves nothing behind.
    EXPECT_EQ(speed.erased(), (std::vector<RecordingCanvas::Rect>{{1, 1, 45, 146}}));

    // Three segments make the trapezoid, while the torque curve has one segment for each of its
    // 1000 samples.
    EXPECT_EQ(speed.LinesWith(PenKind::Speed).size(), 3u);
    ASSERT_EQ(torque.LinesWith(PenKind::Torque).size(), 1000u);
    // The last sample lies at 999/1000 of the move, so the curve stops at 273, just short of the
    // right edge at 274.
    EXPECT_EQ(torque.LinesWith(PenKind::Torque).back().to, (Point{273, 90}));
    EXPECT_EQ(out.loadFactor, "67.492");
    EXPECT_DOUBLE_EQ(out.profile.torqueFullScale, 0.5);
    EXPECT_DOUBLE_EQ(out.profile.torqueFullScaleQuery, 100);

    EXPECT_EQ(out.readouts.paramP, "2500");
    EXPECT_EQ(out.readouts.paramS, "250");
    EXPECT_EQ(out.readouts.paramA, "100");
    EXPECT_EQ(out.readouts.appDistance, "    25.000");
    EXPECT_EQ(out.readouts.appSpeed, "   200.000");
}

TEST(DrawSimulation, LabelsOfTheTorqueGraphUseTheFullScaleOfThisDrawing) {
    SimulationInputs in = WorkedExample();
    // Labels drawn from these values would end at 9, so the expected 0.500 shows that the torque
    // graph is calculated before its axis is labelled.
    in.profile.torqueFullScale = 9;  // left from an earlier case
    in.profile.torqueFullScaleQuery = 9;
    in.torqueGraphUnit = 0;
    RecordingCanvas speed;
    RecordingCanvas torque;
    DrawSimulation(speed, MakeGraphGeometry(297, 170), torque, MakeGraphGeometry(297, 164), in);
    const std::vector<std::string> texts = ValueLabelTexts(torque);
    // Must stop the test on a wrong count, because front() and back() on an empty vector are
    // undefined.
    ASSERT_EQ(texts.size(), 11u);
    EXPECT_EQ(texts.front(), "    -0.500");
    EXPECT_EQ(texts.back(), "     0.500");
}

}  // namespace
}  // namespace torvex
