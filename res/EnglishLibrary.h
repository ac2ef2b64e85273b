#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <utility>

#include "base/Expected.h"
#include "base/SharedLibrary.h"
#include "res/Resources.h"

namespace torvex::res {

inline constexpr char kEnglishLibraryFile[] = "libEngLishRes.so";

// The string numbers the program and torvex-calc read, as inclusive ranges: the English library
// must hold a text under each of them.
std::span<const std::pair<int, int>> EnglishStringRanges();

// What keeps `set` from serving as the English resources; "" when it is complete.
std::string EnglishSetProblem(const ResourceSet& set);

// The English resource library, loaded and checked. The resource set lives inside the library,
// so this object keeps it loaded for as long as it lives and unloads it when destroyed: whoever
// uses the set keeps its owner alive longer.
class EnglishLibrary {
  public:
    // The library in `file`, or why it cannot serve: it cannot be loaded, was built with other
    // resource structures, or its set is incomplete. A refused library is unloaded at once.
    static Expected<EnglishLibrary, std::string> Load(const std::filesystem::path& file);

    const ResourceSet& Set() const { return *m_set; }

  private:
    EnglishLibrary(SharedLibrary library, const ResourceSet& set)
        : m_library(std::move(library)), m_set(&set) {}

    SharedLibrary m_library;
    const ResourceSet* m_set;
};

}  // namespace torvex::res
