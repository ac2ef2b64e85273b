#pragma once

#include <string>

#include "analysis/PictureFormat.h"
#include "analysis/SpeedTorque.h"
#include "analysis/VerdictMapPicture.h"
#include "tools/calc/CalcOptions.h"
#include "tools/calc/GraphPicture.h"
#include "version/TorvexVersion.h"

// The entry points of torvex-calc's plot module, the Qt painting that --plot loads. The tool
// looks them up by these names after loading the module by its absolute path.
namespace torvex::calc {

// The module's build: a module of another version or of another interface is refused instead of
// being called wrongly. Raise the number when GraphPicture or an entry function changes.
inline constexpr char kPlotModuleStampSymbol[] = "TorvexCalcPlotStamp";
using PlotModuleStampFunction = const char* (*)();
inline constexpr char kPlotModuleStamp[] = "torvex-calc-plot " TORVEX_VERSION " interface 4";

// A new picture of a speed graph and a torque graph of the given client sizes, owned by the
// caller.
inline constexpr char kPlotModuleEntrySymbol[] = "TorvexCalcNewGraphPicture";
using PlotModuleEntryFunction = GraphPicture* (*)(GraphSize speed, GraphSize torque);

// Draws the speed-torque chart of `view` in `format` into `bytes`, the content of its file; false
// when the picture cannot be made. Writing the file is the tool's part.
inline constexpr char kPlotModuleSpeedTorqueSymbol[] = "TorvexCalcDrawSpeedTorque";
using PlotModuleSpeedTorqueFunction = bool (*)(PictureFormat format, const SpeedTorqueView& view,
                                               const SpeedTorqueTexts& texts, std::string& bytes);

// Draws the verdict map picture in `format` into `bytes`; false when it cannot be made.
inline constexpr char kPlotModuleMapSymbol[] = "TorvexCalcDrawVerdictMap";
using PlotModuleMapFunction = bool (*)(PictureFormat format, const VerdictMapPicture& picture,
                                       std::string& bytes);

}  // namespace torvex::calc
