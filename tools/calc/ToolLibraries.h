#pragma once

#include <string>
#include <string_view>

#include "base/Expected.h"

namespace torvex::calc {

// Loads the library `file` from the first folder that holds it, of: the tool's own real folder
// (the build tree) and the program's private folder, reached from there as installed. Both are
// found from the tool's own path, never from the current folder. Returns the handle (never
// null), or why the library cannot be had.
Expected<void*, std::string> OpenToolLibrary(std::string_view file);

}  // namespace torvex::calc
