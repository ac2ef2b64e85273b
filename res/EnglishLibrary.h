#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <utility>

#include "res/Resources.h"

namespace torvex::res {

inline constexpr char kEnglishLibraryFile[] = "libEngLishRes.so";

// The string numbers the program and torvex-calc read, as inclusive ranges: the English library
// must hold a text under each of them.
std::span<const std::pair<int, int>> EnglishStringRanges();

// What keeps `set` from serving as the English resources; "" when it is complete.
std::string EnglishSetProblem(const ResourceSet& set);

// The English resource library loaded from `file` with the standard loader and checked. The
// resource set lives inside the library, so this object keeps it loaded for as long as it lives
// and unloads it when destroyed: whoever uses the set keeps its owner alive longer.
class EnglishLibrary {
  public:
    explicit EnglishLibrary(const std::filesystem::path& file);
    ~EnglishLibrary();
    EnglishLibrary(const EnglishLibrary&) = delete;
    EnglishLibrary& operator=(const EnglishLibrary&) = delete;

    // nullptr when the file cannot be loaded, was built with other resource structures, or its
    // set is incomplete; Problem() then says which.
    const ResourceSet* Set() const { return m_set; }
    const std::string& Problem() const { return m_problem; }

  private:
    void* m_handle = nullptr;
    const ResourceSet* m_set = nullptr;
    std::string m_problem;
};

}  // namespace torvex::res
