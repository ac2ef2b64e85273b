/*
 * Locates a shared library by file name in folders derived from the running executable's path,
 * then loads it. OpenToolLibrary goes through FindToolLibrary, which builds the folder list afresh
 * on each call and stops at the first folder containing the file. Failures come back as text in
 * the Expected for the caller to show.
 */
#include "tools/calc/ToolLibraries.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace torvex::calc {

namespace {

// The private folder relative to the installed tool's folder, set by the build.
constexpr char kPrivateFolderFromTool[] = TORVEX_PRIVATE_DIR_FROM_BIN;

std::filesystem::path OwnFolder() {
    std::error_code error;
    // The link names the running executable itself, so a start through a symlink still gives the
    // real folder. A failed read gives an empty path, which ToolLibraryFolders turns into an empty
    // list.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

std::vector<std::filesystem::path> ToolLibraryFolders() {
    const std::filesystem::path own = OwnFolder();
    if (own.empty()) {
        return {};
    }
    return {own, (own / kPrivateFolderFromTool).lexically_normal()};
}

}  // namespace

Expected<std::filesystem::path, std::string> FindToolLibrary(std::string_view file) {
    const std::vector<std::filesystem::path> folders = ToolLibraryFolders();
    if (folders.empty()) {
        return Unexpected(std::string("the tool's own folder is unknown"));
    }
    for (const std::filesystem::path& folder : folders) {
        std::error_code error;
        // The error_code overload keeps a folder that cannot be examined from throwing; it counts
        // as not holding the file.
        if (std::filesystem::exists(folder / file, error)) {
            return folder / file;
        }
    }
    std::string reason = std::string(file) + " is not installed (looked in";
    for (const std::filesystem::path& folder : folders) {
        reason += ' ';
        reason += folder.string();
    }
    reason += ")";
    return Unexpected(std::move(reason));
}

Expected<SharedLibrary, std::string> OpenToolLibrary(std::string_view file) {
    const auto library = FindToolLibrary(file);
    if (!library) {
        return Unexpected(library.error());
    }
    return SharedLibrary::Open(*library);
}

}  // namespace torvex::calc
