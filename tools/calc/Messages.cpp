#include "tools/calc/Messages.h"

#include "res/ResourceIds.h"
#include "res/VerdictMessages.h"
#include "tools/calc/ToolLibraries.h"

namespace torvex::calc {

namespace {

// The English library, loaded for the rest of the run as the program keeps it, or why it cannot
// be had.
Expected<res::EnglishLibrary, std::string> LoadEnglishLibrary() {
    const auto file = FindToolLibrary(res::kEnglishLibraryFile);
    if (!file) {
        return Unexpected(file.error());
    }
    return res::EnglishLibrary::Load(*file);
}

}  // namespace

LanguageMessages VerdictMessagesFor(res::Language language) {
    LanguageMessages messages;
    messages.resources = &res::JapaneseResources();
    if (language == res::Language::English) {
        auto library = LoadEnglishLibrary();
        if (library) {
            messages.english.emplace(std::move(*library));
            messages.resources = &messages.english->Set();
        } else {
            messages.warning = "English texts are not available (" + library.error() +
                               "); they are given in Japanese";
        }
    }
    messages.verdict = res::VerdictMessagesOf(*messages.resources);
    messages.timeAxisTitle = messages.resources->string(res::IDS_TIME_AXIS);
    return messages;
}

}  // namespace torvex::calc
