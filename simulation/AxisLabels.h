#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/MotionProfile.h"
#include "simulation/Canvas.h"
#include "simulation/GraphGeometry.h"

namespace torvex {

struct GraphLabel {
    Point at;
    TextAnchor anchor = TextAnchor::BaselineRight;
    std::string text;
    friend bool operator==(const GraphLabel&, const GraphLabel&) = default;
};

// The full scale of a value axis and whether its labels are integers ("%10d") or reals
// ("%10.3f").
struct ValueScale {
    double fullScale = 0;
    bool integerLabels = false;
};

// The time axis's title, centred under the plot.
GraphLabel TimeAxisTitle(const GraphGeometry& g, std::string_view title);
// The time axis's values from left to right: 0, 0.2T, 0.4T, 0.6T, 0.8T and T; 0 alone when T is
// not a finite number. The value axes label their 0 alone for a full scale that is not.
std::vector<GraphLabel> TimeValueLabels(const GraphGeometry& g, double totalTime);

// Speed graph quantity: 0 motor speed in the display unit, 1 query-response data (full scale
// is the speed command), 2 application speed; anything else has a zero scale.
ValueScale SpeedValueScale(int selection, const MotionProfile& profile, int speedDisplayUnit,
                           double speedCommand);
// Torque graph quantity: 0 torque in the display unit, 1 query-response data.
ValueScale TorqueValueScale(int selection, const MotionProfile& profile);

// Eleven labels from 0 at the bottom grid line up to the full scale at the top one.
std::vector<GraphLabel> SpeedValueLabels(const GraphGeometry& g, const ValueScale& scale);
// Eleven labels from -full scale at the bottom grid line through 0 in the middle to +full scale.
std::vector<GraphLabel> TorqueValueLabels(const GraphGeometry& g, const ValueScale& scale);

}  // namespace torvex
