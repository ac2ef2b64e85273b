#include "tools/calc/PlotModuleLoader.h"

#include <dlfcn.h>

#include <cstring>

#include "tools/calc/PlotModule.h"
#include "tools/calc/ToolLibraries.h"

namespace torvex::calc {

namespace {

constexpr char kPlotModuleFile[] = TORVEX_PLOT_MODULE_FILE;

}  // namespace

std::unique_ptr<GraphPicture> NewGraphPictureFromModule(GraphSize speed, GraphSize torque,
                                                        std::string& reason) {
    void* handle = OpenToolLibrary(kPlotModuleFile, reason);
    if (handle == nullptr) {
        return nullptr;
    }
    auto* stamp = reinterpret_cast<PlotModuleStampFunction>(dlsym(handle, kPlotModuleStampSymbol));
    auto* entry = reinterpret_cast<PlotModuleEntryFunction>(dlsym(handle, kPlotModuleEntrySymbol));
    if (stamp == nullptr || entry == nullptr || std::strcmp(stamp(), kPlotModuleStamp) != 0) {
        reason = std::string(kPlotModuleFile) + " was built for another version of torvex-calc";
        dlclose(handle);
        return nullptr;
    }
    // The picture's code lives in the module, which therefore stays loaded.
    std::unique_ptr<GraphPicture> picture(entry(speed, torque));
    if (!picture) {
        reason = std::string(kPlotModuleFile) + " made no picture";
    }
    return picture;
}

}  // namespace torvex::calc
