#pragma once

namespace torvex {

// The pixel layout of a graph whose client area is width x height pixels. The divisions by 13
// are integer divisions, so the layout follows the frame's size pixel by pixel.
struct GraphGeometry {
    int width = 0;
    int height = 0;
    int left = 0;        // value axis, left end of the plot
    int right = 0;       // right end of the plot
    int top = 0;         // top grid line: full scale
    int middle = 0;      // middle grid line: torque zero
    int bottom = 0;      // bottom grid line: speed zero, time axis
    int timeWidth = 0;   // width over which time is mapped
    int valueRight = 0;  // right end of the value-axis labels
    int labelTop = 0;    // top of the time-axis labels

    // Height of grid line i (0..13) and position of vertical grid line i.
    int Row(int i) const { return (i * height) / 13; }
    int Column(int i) const { return (i * width) / 13; }
};

GraphGeometry MakeGraphGeometry(int width, int height);

}  // namespace torvex
