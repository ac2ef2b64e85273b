#pragma once

#include <memory>
#include <string>

#include "analysis/SpeedTorque.h"
#include "analysis/VerdictMapPicture.h"
#include "base/Expected.h"
#include "tools/calc/CalcOptions.h"
#include "tools/calc/GraphPicture.h"

namespace torvex::calc {

// A new picture from the plot module beside the tool (or in the program's private folder), or
// why there is none: the module is missing, cannot be loaded, was built for another version, or
// could not make the picture.
Expected<std::unique_ptr<GraphPicture>, std::string> NewGraphPictureFromModule(GraphSize speed,
                                                                               GraphSize torque);

// Writes the speed-torque chart of `view` to `path` with the plot module (SVG for a ".svg" name,
// PNG otherwise), or says why not.
Expected<void, std::string> SaveSpeedTorqueWithModule(const std::string& path,
                                                      const SpeedTorqueView& view,
                                                      const SpeedTorqueTexts& texts);

// Writes `picture` to `path` (PNG, or SVG by its name) with the plot module, or says why not.
Expected<void, std::string> SaveVerdictMapWithModule(const std::string& path,
                                                     const VerdictMapPicture& picture);

}  // namespace torvex::calc
