#pragma once

#include <string>

#include "base/Expected.h"
#include "simulation/Canvas.h"
#include "simulation/SimulationDrawing.h"
#include "tools/calc/CalcOptions.h"

namespace torvex::calc {

// A picture of both graphs being drawn: the speed graph above the torque graph, as the dialog
// shows them. The painting lives in the plot module, so that only --plot loads Qt.
class GraphPicture {
  public:
    virtual ~GraphPicture() = default;

    virtual Canvas& Speed() = 0;
    virtual Canvas& Torque() = 0;
    // Ends the drawing and writes the picture as PNG to `path` (replaced as a whole, never left
    // half written), or says why the picture was not written.
    virtual Expected<void, std::string> Save(const std::string& path) = 0;
};

// Draws the graphs of `in` into `picture`, made with the speed graph's size in the dialog and
// `torqueSize`, and saves it to `path`, or says why not.
Expected<void, std::string> WriteGraphPicture(GraphPicture& picture, const std::string& path,
                                              const SimulationInputs& in, GraphSize torqueSize);

}  // namespace torvex::calc
