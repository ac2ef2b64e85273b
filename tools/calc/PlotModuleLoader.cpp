#include "tools/calc/PlotModuleLoader.h"

#include <dlfcn.h>

#include <cstring>

#include "tools/calc/PlotModule.h"
#include "tools/calc/ToolLibraries.h"

namespace torvex::calc {

namespace {

constexpr char kPlotModuleFile[] = TORVEX_PLOT_MODULE_FILE;

// The plot module of this build, loaded, or why not; `symbol` is the entry point wanted.
Expected<void*, std::string> PlotModuleEntry(const char* symbol) {
    const auto opened = OpenToolLibrary(kPlotModuleFile);
    if (!opened) {
        return Unexpected(opened.error());
    }
    void* handle = *opened;
    auto* stamp = reinterpret_cast<PlotModuleStampFunction>(dlsym(handle, kPlotModuleStampSymbol));
    void* entry = dlsym(handle, symbol);
    if (stamp == nullptr || entry == nullptr || std::strcmp(stamp(), kPlotModuleStamp) != 0) {
        dlclose(handle);
        return Unexpected(std::string(kPlotModuleFile) +
                          " was built for another version of torvex-calc");
    }
    // The entry's code lives in the module, which therefore stays loaded.
    return entry;
}

}  // namespace

Expected<std::unique_ptr<GraphPicture>, std::string> NewGraphPictureFromModule(GraphSize speed,
                                                                               GraphSize torque) {
    const auto entry = PlotModuleEntry(kPlotModuleEntrySymbol);
    if (!entry) {
        return Unexpected(entry.error());
    }
    std::unique_ptr<GraphPicture> picture(
        reinterpret_cast<PlotModuleEntryFunction>(*entry)(speed, torque));
    if (!picture) {
        return Unexpected(std::string(kPlotModuleFile) + " made no picture");
    }
    return picture;
}

Expected<void, std::string> SaveVerdictMapWithModule(const std::string& path,
                                                     const analysis::VerdictMapPicture& picture) {
    const auto entry = PlotModuleEntry(kPlotModuleMapSymbol);
    if (!entry) {
        return Unexpected(entry.error());
    }
    std::string error;
    if (!reinterpret_cast<PlotModuleMapFunction>(*entry)(path, picture, error)) {
        return Unexpected(error);
    }
    return {};
}

}  // namespace torvex::calc
