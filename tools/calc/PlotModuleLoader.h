#pragma once

#include <memory>
#include <string>

#include "tools/calc/CalcOptions.h"
#include "tools/calc/GraphPicture.h"

namespace torvex::calc {

// A new picture from the plot module beside the tool (or in the program's private folder), or
// null with the reason in `reason`: the module is missing, cannot be loaded, was built for
// another version, or could not make the picture.
std::unique_ptr<GraphPicture> NewGraphPictureFromModule(GraphSize speed, GraphSize torque,
                                                        std::string& reason);

}  // namespace torvex::calc
