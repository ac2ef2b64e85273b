#include "tools/calc/Messages.h"

#include <dlfcn.h>

#include "app/english/EnglishLibrary.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"
#include "res/VerdictMessages.h"
#include "tools/calc/ToolLibraries.h"

namespace torvex::calc {

namespace {

constexpr char kEnglishLibraryFile[] = "libEngLishRes.so";

// The English resource set, or the reason it cannot be had. The library stays loaded for the
// rest of the run, as the program keeps it.
const res::ResourceSet* LoadEnglishResources(std::string& reason) {
    const auto opened = OpenToolLibrary(kEnglishLibraryFile);
    if (!opened) {
        reason = opened.error();
        return nullptr;
    }
    void* handle = *opened;
    // A library built with other resource structures would be read wrongly: refuse it.
    auto* layout =
        reinterpret_cast<res::EnglishLayoutFunction>(dlsym(handle, res::kEnglishLayoutSymbol));
    if (layout == nullptr || layout() != res::kResourceLayout) {
        reason = std::string(kEnglishLibraryFile) + " was built for another version of the program";
        dlclose(handle);
        return nullptr;
    }
    auto* entry = reinterpret_cast<res::EnglishResourcesFunction>(
        dlsym(handle, res::kEnglishResourcesSymbol));
    const res::ResourceSet* resources = entry != nullptr ? entry() : nullptr;
    // The verdict messages and the axis title come from the string table.
    if (resources == nullptr || resources->string == nullptr) {
        reason = std::string(kEnglishLibraryFile) + " holds no English resources";
        dlclose(handle);
        return nullptr;
    }
    return resources;
}

}  // namespace

LanguageMessages VerdictMessagesFor(OutputLanguage language) {
    LanguageMessages messages;
    if (language == OutputLanguage::English) {
        std::string reason;
        if (const res::ResourceSet* english = LoadEnglishResources(reason)) {
            messages.verdict = res::VerdictMessagesOf(*english);
            messages.timeAxisTitle = english->string(res::IDS_TIME_AXIS);
            return messages;
        }
        messages.warning = "English verdict messages are not available (" + reason +
                           "); they are given in Japanese";
    }
    messages.verdict = res::VerdictMessagesOf(res::JapaneseResources());
    messages.timeAxisTitle = res::JapaneseResources().string(res::IDS_TIME_AXIS);
    return messages;
}

}  // namespace torvex::calc
