#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Expected.h"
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

struct CalcOptions {
    bool json = false;
    res::Language language = res::Language::Japanese;
    GraphSize graphSize = DialogGraphSize("IDC_TORQUE_GRAPH");  // the torque graph
    std::string plot;        // PNG file to draw both graphs of the case into; empty for none
    bool allMotors = false;  // size each case with every motor instead
    bool help = false;
    bool version = false;
    std::vector<std::string> files;
};

// Reads the arguments after the program name; refused, says why.
Expected<CalcOptions, std::string> ParseCalcOptions(std::span<const std::string_view> args);

// The help text: usage, every option and the exit status, ending with a line break.
std::string CalcUsage();

// The usage line and where to find the rest, for a refused command line.
std::string CalcUsageHint();

}  // namespace torvex::calc
