/*
 * Checks the Qt canvas by drawing into small in-memory images and reading single pixels or areas
 * back. The tests cover pens, frame, label placement and label width one at a time, and a last
 * test sends both graphs through DrawSimulation. Two helpers turn text, whose exact pixels depend
 * on the font, into questions about where dark pixels lie. The file has its own main because Qt
 * needs an application object before fonts can be used.
 */
#include "simulation/qt/ImageCanvas.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <ostream>
#include <utility>

#include "simulation/SimulationDrawing.h"

namespace torvex {
namespace {

// QRgb holds alpha, red, green and blue from the highest byte down, so these are opaque colours
// that can be compared directly with QImage::pixel.
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kBlue = 0xff0000ff;
constexpr QRgb kRed = 0xffff0000;

MotionProfile ExampleMove() {
    MotionProfile p;
    p.accelTime = 0.1;
    p.constTime = 0.3;
    p.decelTime = 0.1;
    p.totalTime = 0.5;
    p.ratedTorque = 0.4;
    p.torqueTimeConstant = 0.005;
    p.torqueQueryFactor = 200;
    return p;
}

TEST(ImageCanvas, LabelFontIsTheJapaneseGothicFace) {
    // QFontInfo reports the font that was really matched, not the one requested, so this fails
    // when the face is not installed and Qt substitutes another.
    EXPECT_EQ(QFontInfo(GraphLabelFont()).family(), QStringLiteral("IPAPGothic"));
}

struct LinePixelCase {
    const char* name;
    PenKind pen;
    Point from, to;
    Point inside;
    QRgb colour;
    // For the axis cases this is the line's excluded end point. For the others it is a pixel that
    // must stay white: the gap after the first dot, or a point five pixels beside the curve.
    Point end;
    QRgb endColour;
};

void PrintTo(const LinePixelCase& c, std::ostream* os) {
    *os << c.name;
}

class ImageCanvasLines : public testing::TestWithParam<LinePixelCase> {};

TEST_P(ImageCanvasLines, ThinLinesLeaveOutTheirEndPoint) {
    const LinePixelCase& c = GetParam();
    QImage image = MakeGraphImage(40, 40);
    {
        // The inner scope destroys the canvas before the pixels are read, so anything it completes
        // on destruction is already in the image.
        ImageCanvas canvas(image);
        canvas.SelectPen(c.pen);
        canvas.Line(c.from, c.to);
    }
    EXPECT_EQ(image.pixel(c.inside.x, c.inside.y), c.colour);
    EXPECT_EQ(image.pixel(c.end.x, c.end.y), c.endColour);
}

// The vertical axis runs from y 30 up to y 10: y 11 is the last black pixel and y 10 stays white.
INSTANTIATE_TEST_SUITE_P(
    Pens, ImageCanvasLines,
    testing::Values(
        LinePixelCase{
            "AxisVertical", PenKind::Axis, {5, 30}, {5, 10}, {5, 11}, kBlack, {5, 10}, kWhite},
        LinePixelCase{
            "AxisHorizontal", PenKind::Axis, {5, 30}, {25, 30}, {24, 30}, kBlack, {25, 30}, kWhite},
        LinePixelCase{
            "GridIsDotted", PenKind::Grid, {5, 20}, {35, 20}, {5, 20}, kBlack, {6, 20}, kWhite},
        LinePixelCase{
            "SpeedIsBlue", PenKind::Speed, {5, 20}, {35, 20}, {20, 20}, kBlue, {20, 25}, kWhite},
        LinePixelCase{
            "TorqueIsRed", PenKind::Torque, {20, 5}, {20, 35}, {20, 20}, kRed, {25, 20}, kWhite}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageCanvas, FrameHasABlackOutlineAndAWhiteInside) {
    QImage image = MakeGraphImage(30, 20);
    // On a grey start, white pixels inside the frame prove that Frame fills its area as well as
    // outlining it.
    image.fill(Qt::gray);
    {
        ImageCanvas canvas(image);
        canvas.Frame(30, 20);
    }
    EXPECT_EQ(image.pixel(0, 0), kBlack);
    // A 30 x 20 frame covers columns 0 to 29 and rows 0 to 19, so its far corner is (29, 19).
    EXPECT_EQ(image.pixel(29, 19), kBlack);
    EXPECT_EQ(image.pixel(15, 0), kBlack);
    EXPECT_EQ(image.pixel(29, 10), kBlack);
    EXPECT_EQ(image.pixel(15, 10), kWhite);
    EXPECT_EQ(image.pixel(1, 1), kWhite);
}

bool HasInk(const QImage& image, const QRect& area) {
    // QRect::bottom() and right() are the last row and column inside the area, hence the inclusive
    // loops. The area must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Pixels darker than mid-grey count, which leaves out faint smoothed edges. Pure blue
            // and red also count, as their grey values are 39 and 87.
            if (qGray(image.pixel(x, y)) < 128) {
                return true;
            }
        }
    }
    return false;
}

TEST(ImageCanvas, LabelsStandOnTheirAnchorWithAnOpaqueBackground) {
    QImage image = MakeGraphImage(100, 40);
    image.fill(Qt::black);
    {
        ImageCanvas canvas(image);
        canvas.Label({50, 5}, TextAnchor::TopCentre, "0.500");
        // Seven leading blanks stretch the label to the left, so x 60 lies under a blank and not
        // under a digit.
        canvas.Label({90, 35}, TextAnchor::BaselineRight, "       250");
    }
    // Centred text reaches both sides of its anchor; right-aligned text ends at its anchor.
    EXPECT_TRUE(HasInk(image, QRect(40, 6, 9, 8)));
    EXPECT_TRUE(HasInk(image, QRect(51, 6, 9, 8)));
    EXPECT_EQ(image.pixel(91, 30), kBlack);      // right of the anchor: untouched
    EXPECT_EQ(qGray(image.pixel(60, 34)), 255);  // the blanks paint the background white
}

// The first and last columns that hold dark pixels, or (-1, -1) for none.
std::pair<int, int> InkColumns(const QImage& image) {
    std::pair<int, int> columns{-1, -1};
    for (int x = 0; x < image.width(); ++x) {
        if (HasInk(image, QRect(x, 0, 1, image.height()))) {
            // The first hit is kept while the last one moves on with the scan; -1 marks that
            // nothing has been found yet.
            columns.first = columns.first < 0 ? x : columns.first;
            columns.second = x;
        }
    }
    return columns;
}

TEST(ImageCanvas, ALabelTooWideForItsRoomIsNarrowedInsteadOfCut) {
    QImage image = MakeGraphImage(60, 20);
    {
        ImageCanvas canvas(image);
        // The label ends at x 30, which leaves 30 pixels for ten characters. Ink starting at
        // column 1 or later shows that the first digit was not cut off at the image edge.
        canvas.Label({30, 15}, TextAnchor::BaselineRight, "  8888.888");
    }
    const auto [first, last] = InkColumns(image);
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 6);  // after the two narrowed blanks
    EXPECT_GE(last, 26);
    EXPECT_LT(last, 30);
}

