#pragma once

#include <dlfcn.h>

#include <filesystem>

namespace torvex::test {

// Whether the library file is loaded in this process now (the check loads nothing).
inline bool IsLoaded(const std::filesystem::path& file) {
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) {
        dlclose(handle);
    }
    return handle != nullptr;
}

}  // namespace torvex::test
