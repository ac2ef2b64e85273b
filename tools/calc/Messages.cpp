#include "tools/calc/Messages.h"

#include "res/ResourceIds.h"
#include "res/VerdictMessages.h"
#include "tools/calc/ToolLibraries.h"

namespace torvex::calc {

namespace {

// The English library, loaded for the rest of the run as the program keeps it, or null with the
// reason in `reason`.
std::unique_ptr<res::EnglishLibrary> LoadEnglishLibrary(std::string& reason) {
    const std::filesystem::path file = FindToolLibrary(res::kEnglishLibraryFile, reason);
    if (file.empty()) {
        return nullptr;
    }
    auto library = std::make_unique<res::EnglishLibrary>(file);
    if (library->Set() == nullptr) {
        reason = library->Problem();
        return nullptr;
    }
    return library;
}

}  // namespace

LanguageMessages VerdictMessagesFor(res::Language language) {
    LanguageMessages messages;
    messages.resources = &res::JapaneseResources();
    if (language == res::Language::English) {
        std::string reason;
        messages.english = LoadEnglishLibrary(reason);
        if (messages.english) {
            messages.resources = messages.english->Set();
        } else {
            messages.warning =
                "English texts are not available (" + reason + "); they are given in Japanese";
        }
    }
    messages.verdict = res::VerdictMessagesOf(*messages.resources);
    messages.timeAxisTitle = messages.resources->string(res::IDS_TIME_AXIS);
    return messages;
}

}  // namespace torvex::calc
