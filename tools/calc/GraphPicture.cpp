#include "tools/calc/GraphPicture.h"

#include "tools/calc/CaseSimulation.h"

namespace torvex::calc {

Expected<void, std::string> WriteGraphPicture(GraphPicture& picture, const std::string& path,
                                              const SimulationInputs& in, GraphSize torqueSize) {
    DrawCaseSimulation(in, torqueSize, picture.Speed(), picture.Torque());
    return picture.Save(path);
}

}  // namespace torvex::calc
