/*
 * Checks the speed curve, first as corner points and then as drawn lines and labels.
 * SpeedTrapezoid places the corners by each phase's share of the total time and returns no points
 * when there is no usable move. DrawSpeedGraph then adds the axes, the curve, the title and six
 * time values, which are compared in drawing order on a recording canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "simulation/RecordingCanvas.h"
#include "simulation/SimulationDrawing.h"

namespace torvex {
namespace {

MotionProfile Move(double ta, double tc, double td) {
    MotionProfile p;
    p.accelTime = ta;
    p.constTime = tc;
    p.decelTime = td;
    // The total has to match the phases, because the corners are placed by the ratio of phase time
    // to total time.
    p.totalTime = (tc + ta) + td;
    return p;
}

struct TrapezoidCase {
    const char* name;
    double ta, tc, td;
    int x1, x2;
};

void PrintTo(const TrapezoidCase& c, std::ostream* os) {
    *os << c.name;
}

class SpeedTrapezoidTable : public testing::TestWithParam<TrapezoidCase> {};

TEST_P(SpeedTrapezoidTable, CornersAreTruncatedToWholePixels) {
    const TrapezoidCase& c = GetParam();
    const GraphGeometry g = MakeGraphGeometry(297, 170);
    // The curve starts and ends on the bottom line at 143 and runs along the top line at 13; only
    // the two inner x positions depend on the move.
    EXPECT_EQ(SpeedTrapezoid(g, Move(c.ta, c.tc, c.td)),
              (std::vector<Point>{{45, 143}, {c.x1, 13}, {c.x2, 13}, {274, 143}}));
}

// In the last case 0.1 of 0.4 s is a quarter of the 228-pixel width, so x1 is 45 + 57 = 102, and
// x2 is 45 + 114 = 159. Without a constant phase both corners fall on the same point but stay in
// the list.
INSTANTIATE_TEST_SUITE_P(
    Moves, SpeedTrapezoidTable,
    testing::Values(TrapezoidCase{"Trapezoid", 0.1, 0.3, 0.1, 90, 227},  // 90.6 and 227.4
                    TrapezoidCase{"TriangleHasOnePeak", 0.2, 0, 0.2, 159, 159},
                    TrapezoidCase{"SlowerDeceleration", 0.1, 0.1, 0.2, 102, 159}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpeedTrapezoid, IsLeftOutUntilAMoveHasBeenCalculated) {
    const GraphGeometry g = MakeGraphGeometry(297, 170);
    EXPECT_TRUE(SpeedTrapezoid(g, MotionProfile{}).empty());
    EXPECT_TRUE(SpeedTrapezoid(g, Move(0, 0, 0)).empty());
    // NaN makes the total NaN too, and each ordered comparison with it is false, so a plain test
    // for a total of zero or less would let it through.
    EXPECT_TRUE(SpeedTrapezoid(g, Move(std::nan(""), 0.1, 0.1)).empty());
}

TEST(SpeedGraph, DrawsTimeAxisCurveAndTimeLabels) {
    const GraphGeometry g = MakeGraphGeometry(297, 170);
    RecordingCanvas canvas;
    DrawSpeedGraph(canvas, g, Move(0.1, 0.3, 0.1), "時間 (sec)");

    using L = RecordingCanvas::Line;
    // The value axis comes from the common base; the time axis is added at the bottom, whereas the
    // torque graph puts its line in the middle.
    EXPECT_EQ(canvas.LinesWith(PenKind::Axis),
              (std::vector<L>{{PenKind::Axis, {45, 143}, {45, 13}},
                              {PenKind::Axis, {45, 143}, {274, 143}}}));
    EXPECT_EQ(canvas.LinesWith(PenKind::Speed),
              (std::vector<L>{{PenKind::Speed, {45, 143}, {90, 13}},
                              {PenKind::Speed, {90, 13}, {227, 13}},
                              {PenKind::Speed, {227, 13}, {274, 143}}}));

    using T = RecordingCanvas::Text;
    const TextAnchor top = TextAnchor::TopCentre;
    // The title is drawn before the values and ten pixels below them. Time positions are cut to
    // whole pixels, so the last value stands at 273 although the grid ends at 274.
    EXPECT_EQ(canvas.labels(), (std::vector<T>{{{159, 156}, top, "時間 (sec)"},
                                               {{45, 146}, top, "0.000"},
                                               {{90, 146}, top, "0.100"},
                                               {{136, 146}, top, "0.200"},
                                               {{182, 146}, top, "0.300"},
                                               {{227, 146}, top, "0.400"},
                                               {{273, 146}, top, "0.500"}}));
}

}  // namespace
}  // namespace torvex
