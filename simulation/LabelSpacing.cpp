#include "simulation/LabelSpacing.h"

#include <algorithm>
#include <optional>

namespace torvex {
namespace {

// Labels side by side keep about a digit's width apart; labels one above the other may touch,
// since the label cell holds the line spacing.
constexpr int kColumnGap = 4;

// The pixels a label covers: [left, right) x [top, bottom). The boxes of labels with the same
// anchor compare exactly; a right-aligned label's box is taken to end at its baseline. A label
// is measured only when its width matters: labels one above the other are clear without it.
class LabelBox {
  public:
    LabelBox(const GraphLabel& label, const Canvas& canvas)
        : label_(&label),
          canvas_(&canvas),
          top_(label.anchor == TextAnchor::TopCentre ? label.at.y : label.at.y - kLabelHeight) {}

    int Top() const { return top_; }
    int Bottom() const { return top_ + kLabelHeight; }
    int Left() { return Columns().first; }
    int Right() { return Columns().second; }

  private:
    std::pair<int, int> Columns() {
        if (!columns_) {
            const int width = canvas_->LabelWidth(label_->text);
            const int left = label_->anchor == TextAnchor::TopCentre ? label_->at.x - width / 2
                                                                     : label_->at.x - width;
            columns_.emplace(left, left + width);
        }
        return *columns_;
    }

    const GraphLabel* label_;
    const Canvas* canvas_;
    int top_;
    std::optional<std::pair<int, int>> columns_;
};

std::vector<LabelBox> BoxesOf(const std::vector<GraphLabel>& labels, const Canvas& canvas) {
    std::vector<LabelBox> boxes;
    for (const GraphLabel& label : labels) {
        boxes.emplace_back(label, canvas);
    }
    return boxes;
}

bool Clear(LabelBox& a, LabelBox& b) {
    return a.Bottom() <= b.Top() || b.Bottom() <= a.Top() || a.Right() + kColumnGap <= b.Left() ||
           b.Right() + kColumnGap <= a.Left();
}

// Whether the boxes at `kept` are clear of each other and of every obstacle.
bool AllClear(std::vector<LabelBox>& boxes, const std::vector<std::size_t>& kept,
              std::vector<LabelBox>& obstacles) {
    for (std::size_t i = 0; i < kept.size(); ++i) {
        for (std::size_t j = i + 1; j < kept.size(); ++j) {
            if (!Clear(boxes[kept[i]], boxes[kept[j]])) {
                return false;
            }
        }
        for (LabelBox& obstacle : obstacles) {
            if (!Clear(boxes[kept[i]], obstacle)) {
                return false;
            }
        }
    }
    return true;
}

// The indices of every step-th label counted back from the last, in their original order.
std::vector<std::size_t> EveryStep(std::size_t count, std::size_t step) {
    std::vector<std::size_t> kept;
    for (std::size_t back = 0; back < count; back += step) {
        kept.push_back(count - 1 - back);
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

}  // namespace

std::vector<GraphLabel> SpacedLabels(const std::vector<GraphLabel>& labels, const Canvas& canvas,
                                     const std::vector<GraphLabel>& obstacles) {
    std::vector<LabelBox> boxes = BoxesOf(labels, canvas);
    std::vector<LabelBox> obstacleBoxes = BoxesOf(obstacles, canvas);
    // A step as long as the row keeps the last label alone.
    for (std::size_t step = 1; step <= labels.size(); ++step) {
        const std::vector<std::size_t> kept = EveryStep(labels.size(), step);
        if (AllClear(boxes, kept, obstacleBoxes)) {
            std::vector<GraphLabel> out;
            for (std::size_t i : kept) {
                out.push_back(labels[i]);
            }
            return out;
        }
    }
    return {};
}

std::vector<GraphLabel> InsideWidth(std::vector<GraphLabel> labels, const Canvas& canvas,
                                    int width) {
    // The surface's outline takes its first and last column.
    const int inside = width - 1;
    for (GraphLabel& label : labels) {
        LabelBox box(label, canvas);
        const int left = box.Left();
        const int right = box.Right();
        if (right - left > inside - 1) {
            continue;
        }
        label.at.x += std::max(1 - left, 0) - std::max(right - inside, 0);
    }
    return labels;
}

}  // namespace torvex
