/*
 * Wraps dlopen, dlsym and dlclose so that a handle has one owner at a time: Open obtains it, a
 * move passes it on and leaves null behind, and the destructor unloads the library.
 */
#include "base/SharedLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace torvex {

Expected<SharedLibrary, std::string> SharedLibrary::Open(const std::filesystem::path& file) {
    // A name with a folder is never searched for.
    const std::filesystem::path path = file.has_parent_path() ? file : "./" / file;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // dlerror may return null, and a std::string must not be built from that.
        const char* why = dlerror();
        return Unexpected(why != nullptr ? std::string(why) : path.string() + " cannot be loaded");
    }
    return SharedLibrary(handle);
}

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)) {}

SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept {
    // Without this test a self-move would unload the library and leave a null handle.
    if (this != &other) {
        SharedLibrary old(std::move(*this));
        m_handle = std::exchange(other.m_handle, nullptr);
    }
    return *this;
}

SharedLibrary::~SharedLibrary() {
    if (m_handle != nullptr) {
        dlclose(m_handle);
    }
}

void* SharedLibrary::Symbol(const char* symbol) const {
    return dlsym(m_handle, symbol);
}

}  // namespace torvex
