#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/MotionProfile.h"
#include "simulation/AxisLabels.h"
#include "simulation/Canvas.h"
#include "simulation/GraphGeometry.h"
#include "simulation/GraphKind.h"
#include "simulation/PulseReadouts.h"
#include "simulation/TorqueCurve.h"

namespace torvex {

// Frame, dotted grid and value axis, common to both graphs.
void DrawGraphBase(Canvas& canvas, const GraphGeometry& g);

// The speed graph without its value labels: base, time axis, speed trapezoid, time labels (those
// that stand clear of each other).
// Before a move has been calculated the trapezoid is left out.
void DrawSpeedGraph(Canvas& canvas, const GraphGeometry& g, const MotionProfile& profile,
                    std::string_view timeTitle);

// The speed trapezoid's four corners, from the start of the move to its end.
std::vector<Point> SpeedTrapezoid(const GraphGeometry& g, const MotionProfile& profile);

// What the torque drawing produces besides the picture.
struct TorqueDrawing {
    double fullScale = 0;       // MotionProfile.torqueFullScale
    double fullScaleQuery = 0;  // MotionProfile.torqueFullScaleQuery
    std::string loadFactor;     // IDC_R_LOAD_FACTOR; empty before a move has been calculated
};

// The torque graph without its value labels: base, zero line, torque curve, time labels.
TorqueDrawing DrawTorqueGraph(Canvas& canvas, const GraphGeometry& g, const MotionProfile& profile,
                              const TorqueInputs& torque, int torqueDisplayUnit,
                              std::string_view timeTitle);

// The load factor's text that the torque graph on `g` writes for a curve of these levels and
// this sum of squares.
std::string LoadFactorText(double sumOfSquares, const GraphGeometry& g,
                           const MotionProfile& profile, const TorqueLevels& levels,
                           int torqueDisplayUnit);

// Replaces the value labels left of the value axis, leaving out as many as they need to stand
// clear of each other.
void DrawValueLabels(Canvas& canvas, const GraphGeometry& g, const std::vector<GraphLabel>& labels);

// Everything one full redraw of the simulation reads.
struct SimulationInputs {
    MotionProfile profile;
    DriveSettings drive;
    MotionChoices choices;
    TorqueInputs torque;
    int speedDisplayUnit = 0;   // DisplayUnits.speed
    int torqueDisplayUnit = 0;  // DisplayUnits.torque
    int speedGraphUnit = 0;     // selection of IDC_SPEED_GRAPH_UNIT
    int torqueGraphUnit = 0;    // selection of IDC_TORQUE_GRAPH_UNIT
    std::string timeTitle;      // title of the time axes
};

struct SimulationOutputs {
    MotionProfile profile;  // the input profile with the torque graph's full scales
    std::string loadFactor;
    PulseReadouts readouts;
};

// The value labels of one graph for the quantity chosen in its list.
std::vector<GraphLabel> ValueLabelsFor(GraphKind kind, const GraphGeometry& g,
                                       const SimulationInputs& in, const MotionProfile& profile);

// One full redraw: both graphs with their value labels, the load factor and the readouts.
SimulationOutputs DrawSimulation(Canvas& speedCanvas, const GraphGeometry& speedGeometry,
                                 Canvas& torqueCanvas, const GraphGeometry& torqueGeometry,
                                 const SimulationInputs& in);

}  // namespace torvex
