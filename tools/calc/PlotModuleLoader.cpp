#include "tools/calc/PlotModuleLoader.h"

#include <dlfcn.h>

#include <cstring>

#include "tools/calc/PictureFile.h"
#include "tools/calc/PlotModule.h"
#include "tools/calc/ToolLibraries.h"

namespace torvex::calc {

namespace {

constexpr char kPlotModuleFile[] = TORVEX_PLOT_MODULE_FILE;

// The entry `symbol` of the plot module, once the module's stamp shows it is of this build. The
// entry's code lives in the module, which therefore stays loaded.
template <typename Function>
Expected<Function, std::string> PlotModuleEntry(const char* symbol) {
    const auto opened = OpenToolLibrary(kPlotModuleFile);
    if (!opened) {
        return Unexpected(opened.error());
    }
    void* handle = *opened;
    auto* stamp = reinterpret_cast<PlotModuleStampFunction>(dlsym(handle, kPlotModuleStampSymbol));
    auto* entry = reinterpret_cast<Function>(dlsym(handle, symbol));
    if (stamp == nullptr || entry == nullptr || std::strcmp(stamp(), kPlotModuleStamp) != 0) {
        dlclose(handle);
        return Unexpected(std::string(kPlotModuleFile) +
                          " was built for another version of torvex-calc");
    }
    return entry;
}

}  // namespace

Expected<std::unique_ptr<GraphPicture>, std::string> NewGraphPictureFromModule(GraphSize speed,
                                                                               GraphSize torque) {
    const auto entry = PlotModuleEntry<PlotModuleEntryFunction>(kPlotModuleEntrySymbol);
    if (!entry) {
        return Unexpected(entry.error());
    }
    std::unique_ptr<GraphPicture> picture((*entry)(speed, torque));
    if (!picture) {
        return Unexpected(std::string(kPlotModuleFile) + " made no picture");
    }
    return picture;
}

Expected<std::string, std::string> DrawSpeedTorqueWithModule(analysis::PictureFormat format,
                                                             const SpeedTorqueView& view,
                                                             const SpeedTorqueTexts& texts) {
    const auto entry = PlotModuleEntry<PlotModuleSpeedTorqueFunction>(kPlotModuleSpeedTorqueSymbol);
    if (!entry) {
        return Unexpected(entry.error());
    }
    std::string bytes;
    if (!(*entry)(format, view, texts, bytes)) {
        return Unexpected(std::string(kPictureNotMade));
    }
    return bytes;
}

Expected<std::string, std::string> DrawVerdictMapWithModule(
    analysis::PictureFormat format, const analysis::VerdictMapPicture& picture) {
    const auto entry = PlotModuleEntry<PlotModuleMapFunction>(kPlotModuleMapSymbol);
    if (!entry) {
        return Unexpected(entry.error());
    }
    std::string bytes;
    if (!(*entry)(format, picture, bytes)) {
        return Unexpected(std::string(kPictureNotMade));
    }
    return bytes;
}

}  // namespace torvex::calc
