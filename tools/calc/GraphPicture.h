#pragma once

#include <string>

#include "simulation/SimulationDrawing.h"
#include "tools/calc/CalcOptions.h"

namespace torvex::calc {

// Draws the speed graph above the torque graph, as the dialog shows them, into the PNG file
// `path` (replaced as a whole, never left half written). Returns an empty text on success, else
// why the picture could not be written.
std::string WriteGraphPicture(const std::string& path, const SimulationInputs& in,
                              GraphSize torqueSize);

}  // namespace torvex::calc
