#pragma once

#include <vector>

#include "simulation/AxisLabels.h"
#include "simulation/Canvas.h"

namespace torvex {

// The labels of one axis that can be drawn without running into each other, measured on
// `canvas`. `labels` stand evenly spaced along a row or a column, the end of the axis last. All
// are kept while each keeps clear of the others and of `obstacles`; otherwise every s-th label
// counted back from the last, for the smallest step s that keeps them clear; none when even the
// last alone runs into an obstacle.
std::vector<GraphLabel> SpacedLabels(const std::vector<GraphLabel>& labels, const Canvas& canvas,
                                     const std::vector<GraphLabel>& obstacles = {});

// The labels moved sideways where they would reach over the left or right edge of a surface
// `width` pixels wide; a label wider than the surface stays centred on its anchor.
std::vector<GraphLabel> InsideWidth(std::vector<GraphLabel> labels, const Canvas& canvas,
                                    int width);

}  // namespace torvex
