/*
 * Draws the speed and torque graphs of one simulation into a picture and returns it as PNG
 * content, or the reason for having none.
 */
#include "tools/calc/GraphPicture.h"

#include "tools/calc/PictureFile.h"

namespace torvex::calc {

Expected<std::string, std::string> DrawGraphPicture(GraphPicture& picture,
                                                    const SimulationInputs& in,
                                                    GraphSize torqueSize) {
    const GraphSize speedSize = DialogGraphSize("IDC_SPEED_GRAPH");
    DrawSimulation(picture.Speed(), MakeGraphGeometry(speedSize.width, speedSize.height),
                   picture.Torque(), MakeGraphGeometry(torqueSize.width, torqueSize.height), in);
    // Png() ends the drawing, so it has to come after DrawSimulation.
    std::string png = picture.Png();
    if (png.empty()) {
        return Unexpected(std::string(kPictureNotMade));
    }
    return png;
}

}  // namespace torvex::calc
