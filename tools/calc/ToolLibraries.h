#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace torvex::calc {

// The library `file` in the first folder that holds it, of: the tool's own real folder (the build
// tree) and the program's private folder, reached from there as installed. Both are found from
// the tool's own path, never from the current folder. An empty path, with the reason in
// `reason`, when neither holds it.
std::filesystem::path FindToolLibrary(std::string_view file, std::string& reason);

// Loads the library FindToolLibrary finds. Returns the handle, or null with the reason in
// `reason`.
void* OpenToolLibrary(std::string_view file, std::string& reason);

}  // namespace torvex::calc
