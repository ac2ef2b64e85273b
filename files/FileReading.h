#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

#include "base/Expected.h"
#include "files/FileFailure.h"

namespace torvex::files {

// An existing regular file open for reading.
class ReadableFile {
  public:
    // Opens the regular file at `path` (links followed) for reading only: a missing file is
    // reported, never created, and a folder, a device, a pipe or a socket is refused by its kind
    // before anything is opened, and again on what was opened, so nothing waits on it.
    static Expected<ReadableFile, FileFailure> Open(const std::filesystem::path& path);

    ReadableFile(ReadableFile&& other) noexcept;
    ReadableFile& operator=(ReadableFile&&) = delete;
    ~ReadableFile();

    // Fills `buffer` from where the last read ended; fewer bytes (0 at the end) only when the
    // file ends first.
    Expected<std::size_t, FileFailure> Read(std::span<char> buffer);

  private:
    ReadableFile(int fd, std::filesystem::path path);

    int m_fd;
    std::filesystem::path m_path;
};

// The first `count` bytes of the regular file at `path`, fewer when the file is shorter.
Expected<std::string, FileFailure> ReadFileStart(const std::filesystem::path& path,
                                                 std::size_t count);

}  // namespace torvex::files
