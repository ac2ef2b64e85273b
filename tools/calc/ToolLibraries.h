#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/Expected.h"
#include "base/SharedLibrary.h"

namespace torvex::calc {

// The library `file` in the first folder that holds it, of: the tool's own real folder (the build
// tree) and the program's private folder, reached from there as installed. Both are found from
// the tool's own path, never from the current folder. Neither holding it, says where it looked.
Expected<std::filesystem::path, std::string> FindToolLibrary(std::string_view file);

// The library FindToolLibrary finds, loaded, or why it cannot be had.
Expected<SharedLibrary, std::string> OpenToolLibrary(std::string_view file);

}  // namespace torvex::calc
