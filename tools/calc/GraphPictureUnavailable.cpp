// The tool built without Qt has no painter to draw pictures with.
#include "tools/calc/GraphPicture.h"

namespace torvex::calc {

std::string WriteGraphPicture(const std::string& path, const SimulationInputs& /*in*/,
                              GraphSize /*torqueSize*/) {
    return path + ": this torvex-calc was built without Qt and cannot draw pictures";
}

}  // namespace torvex::calc
