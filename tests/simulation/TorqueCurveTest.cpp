/*
 * Checks the torque graph from its inputs to its load factor. ComputeTorqueLevels gives the torque
 * of each phase and a full scale, ComputeTorqueCurve turns them into 1000 points that approach
 * each level exponentially, and LoadFactor reduces the curve's sum of squares to a percentage.
 * DrawTorqueGraph runs this chain on a canvas. The last part compares the sums for several curves
 * of one move with a plain reference loop, and demands bit-for-bit equality.
 */
#include "simulation/TorqueCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/NumberText.h"
#include "simulation/RecordingCanvas.h"
#include "simulation/SimulationDrawing.h"
#include "units/DisplayUnits.h"

namespace torvex {
namespace {

struct LevelCase {
    const char* name;
    TorqueInputs in;
    // Kept apart from the inputs because the direction counts for a vertical mechanism alone.
    bool vertical;
    TorqueLevels expected;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.name;
}

class TorqueLevelTable : public testing::TestWithParam<LevelCase> {};

TEST_P(TorqueLevelTable, FollowTheMechanismAndDirection) {
    const LevelCase& c = GetParam();
    const TorqueLevels levels = ComputeTorqueLevels(c.in, c.vertical);
    // A tolerance is needed because sums such as 0.5 - 0.3 are not exact in binary.
    EXPECT_NEAR(levels.accel, c.expected.accel, 1e-12);
    EXPECT_NEAR(levels.constant, c.expected.constant, 1e-12);
    EXPECT_NEAR(levels.decel, c.expected.decel, 1e-12);
    EXPECT_NEAR(levels.fullScale, c.expected.fullScale, 1e-12);
}

// Moving up, the constant level is 0.55 - 0.3 = 0.25. Moving down it is -(0.05 + 0.2) = -0.25, and
// the deceleration takes off another 0.3 to reach -0.55. With a ratio of 50 half the acceleration
// counts: -0.1 - 0.3 = -0.4. A negative total also gives a negative full scale, so the scale is
// not simply the largest magnitude.
INSTANTIATE_TEST_SUITE_P(
    Cases, TorqueLevelTable,
    testing::Values(
        LevelCase{
            "Up", {.total = 0.5, .accel = 0.3, .decelRatio = 100}, false, {0.5, 0.2, -0.1, 0.5}},
        LevelCase{"HorizontalIgnoresTheDirection",
                  {.total = 0.5, .accel = 0.3, .decelRatio = 100, .direction = 1},
                  false,
                  {0.5, 0.2, -0.1, 0.5}},
        LevelCase{
            "VerticalUp",
            {.total = 0.55, .accel = 0.3, .friction = 0.05, .gravity = 0.2, .decelRatio = 100},
            true,
            {0.55, 0.25, -0.05, 0.55}},
        LevelCase{"VerticalDown",
                  {.total = 0.55,
                   .accel = 0.3,
                   .friction = 0.05,
                   .gravity = 0.2,
                   .decelRatio = 100,
                   .direction = 1},
                  true,
                  {0.3, -0.25, -0.55, 0.55}},
        LevelCase{"VerticalDownFullScaleFromAcceleration",
                  {.accel = 0.6, .gravity = 0.1, .decelRatio = 50, .direction = 1},
                  true,
                  {0.6, -0.1, -0.4, 0.6}},
        LevelCase{"NegativeTotalKeepsItsSign",
                  {.total = -0.2, .accel = 0.1, .decelRatio = 100},
                  false,
                  {-0.2, -0.3, -0.4, -0.2}}),
    [](const auto& info) { return std::string(info.param.name); });

MotionProfile Move(double ta, double tc, double td, double rated) {
    MotionProfile p;
    p.accelTime = ta;
    p.constTime = tc;
    p.decelTime = td;
    p.totalTime = (tc + ta) + td;
    p.ratedTorque = rated;
    // With 0.005 s, a phase of 0.1 s lasts 20 time constants, long enough for the curve to settle
    // to well within a pixel.
    p.torqueTimeConstant = 0.005;
    return p;
}

TEST(TorqueCurve, WorkedExampleSettlesOnEachLevel) {
    const GraphGeometry g = MakeGraphGeometry(297, 170);
    const TorqueLevels levels{0.5, 0.2, -0.1, 0.5};  // a = 65, c = 26, d = -13 pixels
    const TorqueCurve curve = ComputeTorqueCurve(g, levels, Move(0.1, 0.3, 0.1, 0.4));

    // The indexed checks below need all the points, so a wrong count ends the test here.
    ASSERT_EQ(curve.points.size(), 1000u);
    EXPECT_EQ(curve.points.front(), (Point{45, 78}));
    EXPECT_EQ(curve.points[199], (Point{90, 13}));   // end of the acceleration
    EXPECT_EQ(curve.points[799], (Point{227, 52}));  // end of the constant speed
    // The level lies 13 pixels below the middle, at 91. After 19.9 time constants the curve is
    // still a tiny fraction above it, at 90.99..., and truncation gives 90.
    EXPECT_EQ(curve.points.back(), (Point{273, 90}));
    EXPECT_EQ(FormatResult(LoadFactor(curve.sumOfSquares, 170, 0.4, 1, 0.5)), "67.492");
}

TEST(TorqueCurve, TriangleGoesFromAccelerationStraightToDeceleration) {
    const GraphGeometry g = MakeGraphGeometry(297, 170);
    const TorqueLevels levels{0.5, 0.2, -0.1, 0.5};
    const TorqueCurve curve = ComputeTorqueCurve(g, levels, Move(0.25, 0, 0.25, 0.4));
    // The deceleration starts from the last acceleration height, not from the constant level.
    EXPECT_EQ(curve.points[499].y, 13);
    // This sample falls exactly on the start of the deceleration, where no time has passed, so it
    // repeats the height reached before.
    EXPECT_EQ(curve.points[500].y, 13);
    // Sample 520 is 0.01 s into the deceleration, or two time constants: 13 + 78 * (1 - exp(-2)) =
    // 80.4, cut to 80.
    EXPECT_EQ(curve.points[520].y, 80);
    // Here the deceleration lasts almost 50 time constants. The remaining difference is too small
    // for a double, so the height is exactly 91, not 90 as in the worked example.
    EXPECT_EQ(curve.points.back(), (Point{273, 91}));
}

struct LoadFactorCase {
    const char* name;
    int height;
    int torqueUnit;
    const char* expected;
};

void PrintTo(const LoadFactorCase& c, std::ostream* os) {
    *os << c.name;
}

class RatedMoveLoadFactor : public testing::TestWithParam<LoadFactorCase> {};

// All three levels at the rated torque: the curve is scaled by whole pixels, the rated height is
// exact, so the result depends slightly on the frame's height.
TEST_P(RatedMoveLoadFactor, DependsOnTheFrameHeightOnly) {
    const LoadFactorCase& c = GetParam();
    const double k = TorqueUnitFactor(c.torqueUnit);
    const double rated = 0.4;
    // Levels and full scale carry the same unit factor, so it cancels in the curve; LoadFactor
    // gets the factor as well, to bring the rated torque to the same unit.
    const TorqueLevels levels{rated * k, rated * k, rated * k, rated * k};
    const GraphGeometry g = MakeGraphGeometry(297, c.height);
    const TorqueCurve curve = ComputeTorqueCurve(g, levels, Move(1, 1, 1, rated));
    EXPECT_EQ(FormatResult(LoadFactor(curve.sumOfSquares, c.height, rated, k, levels.fullScale)),
              c.expected);
}

// At height 170, full scale is 65 whole pixels while the exact height is 65.38, which lowers the
// result by about 0.6 percent. At height 130 both are 50. The remaining 0.15 percent is the rise
// from zero at the start of the move.
INSTANTIATE_TEST_SUITE_P(Heights, RatedMoveLoadFactor,
                         testing::Values(LoadFactorCase{"Height170", 170, kTorqueNm, "99.262"},
                                         LoadFactorCase{"Height130", 130, kTorqueNm, "99.850"},
                                         LoadFactorCase{"Height170Kgfcm", 170, kTorqueKgfcm,
                                                        "99.262"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The move is calculated but has no torque, so the curve must still be drawn, along the zero line,
// without dividing by the zero full scale.
TEST(TorqueGraph, ZeroFullScaleDrawsAFlatCurveAndAZeroLoadFactor) {
    const GraphGeometry g = MakeGraphGeometry(297, 170);
    RecordingCanvas canvas;
    const TorqueDrawing drawing =
        DrawTorqueGraph(canvas, g, Move(0.1, 0.3, 0.1, 0.4), TorqueInputs{}, kTorqueNm, "t");
    const auto curve = canvas.LinesWith(PenKind::Torque);
    ASSERT_EQ(curve.size(), 1000u);
    for (const auto& line : curve) {
        EXPECT_EQ(line.to.y, 78);
    }
    // Zero is a result here, in contrast to the empty text given when no move has been calculated.
    EXPECT_EQ(drawing.loadFactor, "0.000");
    EXPECT_EQ(drawing.fullScale, 0);
}

TEST(TorqueGraph, DrawsZeroLineCurveFromTheMiddleAndFullScales) {
    const GraphGeometry g = MakeGraphGeometry(297, 170);
    MotionProfile profile = Move(0.1, 0.3, 0.1, 0.4);
    profile.torqueQueryFactor = 200;
    RecordingCanvas canvas;
    const TorqueDrawing drawing = DrawTorqueGraph(
        canvas, g, profile, {.total = 0.5, .accel = 0.3, .decelRatio = 100}, kTorqueNm, "t");

    const auto axes = canvas.LinesWith(PenKind::Axis);
    ASSERT_EQ(axes.size(), 2u);
    // Torque can be negative, so the horizontal axis lies at the middle and not at the bottom.
    EXPECT_EQ(axes[1], (RecordingCanvas::Line{PenKind::Axis, {45, 78}, {274, 78}}));
    const auto curve = canvas.LinesWith(PenKind::Torque);
    // The 1000 points would give 999 segments between them; the additional one leads from the
    // start on the zero line to the first point.
    ASSERT_EQ(curve.size(), 1000u);
    EXPECT_EQ(curve.front().from, (Point{45, 78}));
    EXPECT_EQ(curve.back().to, (Point{273, 90}));
    EXPECT_DOUBLE_EQ(drawing.fullScale, 0.5);
    // The query scale is the full scale times torqueQueryFactor: 0.5 * 200.
    EXPECT_DOUBLE_EQ(drawing.fullScaleQuery, 100);
    EXPECT_EQ(drawing.loadFactor, "67.492");
}

// The inputs are 0.5 and 0.3 times 10.2, the same torques in the other unit. The query scale has
// to take that factor out again: 5.1 / 10.2 * 200 = 100.
TEST(TorqueGraph, KgfcmScalesTheLevelsButNotTheQueryScaleNorTheLoadFactor) {
    const GraphGeometry g = MakeGraphGeometry(297, 170);
    MotionProfile profile = Move(0.1, 0.3, 0.1, 0.4);
    profile.torqueQueryFactor = 200;
    RecordingCanvas canvas;
    const TorqueDrawing drawing = DrawTorqueGraph(
        canvas, g, profile, {.total = 5.1, .accel = 3.06, .decelRatio = 100}, kTorqueKgfcm, "t");
    EXPECT_DOUBLE_EQ(drawing.fullScale, 5.1);
    EXPECT_DOUBLE_EQ(drawing.fullScaleQuery, 100);
    EXPECT_EQ(drawing.loadFactor, "67.492");
}

TEST(TorqueGraph, BeforeACalculationDrawsNoCurveAndNoLoadFactor) {
    const GraphGeometry g = MakeGraphGeometry(297, 170);
    RecordingCanvas canvas;
    const TorqueDrawing drawing =
        DrawTorqueGraph(canvas, g, MotionProfile{}, TorqueInputs{}, kTorqueNm, "t");
    EXPECT_TRUE(canvas.LinesWith(PenKind::Torque).empty());
    EXPECT_EQ(drawing.loadFactor, "");
    // The title and times are drawn even without a move, so the graph is never left bare.
    EXPECT_EQ(canvas.labels().size(), 7u);  // title and six times
}

}  // namespace
}  // namespace torvex

namespace torvex {
namespace {

// The torque curve's sum of squares as first written: every point's lag taken from exp.
double ReferenceSumOfSquares(const GraphGeometry& g, const TorqueLevels& levels, double ta,
                             double tc, double td, double tau) {
    // The grouping matters for exact equality. Swapping ta and tc leaves a floating-point sum
    // unchanged, but adding td earlier could change the last bit.
    const double dt = ((ta + tc) + td) / 1000;
    // The division is done on integers before the conversion: 5 * 164 / 13 gives 63, not 63.08.
    const double hs = (5 * g.height) / 13;
    const double f = levels.fullScale;
    // A full scale of zero puts all the levels on the zero line; dividing would give NaN and spoil
    // the whole sum.
    const double a = f == 0 ? 0 : (levels.accel / f) * hs;
    const double c = f == 0 ? 0 : (levels.constant / f) * hs;
    const double d = f == 0 ? 0 : (levels.decel / f) * hs;
    const double ym = g.middle;
    // The heights from which the next phase starts. A phase cut short thus continues from the
    // height it really reached, not from its target level.
    double heldAccel = ym;
    double heldConst = ym;
    double sum = 0;
    for (int i = 0; i < 1000; ++i) {
        // The time is multiplied out for each sample, since adding dt repeatedly would collect
        // rounding errors and could move a sample into another phase.
        const double t = i * dt;
        double y = 0;
        if (ta > t) {
            // Pixel rows grow downwards, so a positive torque is subtracted from the middle.
            y = ym - (1 - std::exp(-(t / tau))) * a;
            heldAccel = y;
            // Also kept for the deceleration, which follows directly when there is no constant
            // phase.
            heldConst = y;
        } else if (tc == 0 || (ta + tc) <= t) {
            // The factor in front grows from 0 towards 1 and multiplies the distance from the held
            // height to the target ym - d. A sample exactly on the phase boundary belongs here and
            // gives the held height itself.
            y = (1 - std::exp(-((t - (ta + tc)) / tau))) * ((ym - heldConst) - d) + heldConst;
        } else {
            y = (1 - std::exp(-((t - ta) / tau))) * ((ym - heldAccel) - c) + heldAccel;
            heldConst = y;
        }
        // Measured from the zero line, so torque in either direction adds to the load.
        sum += (y - ym) * (y - ym);
    }
    return sum;
}

struct MoveTimes {
    const char* name;
    double ta;
    double tc;
    double td;
};

void PrintTo(const MoveTimes& c, std::ostream* os) {
    *os << c.name;
}

class CurvesOfOneMove : public testing::TestWithParam<MoveTimes> {};

// Several curves walked together, with settled stretches skipped, give each curve's sum bit for
// bit as the point-by-point walk.
TEST_P(CurvesOfOneMove, SumAsThePointByPointWalk) {
    const MoveTimes& m = GetParam();
    const GraphGeometry g = MakeGraphGeometry(297, 164);
    MotionProfile move;
    move.accelTime = m.ta;
    move.constTime = m.tc;
    move.decelTime = m.td;
    // The set mixes time constants, both signs of full scale, and a curve that is zero throughout,
    // all over the same phase times.
    const std::vector<CurveOfMove> curves = {
        {{0.5, 0.2, -0.1, 0.5}, 0.005},     {{0.3, -0.25, -0.55, 0.55}, 0.0071},
        {{1.2, 0.7, 0.1, 1.2}, 0.005},      {{0.01, 0.0, -0.01, 0.01}, 0.0036},
        {{0.0, 0.0, 0.0, 0.0}, 0.0041},     {{-0.4, -0.1, 0.2, -0.4}, 0.0073},
        {{2e-3, 1e-3, -5e-4, 2e-3}, 0.0041}};
    // The caller provides one slot per curve, and the results are matched to the curves by index.
    std::vector<double> sums(curves.size());
    TorqueCurveSumsOfSquares(g, move, curves, sums);
    for (std::size_t n = 0; n < curves.size(); ++n) {
        const double expected =
            ReferenceSumOfSquares(g, curves[n].levels, m.ta, m.tc, m.td, curves[n].timeConstant);
        // Exact comparison on purpose: a tolerance would hide a shortcut that skips samples before
        // the curve has stopped changing.
        EXPECT_EQ(sums[n], expected) << n;
        if (n == 0) {
            // The single-curve path takes its time constant from the profile instead of the curve
            // entry. The profile's totalTime is not set here, so the sample times have to follow
            // from the three phases.
            MotionProfile one = move;
            one.torqueTimeConstant = curves[n].timeConstant;
            EXPECT_EQ(ComputeTorqueCurve(g, curves[n].levels, one).sumOfSquares, expected);
        }
    }
}

// The long constant phase spans 280 time constants of 0.005 s, leaving a long settled stretch,
// while phases of 0.001 and 0.002 s end before any curve settles. With phases of 1e-6 s the
// samples are about 0.01 s apart: the acceleration holds just sample 0, and the last sample, near
// 9.99 s, comes before the deceleration begins.
INSTANTIATE_TEST_SUITE_P(
    Moves, CurvesOfOneMove,
    testing::Values(MoveTimes{"worked_case", 0.1, 0.9, 0.1},
                    MoveTimes{"long_constant_phase", 0.1, 1.4, 0.1},
                    MoveTimes{"triangular", 0.3, 0.0, 0.3},
                    MoveTimes{"shorter_than_a_time_constant", 0.001, 0.002, 0.001},
                    MoveTimes{"phases_shorter_than_a_point", 1e-6, 10.0, 1e-6},
                    MoveTimes{"slow_deceleration", 0.12566, 0.37441957981855795, 0.25132}),
    [](const testing::TestParamInfo<MoveTimes>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvex
