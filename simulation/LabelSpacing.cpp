#include "simulation/LabelSpacing.h"

#include <algorithm>

namespace torvex {
namespace {

// Labels side by side keep about a digit's width apart; labels one above the other may touch,
// since the label cell holds the line spacing.
constexpr int kColumnGap = 4;

// The pixels a label covers: [left, right) x [top, bottom). The boxes of labels with the same
// anchor compare exactly; a right-aligned label's box is taken to end at its baseline.
struct Box {
    int left, top, right, bottom;
};

Box BoxOf(const GraphLabel& label, const Canvas& canvas) {
    const int width = canvas.LabelWidth(label.text);
    if (label.anchor == TextAnchor::TopCentre) {
        const int left = label.at.x - width / 2;
        return {left, label.at.y, left + width, label.at.y + kLabelHeight};
    }
    return {label.at.x - width, label.at.y - kLabelHeight, label.at.x, label.at.y};
}

bool Clear(const Box& a, const Box& b) {
    return a.right + kColumnGap <= b.left || b.right + kColumnGap <= a.left || a.bottom <= b.top ||
           b.bottom <= a.top;
}

bool AllClear(const std::vector<Box>& boxes, const std::vector<Box>& obstacles) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            if (!Clear(boxes[i], boxes[j])) {
                return false;
            }
        }
        for (const Box& obstacle : obstacles) {
            if (!Clear(boxes[i], obstacle)) {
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
    std::vector<Box> boxes;
    for (const GraphLabel& label : labels) {
        boxes.push_back(BoxOf(label, canvas));
    }
    std::vector<Box> obstacleBoxes;
    for (const GraphLabel& obstacle : obstacles) {
        obstacleBoxes.push_back(BoxOf(obstacle, canvas));
    }
    // A step as long as the row keeps the last label alone.
    for (std::size_t step = 1; step <= labels.size(); ++step) {
        const std::vector<std::size_t> kept = EveryStep(labels.size(), step);
        std::vector<Box> keptBoxes;
        for (std::size_t i : kept) {
            keptBoxes.push_back(boxes[i]);
        }
        if (AllClear(keptBoxes, obstacleBoxes)) {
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
        const Box box = BoxOf(label, canvas);
        if (box.right - box.left > inside - 1) {
            continue;
        }
        label.at.x += std::max(1 - box.left, 0) - std::max(box.right - inside, 0);
    }
    return labels;
}

}  // namespace torvex
