/*
 * Stores each drawing call in call order instead of painting it. Pen and position are running
 * state: a line copies both when it is added, so later changes leave it as it was.
 */
#include "simulation/RecordingCanvas.h"

#include <algorithm>
#include <iterator>

namespace torvex {

void RecordingCanvas::Frame(int width, int height) {
    frames_.push_back({0, 0, width, height});
}

void RecordingCanvas::Erase(int left, int top, int right, int bottom) {
    erased_.push_back({left, top, right, bottom});
}

void RecordingCanvas::LineTo(Point to) {
    lines_.push_back({pen_, position_, to});
    // The end becomes the next start, so successive calls form a connected path.
    position_ = to;
}

void RecordingCanvas::Label(Point at, TextAnchor anchor, std::string_view text) {
    labels_.push_back({at, anchor, std::string(text)});
}

int RecordingCanvas::LabelWidth(std::string_view text) const {
    // UTF-8 continuation bytes belong to the character before them.
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        // For "N·m" the second byte of the dot is skipped, giving 3 characters, 15 pixels at the
        // default width.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return static_cast<int>(characters) * characterWidth_;
}

std::vector<RecordingCanvas::Line> RecordingCanvas::LinesWith(PenKind pen) const {
    std::vector<Line> out;
    std::copy_if(lines_.begin(), lines_.end(), std::back_inserter(out),
                 [pen](const Line& line) { return line.pen == pen; });
    return out;
}

}  // namespace torvex