// Labels are kept apart by their measured widths, so a label's ink stays within its width.
TEST(ImageCanvas, LabelWidthSpansTheInkOfTheLabel) {
    QImage image = MakeGraphImage(200, 20);
    int width = 0;
    {
        ImageCanvas canvas(image);
        width = canvas.LabelWidth("1000000.000");
        canvas.Label({100, 5}, TextAnchor::TopCentre, "1000000.000");
    }
    const auto [first, last] = InkColumns(image);
    // The same centring rule as for TopCentre labels elsewhere: half the width, rounded down, lies
    // left of the anchor. The checks below allow a pixel or so for glyph edges.
    const int left = 100 - width / 2;
    EXPECT_GE(first, left - 1);
    EXPECT_LE(last, left + width);
    EXPECT_GE(last - first + 1, width - 3);  // the side bearings are thin
}

TEST(ImageCanvas, FullRedrawShowsCurvesGridAndLabels) {
    SimulationInputs in;
    in.profile = ExampleMove();
    in.drive = {1000, 100};
    in.torque = {.total = 0.5, .accel = 0.3, .decelRatio = 100};
    in.timeTitle = "時間 (sec)";
    QImage speed = MakeGraphImage(297, 170);
    QImage torque = MakeGraphImage(297, 164);
    {
        ImageCanvas speedCanvas(speed);
        ImageCanvas torqueCanvas(torque);
        DrawSimulation(speedCanvas, MakeGraphGeometry(297, 170), torqueCanvas,
                       MakeGraphGeometry(297, 164), in);
    }
    EXPECT_EQ(speed.pixel(150, 13), kBlue);              // top of the trapezoid
    EXPECT_EQ(speed.pixel(45, 100), kBlack);             // value axis
    EXPECT_TRUE(HasInk(speed, QRect(0, 150, 297, 19)));  // time labels and title
    EXPECT_TRUE(HasInk(speed, QRect(1, 2, 40, 140)));    // value labels
    // With height 164 the middle is 75 and full scale is 5 * 164 / 13 = 63 pixels. The constant
    // level is 0.5 - 0.3 = 0.2, so y is 75 - 0.2 / 0.5 * 63 = 49.8, cut to 49.
    EXPECT_EQ(torque.pixel(150, 49), kRed);              // constant-speed level (y 49.8)
}

}  // namespace
}  // namespace torvex

int main(int argc, char** argv) {
    // The platform plugin is chosen when QGuiApplication is constructed, so the variable must be
    // set before that. A value already in the environment is kept, which allows running against a
    // real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Constructed ahead of InitGoogleTest so that Qt removes its own arguments first, and kept
    // alive until all tests have run.
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
