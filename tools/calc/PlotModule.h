#pragma once

#include <string>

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

// What an entry that writes a file hands back across the module's C boundary, in the shape of
// Expected<void, std::string>: no error when the file was written, else the reason, a
// NUL-terminated UTF-8 text that the module keeps until its next call.
struct PlotModuleResult {
    const char* error;
};

// A new picture of a speed graph and a torque graph of the given client sizes, owned by the
// caller.
inline constexpr char kPlotModuleEntrySymbol[] = "TorvexCalcNewGraphPicture";
using PlotModuleEntryFunction = GraphPicture* (*)(GraphSize speed, GraphSize torque);

// Writes the speed-torque chart of `view` to `path` (SVG for a ".svg" name, PNG otherwise).
inline constexpr char kPlotModuleSpeedTorqueSymbol[] = "TorvexCalcSaveSpeedTorque";
using PlotModuleSpeedTorqueFunction = PlotModuleResult (*)(const char* path,
                                                           const SpeedTorqueView& view,
                                                           const SpeedTorqueTexts& texts);

// Paints the verdict map picture into the PNG or SVG file `path`.
inline constexpr char kPlotModuleMapSymbol[] = "TorvexCalcSaveVerdictMap";
using PlotModuleMapFunction = PlotModuleResult (*)(const char* path,
                                                   const VerdictMapPicture& picture);

}  // namespace torvex::calc
