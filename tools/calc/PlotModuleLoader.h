#pragma once

#include <memory>
#include <string>

#include "analysis/PictureFormat.h"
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

// The speed-torque chart of `view` drawn in `format` by the plot module: the content of its file,
// or why there is none.
Expected<std::string, std::string> DrawSpeedTorqueWithModule(PictureFormat format,
                                                             const SpeedTorqueView& view,
                                                             const SpeedTorqueTexts& texts);

// `picture` drawn in `format` by the plot module: the content of its file, or why there is none.
Expected<std::string, std::string> DrawVerdictMapWithModule(PictureFormat format,
                                                            const VerdictMapPicture& picture);

}  // namespace torvex::calc
