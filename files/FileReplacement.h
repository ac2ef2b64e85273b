#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "base/Expected.h"
#include "files/FileFailure.h"

// The one writer of the program's files: case files, pictures, reports. A file is replaced as a
// whole or not at all:
//
//     if (const auto written = files::ReplaceFile(path, bytes); !written)
//         Tell(written.error());  // FileFailure: the problem, the path, the system's words
//
// Only a regular file is replaced, or a new one made in an existing folder. A folder, a device,
// a pipe or a socket is refused by its name before anything is opened. The new content goes to
// a copy beside the file (beside the file a link points to, so the link stays), written without
// a buffer and checked write by write, flushed to the disk, given the old file's mode (and, for
// root, its owner) and renamed over the file. On any failure the copy is removed and the old
// file is left exactly as it was.
namespace torvex::files {

// Where the new content is written, piece by piece.
class ByteSink {
  public:
    Expected<void, FileFailure> Write(std::string_view bytes);

  private:
    friend Expected<void, FileFailure> ReplaceFile(
        const std::filesystem::path& path,
        const std::function<Expected<void, FileFailure>(ByteSink&)>& produce);
    ByteSink(int fd, const std::filesystem::path& path) : m_fd(fd), m_path(path) {}

    int m_fd;
    const std::filesystem::path& m_path;  // what a failure names: the path asked for
};

// Makes the new content of a file: writes it all to the sink, or says why not (a failure of the
// sink's writes passed on, or a problem of its own, such as an old file that cannot be read).
using ByteProducer = std::function<Expected<void, FileFailure>(ByteSink&)>;

// Replaces the file at `path` with `bytes`.
Expected<void, FileFailure> ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Replaces the file at `path` with what `produce` writes, for content made in pieces (a case
// file followed by the old file's tail, copied in chunks).
Expected<void, FileFailure> ReplaceFile(const std::filesystem::path& path,
                                        const ByteProducer& produce);

}  // namespace torvex::files
