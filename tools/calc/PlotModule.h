#pragma once

#include <string>

#include "analysis/SpeedTorque.h"
#include "analysis/SpeedTorqueTexts.h"
#include "analysis/VerdictMapPicture.h"
#include "tools/calc/CalcOptions.h"
#include "tools/calc/GraphPicture.h"
#include "version/TorvexVersion.h"

// The entry points of torvex-calc's plot module, the Qt painting that --plot loads. The tool
// looks them up by these names after loading the module by its absolute path.
namespace torvex::calc {

// The module's build: a module of another version or of another interface is refused instead of
// being called wrongly. Raise the number when GraphPicture or the entry function changes.
inline constexpr char kPlotModuleStampSymbol[] = "TorvexCalcPlotStamp";
using PlotModuleStampFunction = const char* (*)();
inline constexpr char kPlotModuleStamp[] = "torvex-calc-plot " TORVEX_VERSION " interface 3";

// A new picture of a speed graph and a torque graph of the given client sizes, owned by the
// caller.
inline constexpr char kPlotModuleEntrySymbol[] = "TorvexCalcNewGraphPicture";
using PlotModuleEntryFunction = GraphPicture* (*)(GraphSize speed, GraphSize torque);

// Writes the speed-torque chart of `view` to `path` (SVG for a ".svg" name, PNG otherwise);
// false with `error` saying why when it was not written.
inline constexpr char kPlotModuleSpeedTorqueSymbol[] = "TorvexCalcSaveSpeedTorque";
using PlotModuleSpeedTorqueFunction = bool (*)(const std::string& path, const SpeedTorqueView& view,
                                               const SpeedTorqueTexts& texts, std::string& error);

// Paints the verdict map picture into the PNG or SVG file `path`; false with `error` set when
// it was not written.
inline constexpr char kPlotModuleMapSymbol[] = "TorvexCalcSaveVerdictMap";
using PlotModuleMapFunction = bool (*)(const std::string& path,
                                       const analysis::VerdictMapPicture& picture,
                                       std::string& error);

}  // namespace torvex::calc
