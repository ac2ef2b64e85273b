/*
 * Reads regular files through a descriptor that closes itself. Open looks the path up, opens it
 * without waiting and then checks the kind of what it got, since the path may lead elsewhere by
 * then. Read continues from the descriptor's own position, and ReadFileStart joins the two and
 * trims the result to the bytes found.
 */
#include "files/FileReading.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "files/FileLookup.h"

namespace torvex::files {

using detail::FailureOf;
using detail::FileStep;

ReadableFile::ReadableFile(int fd, std::filesystem::path path)
    : m_fd(fd), m_path(std::move(path)) {}

// The moved-from object keeps -1, which the destructor skips, so the descriptor is closed once.
ReadableFile::ReadableFile(ReadableFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)) {}

ReadableFile::~ReadableFile() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

Expected<ReadableFile, FileFailure> ReadableFile::Open(const std::filesystem::path& path) {
    const auto found = detail::LookUpRegularFile(path);
    if (!found) {
        return Unexpected(found.error());
    }
    if (!*found) {
        return Unexpected(FileFailure{FileProblem::NotFound, path, ENOENT});
    }
    // Never waits: a pipe swapped in after the look-up would block a plain open.
    ReadableFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC), path);
    if (file.m_fd < 0) {
        return Unexpected(FailureOf(FileStep::OpenForReading, path, errno));
    }
    // The status comes from the descriptor, not the path, so it describes the file really opened;
    // on an early return the destructor closes it.
    struct stat status {};
    if (::fstat(file.m_fd, &status) != 0) {
        return Unexpected(FailureOf(FileStep::OpenForReading, path, errno));
    }
    if (const auto problem = detail::ProblemOfKind(status.st_mode)) {
        return Unexpected(FileFailure{*problem, path});
    }
    return file;
}

Expected<std::size_t, FileFailure> ReadableFile::Read(std::span<char> buffer) {
    std::size_t filled = 0;
    // A short read is continued: for 1000 bytes, counts of 600 and 400 take two rounds. An empty
    // buffer returns 0 without a system call.
    while (filled < buffer.size()) {
        const ssize_t count = ::read(m_fd, buffer.data() + filled, buffer.size() - filled);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return Unexpected(FailureOf(FileStep::Read, m_path, errno));
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    return filled;
}

Expected<std::string, FileFailure> ReadFileStart(const std::filesystem::path& path,
                                                 std::size_t count) {
    auto file = ReadableFile::Open(path);
    if (!file) {
        return Unexpected(std::move(file).error());
    }
    std::string bytes(count, '\0');
    const auto read = file->Read(bytes);
    if (!read) {
        return Unexpected(read.error());
    }
    // With a count of 1000 and a 300-byte file, the 700 unused zero bytes are cut off.
    bytes.resize(*read);
    return bytes;
}

}  // namespace torvex::files
