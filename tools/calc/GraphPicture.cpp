#include "tools/calc/GraphPicture.h"

#include "tools/calc/CaseSimulation.h"
#include "tools/calc/PictureFile.h"

namespace torvex::calc {

Expected<std::string, std::string> DrawGraphPicture(GraphPicture& picture,
                                                    const SimulationInputs& in,
                                                    GraphSize torqueSize) {
    DrawCaseSimulation(in, torqueSize, picture.Speed(), picture.Torque());
    std::string png = picture.Png();
    if (png.empty()) {
        return Unexpected(std::string(kPictureNotMade));
    }
    return png;
}

}  // namespace torvex::calc
