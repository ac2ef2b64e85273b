#include "tools/calc/PlotModuleLoader.h"

#include <dlfcn.h>

#include <cstring>

#include "tools/calc/PlotModule.h"
#include "tools/calc/ToolLibraries.h"

namespace torvex::calc {

namespace {

constexpr char kPlotModuleFile[] = TORVEX_PLOT_MODULE_FILE;

}  // namespace

Expected<std::unique_ptr<GraphPicture>, std::string> NewGraphPictureFromModule(GraphSize speed,
                                                                               GraphSize torque) {
    const auto opened = OpenToolLibrary(kPlotModuleFile);
    if (!opened) {
        return Unexpected(opened.error());
    }
    void* handle = *opened;
    auto* stamp = reinterpret_cast<PlotModuleStampFunction>(dlsym(handle, kPlotModuleStampSymbol));
    auto* entry = reinterpret_cast<PlotModuleEntryFunction>(dlsym(handle, kPlotModuleEntrySymbol));
    if (stamp == nullptr || entry == nullptr || std::strcmp(stamp(), kPlotModuleStamp) != 0) {
        dlclose(handle);
        return Unexpected(std::string(kPlotModuleFile) +
                          " was built for another version of torvex-calc");
    }
    // The picture's code lives in the module, which therefore stays loaded.
    std::unique_ptr<GraphPicture> picture(entry(speed, torque));
    if (!picture) {
        return Unexpected(std::string(kPlotModuleFile) + " made no picture");
    }
    return picture;
}

}  // namespace torvex::calc
