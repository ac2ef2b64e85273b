/*
 * Divides the client area into thirteenths to place the plot and its labels.
 */
#include "simulation/GraphGeometry.h"

#include "simulation/Truncate.h"

namespace torvex {

GraphGeometry MakeGraphGeometry(int width, int height) {
    GraphGeometry g;
    // Row and Column read width and height, so these two must be set first.
    g.width = width;
    g.height = height;
    g.left = g.Column(2);
    g.right = g.Column(12);
    g.top = g.Row(1);
    g.middle = g.Row(6);
    g.bottom = g.Row(11);
    g.timeWidth = g.Column(10);
    g.valueRight = TruncToInt(width * 1.8 / 13.0);
    g.labelTop = TruncToInt(height * 11.2 / 13.0);
    return g;
}

}  // namespace torvex
