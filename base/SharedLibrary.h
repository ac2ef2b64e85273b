#pragma once

#include <filesystem>
#include <string>

#include "base/Expected.h"

namespace torvex {

// A shared library loaded by the system's loader from one file, never looked for along the
// library search path, with its symbols resolved at once and kept to itself. It is unloaded when
// its owner is destroyed, so whatever points into it must not outlive the owner.
class SharedLibrary {
  public:
    // The library in `file` (a relative name is taken from the current folder, as any file's),
    // or the loader's reason why it cannot be loaded.
    static Expected<SharedLibrary, std::string> Open(const std::filesystem::path& file);

    SharedLibrary(SharedLibrary&& other) noexcept;
    SharedLibrary& operator=(SharedLibrary&& other) noexcept;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    ~SharedLibrary();

    // The library's function `symbol` as a `Function`, or nullptr when it has none by that name.
    template <typename Function>
    Function Entry(const char* symbol) const {
        return reinterpret_cast<Function>(Symbol(symbol));
    }

  private:
    explicit SharedLibrary(void* handle) : m_handle(handle) {}
    void* Symbol(const char* symbol) const;

    void* m_handle = nullptr;
};

}  // namespace torvex
