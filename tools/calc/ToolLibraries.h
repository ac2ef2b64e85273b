#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace torvex::calc {

// The folders the tool loads its libraries from, in order: its own real folder (the build tree)
// and the program's private folder, reached from there as installed. Both are absolute and
// found from the tool's own path, never from the current folder; empty when that path is unknown.
std::vector<std::filesystem::path> ToolLibraryFolders();

// Loads the library `file` from the first of those folders that holds it and keeps it for the
// rest of the run. Returns its handle, or null with the reason in `reason`.
void* OpenToolLibrary(std::string_view file, std::string& reason);

}  // namespace torvex::calc
