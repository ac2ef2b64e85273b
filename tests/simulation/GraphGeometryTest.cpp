/*
 * Checks the pixel positions a graph takes from its client size, then the frame, grid and value
 * axis drawn from them. A table of sizes goes through MakeGraphGeometry and compares each field
 * with a literal. The drawing test feeds one such geometry to DrawGraphBase and reads the calls
 * back from a RecordingCanvas, so exact coordinates and drawing order are compared without
 * rendering.
 */
#include "simulation/GraphGeometry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "simulation/RecordingCanvas.h"
#include "simulation/SimulationDrawing.h"

namespace torvex {
namespace {

struct GeometryCase {
    // The cases below fill this aggregate by position, so a new or moved field means changing each
    // row.
    int width, height;
    int left, right, top, middle, bottom, timeWidth, valueRight, labelTop;
};

void PrintTo(const GeometryCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class GraphGeometryTable : public testing::TestWithParam<GeometryCase> {};

TEST_P(GraphGeometryTable, FollowsTheClientSizeWithIntegerDivisions) {
    const GeometryCase& c = GetParam();
    const GraphGeometry g = MakeGraphGeometry(c.width, c.height);
    EXPECT_EQ(g.left, c.left);
    EXPECT_EQ(g.right, c.right);
    EXPECT_EQ(g.top, c.top);
    EXPECT_EQ(g.middle, c.middle);
    EXPECT_EQ(g.bottom, c.bottom);
    EXPECT_EQ(g.timeWidth, c.timeWidth);
    EXPECT_EQ(g.valueRight, c.valueRight);
    EXPECT_EQ(g.labelTop, c.labelTop);
}

// The expected numbers are thirteenths of the size, cut to whole pixels: for 297 x 170, left is
// 297 * 2 / 13 = 45.7, so 45, and bottom is 170 * 11 / 13 = 143.8, so 143.
INSTANTIATE_TEST_SUITE_P(
    Sizes, GraphGeometryTable,
    testing::Values(GeometryCase{297, 170, 45, 274, 13, 78, 143, 228, 41, 146},
                    // 130 px high: 11.2 / 13 of it is 112.0 exactly, so no truncation hides.
                    GeometryCase{297, 130, 45, 274, 10, 60, 110, 228, 41, 112},
                    GeometryCase{13, 13, 2, 12, 1, 6, 11, 10, 1, 11},
                    GeometryCase{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

TEST(GraphBase, DrawsFrameDottedGridAndValueAxisToThePixel) {
    const GraphGeometry g = MakeGraphGeometry(297, 170);
    RecordingCanvas canvas;
    DrawGraphBase(canvas, g);

    ASSERT_EQ(canvas.frames().size(), 1u);
    EXPECT_EQ(canvas.frames()[0], (RecordingCanvas::Rect{0, 0, 297, 170}));

    const std::vector<RecordingCanvas::Line> grid = canvas.LinesWith(PenKind::Grid);
    ASSERT_EQ(grid.size(), 22u);
    const std::vector<int> rows{13, 26, 39, 52, 65, 78, 91, 104, 117, 130, 143};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(grid[i], (RecordingCanvas::Line{PenKind::Grid, {45, rows[i]}, {274, rows[i]}}));
    }
    // Gaps of 22 and 23 pixels alternate irregularly because each column is cut on its own: 297 *
    // 7 / 13 = 159.9 gives 159. Adding a fixed whole step would drift.
    const std::vector<int> columns{45, 68, 91, 114, 137, 159, 182, 205, 228, 251, 274};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The eleven rows come first in the recording, so columns start at index 11; they run
        // upwards, from 143 to 13.
        EXPECT_EQ(grid[11 + i],
                  (RecordingCanvas::Line{PenKind::Grid, {columns[i], 143}, {columns[i], 13}}));
    }
    EXPECT_EQ(canvas.LinesWith(PenKind::Axis),
              (std::vector<RecordingCanvas::Line>{{PenKind::Axis, {45, 143}, {45, 13}}}));
}

}  // namespace
}  // namespace torvex
