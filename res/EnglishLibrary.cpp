/*
 * Loads the English resource set from a shared library and accepts it only once it proves
 * complete. Load opens the file, compares the structure sizes, fetches the set and hands it to
 * EnglishSetProblem. The order matters, because the set's fields can be read correctly only when
 * the layout matches. Each refusal returns a text, and the opened library, a local, is destroyed
 * on that return.
 */
#include "res/EnglishLibrary.h"

#include "res/EnglishLibraryEntry.h"
#include "res/MessageIds.h"
#include "res/ResourceIds.h"

namespace torvex::res {

namespace {

// Numbers between the ranges go unchecked: IDS_ENGLISH_LIBRARY_MISSING (299) lies between the
// input notes, which end at 276, and the motors' texts, which start at 300.
constexpr std::pair<int, int> kEnglishStringRanges[] = {
    {IDS_ABOUTBOX, IDS_TORQUE_CAUTION},
    {IDS_FIRST_MESSAGE, IDS_LAST_MESSAGE},
    {IDS_FIRST_INPUT_NOTE, IDS_LAST_INPUT_NOTE},
    {IDS_FIRST_MOTORS, IDS_LAST_MOTORS},
    {IDS_FIRST_SPEED_TORQUE, IDS_LAST_SPEED_TORQUE},
    {IDS_FIRST_MAP_TEXT, IDS_LAST_MAP_TEXT},
};

std::string Named(const std::string& problem) {
    return std::string(kEnglishLibraryFile) + " " + problem;
}

}  // namespace

std::span<const std::pair<int, int>> EnglishStringRanges() {
    return kEnglishStringRanges;
}

std::string EnglishSetProblem(const ResourceSet& set) {
    // The pointers are tested first because the loop below calls set.string.
    if (set.language != Language::English || set.string == nullptr || set.mainDialog == nullptr ||
        set.aboutDialog == nullptr || set.menu.empty()) {
        return Named("holds no English resources");
    }
    for (const auto& [first, last] : kEnglishStringRanges) {
        for (int id = first; id <= last; ++id) {
            // An empty text counts as missing, and the first gap found ends the check.
            if (set.string(id).empty()) {
                return Named("lacks string " + std::to_string(id));
            }
        }
    }
    return {};
}

Expected<EnglishLibrary, std::string> EnglishLibrary::Load(const std::filesystem::path& file) {
    auto library = SharedLibrary::Open(file);
    if (!library) {
        return Unexpected(std::move(library).error());
    }
    // A library built with other resource structures would be read wrongly: refuse it.
    const auto layout = library->Entry<EnglishLayoutFunction>(kEnglishLayoutSymbol);
    if (layout == nullptr || layout() != kResourceLayout) {
        return Unexpected(Named("was built for another version of the program"));
    }
    const auto entry = library->Entry<EnglishResourcesFunction>(kEnglishResourcesSymbol);
    // A missing entry point and one that returns null end in the same refusal.
    const ResourceSet* set = entry != nullptr ? entry() : nullptr;
    if (set == nullptr) {
        return Unexpected(Named("holds no English resources"));
    }
    if (std::string problem = EnglishSetProblem(*set); !problem.empty()) {
        return Unexpected(std::move(problem));
    }
    return EnglishLibrary(std::move(*library), *set);
}

}  // namespace torvex::res
