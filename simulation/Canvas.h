#pragma once

#include <string_view>

namespace torvex {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// The drawing tools of a graph.
enum class PenKind {
    Axis,    // solid, 1 pixel, black
    Grid,    // dotted, 1 pixel, black
    Speed,   // solid, 2 pixels, blue
    Torque,  // solid, 2 pixels, red
};

// Every label is drawn in the label font, whose cell is this many pixels high.
inline constexpr int kLabelHeight = 10;

// Where a label's anchor point lies on the label.
enum class TextAnchor {
    TopCentre,      // time-axis labels
    BaselineRight,  // value-axis labels
};

// A drawing surface of one graph, in pixels with (0, 0) at the top left. Lines run from the
// current position up to, not including, their end point, which becomes the current position.
// Labels use the label font, black on an opaque white background.
class Canvas {
  public:
    virtual ~Canvas() = default;

    // The whole surface: black 1-pixel outline, white inside.
    virtual void Frame(int width, int height) = 0;
    // Fills [left, right) x [top, bottom) with white, without outline.
    virtual void Erase(int left, int top, int right, int bottom) = 0;
    virtual void SelectPen(PenKind pen) = 0;
    virtual void MoveTo(Point to) = 0;
    virtual void LineTo(Point to) = 0;
    virtual void Label(Point at, TextAnchor anchor, std::string_view text) = 0;
    // How many pixels wide `text` is drawn as a label.
    virtual int LabelWidth(std::string_view text) const = 0;

    void Line(Point from, Point to) {
        MoveTo(from);
        LineTo(to);
    }
};

}  // namespace torvex
