/*
 * Loads the plot module on demand and forwards each drawing request to one of its entry points.
 * Every request goes through PlotModuleEntry, which gets the one shared module, checked by its
 * stamp, and looks up the symbol. Failures on the way come back as message texts, so callers need
 * no knowledge of the library itself.
 */
#include "tools/calc/PlotModuleLoader.h"

#include <cstring>

#include "base/SharedLibrary.h"
#include "tools/calc/PictureFile.h"
#include "tools/calc/PlotModule.h"
#include "tools/calc/ToolLibraries.h"

namespace torvex::calc {

namespace {

constexpr char kPlotModuleFile[] = TORVEX_PLOT_MODULE_FILE;

std::string OtherBuild() {
    return std::string(kPlotModuleFile) + " was built for another version of torvex-calc";
}

// The plot module, once its stamp shows it is of this build; a module of another build is
// unloaded at once.
Expected<SharedLibrary, std::string> LoadPlotModule() {
    auto module = OpenToolLibrary(kPlotModuleFile);
    if (!module) {
        return module;
    }
    const auto stamp = module->Entry<PlotModuleStampFunction>(kPlotModuleStampSymbol);
    // The null test has to come first, as a library without the stamp symbol gives nothing to
    // call. The texts must be equal in full, version and interface number alike.
    if (stamp == nullptr || std::strcmp(stamp(), kPlotModuleStamp) != 0) {
        return Unexpected(OtherBuild());
    }
    return module;
}

// The plot module, loaded on first use and never unloaded: the pictures it makes run its code,
// and Qt, which it brings, is not made to be unloaded before the process ends.
const Expected<SharedLibrary, std::string>& PlotModule() {
    // The static is set once, and a failure is kept as well: later calls return the same error
    // without trying to load again. The object is on the heap and never deleted, so no destructor
    // unloads the module at exit.
    static const auto* const module = new Expected<SharedLibrary, std::string>(LoadPlotModule());
    return *module;
}

// Function must be the pointer type declared beside the symbol in PlotModule.h, because the lookup
// by name cannot check it. A missing symbol is reported as a module of another build.
template <typename Function>
Expected<Function, std::string> PlotModuleEntry(const char* symbol) {
    const auto& module = PlotModule();
    if (!module) {
        return Unexpected(module.error());
    }
    const auto entry = module->Entry<Function>(symbol);
    if (entry == nullptr) {
        return Unexpected(OtherBuild());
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
    // Ownership is taken at once, so the picture is freed on every path; a null result becomes an
    // error.
    std::unique_ptr<GraphPicture> picture((*entry)(speed, torque));
    if (!picture) {
        return Unexpected(std::string(kPlotModuleFile) + " made no picture");
    }
    return picture;
}

Expected<std::string, std::string> DrawSpeedTorqueWithModule(PictureFormat format,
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

Expected<std::string, std::string> DrawVerdictMapWithModule(PictureFormat format,
                                                            const VerdictMapPicture& picture) {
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
