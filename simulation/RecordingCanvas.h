#pragma once

#include <string>
#include <vector>

#include "simulation/Canvas.h"

namespace torvex {

// A canvas that keeps every drawing operation as data, so a drawing can be checked to the pixel.
// Its labels are measured as if every character were equally wide.
class RecordingCanvas : public Canvas {
  public:
    // About the advance of a digit in the label font.
    static constexpr int kDefaultCharacterWidth = 5;

    explicit RecordingCanvas(int characterWidth = kDefaultCharacterWidth)
        : characterWidth_(characterWidth) {}

    struct Line {
        PenKind pen;
        Point from;
        Point to;  // not drawn itself
        friend bool operator==(const Line&, const Line&) = default;
    };
    struct Text {
        Point at;
        TextAnchor anchor;
        std::string text;
        friend bool operator==(const Text&, const Text&) = default;
    };
    struct Rect {
        int left, top, right, bottom;
        friend bool operator==(const Rect&, const Rect&) = default;
    };

    void Frame(int width, int height) override;
    void Erase(int left, int top, int right, int bottom) override;
    void SelectPen(PenKind pen) override { pen_ = pen; }
    void MoveTo(Point to) override { position_ = to; }
    void LineTo(Point to) override;
    void Label(Point at, TextAnchor anchor, std::string_view text) override;
    int LabelWidth(std::string_view text) const override;

    const std::vector<Rect>& frames() const { return frames_; }
    const std::vector<Rect>& erased() const { return erased_; }
    const std::vector<Line>& lines() const { return lines_; }
    const std::vector<Text>& labels() const { return labels_; }
    // The lines drawn with one pen, in drawing order.
    std::vector<Line> LinesWith(PenKind pen) const;

  private:
    int characterWidth_;
    PenKind pen_ = PenKind::Axis;
    Point position_;
    std::vector<Rect> frames_;
    std::vector<Rect> erased_;
    std::vector<Line> lines_;
    std::vector<Text> labels_;
};

}  // namespace torvex
