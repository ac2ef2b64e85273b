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
    // Ends the drawing and gives the picture as the content of a PNG file; empty when it cannot
    // be made.
    virtual std::string Png() = 0;
};

// Draws the graphs of `in` into `picture`, made with the speed graph's size in the dialog and
// `torqueSize`, and gives the PNG file's content, or says why there is none.
Expected<std::string, std::string> DrawGraphPicture(GraphPicture& picture,
                                                    const SimulationInputs& in,
                                                    GraphSize torqueSize);

}  // namespace torvex::calc
