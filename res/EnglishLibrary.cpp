#include "res/EnglishLibrary.h"

#include <dlfcn.h>

#include "res/EnglishLibraryEntry.h"
#include "res/MessageIds.h"
#include "res/ResourceIds.h"

namespace torvex::res {

namespace {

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
    if (set.language != Language::English || set.string == nullptr || set.mainDialog == nullptr ||
        set.aboutDialog == nullptr || set.menu.empty()) {
        return Named("holds no English resources");
    }
    for (const auto& [first, last] : kEnglishStringRanges) {
        for (int id = first; id <= last; ++id) {
            if (set.string(id).empty()) {
                return Named("lacks string " + std::to_string(id));
            }
        }
    }
    return {};
}

namespace {

// The library's resource set in `set` when it is complete; otherwise what is wrong.
std::string CheckedSet(void* handle, const ResourceSet*& set) {
    // A library built with other resource structures would be read wrongly: refuse it.
    const auto layout =
        reinterpret_cast<EnglishLayoutFunction>(dlsym(handle, kEnglishLayoutSymbol));
    if (layout == nullptr || layout() != kResourceLayout) {
        return Named("was built for another version of the program");
    }
    const auto entry =
        reinterpret_cast<EnglishResourcesFunction>(dlsym(handle, kEnglishResourcesSymbol));
    const ResourceSet* found = entry != nullptr ? entry() : nullptr;
    std::string problem =
        found != nullptr ? EnglishSetProblem(*found) : Named("holds no English resources");
    if (problem.empty()) {
        set = found;
    }
    return problem;
}

}  // namespace

EnglishLibrary::EnglishLibrary(const std::filesystem::path& file)
    : m_handle(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (m_handle == nullptr) {
        const char* why = dlerror();
        m_problem = why != nullptr ? why : file.string() + " cannot be loaded";
        return;
    }
    m_problem = CheckedSet(m_handle, m_set);
    if (m_set == nullptr) {
        dlclose(m_handle);
        m_handle = nullptr;
    }
}

EnglishLibrary::~EnglishLibrary() {
    if (m_handle != nullptr) {
        dlclose(m_handle);
    }
}

}  // namespace torvex::res
