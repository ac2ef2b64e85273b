#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Expected.h"
#include "model/CaseModel.h"
#include "res/Resources.h"

namespace torvex::calc {

// A graph's client size in pixels.
struct GraphSize {
    int width = 0;
    int height = 0;
};

// The client size of a graph frame of the main dialog (IDC_SPEED_GRAPH, IDC_TORQUE_GRAPH), placed
// from its template rectangle as the dialog places it: 1.5 pixels per dialog unit, each edge
// truncated on its own, the sunken edge drawn around that rectangle.
GraphSize DialogGraphSize(std::string_view control);

// One axis of --map: the input by its key (kCaseInputs), and the range when one is given (both
// ends; the scale logarithmic, linear, or chosen by the ends when not said).
struct MapAxisOption {
    std::string input;
    std::optional<double> from;
    std::optional<double> to;
    std::optional<bool> logarithmic;
};

// What --plot draws.
enum class PlotView {
    Graphs,       // the speed and torque graphs of the dialog, as PNG
    SpeedTorque,  // the speed-torque chart, as PNG or SVG
};

struct CalcOptions {
    bool json = false;
    res::Language language = res::Language::Japanese;
    GraphSize graphSize = DialogGraphSize("IDC_TORQUE_GRAPH");  // the torque graph
    std::string plot;  // PNG file to draw both graphs of the case into; empty for none
    PlotView plotView = PlotView::Graphs;
    bool plotViewGiven = false;
    bool rms = false;  // adds the exact RMS torque and the rest each move needs
    std::string map;   // PNG or SVG file to draw the case's verdict map into; empty for none
    std::optional<MapAxisOption> mapX;  // the map's axes; the case's defaults when not given
    std::optional<MapAxisOption> mapY;
    bool allMotors = false;  // size each case with every motor instead
    bool help = false;
    bool version = false;
    std::vector<std::string> files;
};

// The graphs a case's motion is drawn on: the speed graph at its size in the dialog, the torque
// graph at the options' size.
GraphGeometries GraphGeometriesOf(const CalcOptions& options);

// Reads the arguments after the program name; refused, says why.
Expected<CalcOptions, std::string> ParseCalcOptions(std::span<const std::string_view> args);

// The help text: usage, every option and the exit status, ending with a line break.
std::string CalcUsage();

// The usage line and where to find the rest, for a refused command line.
std::string CalcUsageHint();

}  // namespace torvex::calc
