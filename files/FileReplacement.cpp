#include "files/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "files/FileLookup.h"
#include "files/WriteAll.h"

namespace torvex::files {

using detail::FailureOf;
using detail::FileStep;

namespace {

// Links of links are followed this far, as the system follows them when it opens a file.
constexpr int kMostLinkHops = 40;
// Names tried for the copy before giving up: each is taken only if no file has it yet.
constexpr int kCopyNameAttempts = 100;

// The file a link at `path` ends at; `path` itself when it is no link. The copy goes beside that
// file, so that renaming it over the file keeps the link.
std::filesystem::path LinkTarget(std::filesystem::path path) {
    for (int hop = 0; hop < kMostLinkHops; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(path, error)) {
            break;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) {
            break;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

// A hidden name in the folder of `target` that is new to each attempt.
std::filesystem::path CopyName(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    char name[64];
    std::snprintf(name, sizeof name, ".torvex-%d-%u-%llx.tmp", static_cast<int>(::getpid()),
                  counter++, ticks & 0xFFFFFFFFull);
    return target.parent_path() / name;
}

// The copy being written: closed and removed when it goes out of scope, unless it replaced the
// file.
class Copy {
  public:
    Copy(int fd, std::filesystem::path path) : m_fd(fd), m_path(std::move(path)) {}
    Copy(Copy&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)) {}
    Copy& operator=(Copy&&) = delete;
    ~Copy() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        if (!m_path.empty()) {
            ::unlink(m_path.c_str());
        }
    }

    int fd() const { return m_fd; }
    // Closes the copy, so that a failing close is seen; returns 0 or the system's error number.
    int Close() {
        const int result = ::close(std::exchange(m_fd, -1));
        return result == 0 ? 0 : errno;
    }
    // Renames the copy over `target`; returns 0 or the system's error number.
    int Replace(const std::filesystem::path& target) {
        if (::rename(m_path.c_str(), target.c_str()) != 0) {
            return errno;
        }
        m_path.clear();
        return 0;
    }

  private:
    int m_fd;
    std::filesystem::path m_path;
};

// Creates the copy beside `target`: private to the user while it is written when it replaces an
// existing file, whose mode it takes at the end; a new file gets the mode any new file gets.
Expected<Copy, FileFailure> CreateCopy(const std::filesystem::path& path,
                                       const std::filesystem::path& target, bool replacing) {
    const mode_t mode = replacing ? S_IRUSR | S_IWUSR : 0666;
    for (int attempt = 0; attempt < kCopyNameAttempts; ++attempt) {
        std::filesystem::path name = CopyName(target);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            return Copy(fd, std::move(name));
        }
        if (errno != EEXIST) {
            return Unexpected(FailureOf(FileStep::CreateCopy, path, errno));
        }
    }
    return Unexpected(FailureOf(FileStep::CreateCopy, path, EEXIST));
}

// Gives the copy the mode of the file it replaces and, when root saves, its owner and group (any
// other user can only make files of its own). Where the file system keeps neither (a FAT stick),
// the copy keeps what it has: the content matters more than the bits.
void TakeAttributes(const Copy& copy, const struct stat& old) {
    if (::geteuid() == 0 && ::fchown(copy.fd(), old.st_uid, old.st_gid) != 0) {
        // Kept as created, see above.
    }
    if (::fchmod(copy.fd(), old.st_mode & 07777) != 0) {
        // Kept as created, see above.
    }
}

// Makes the rename itself last through a power cut; a folder that refuses is no failure of the
// save, whose file is already in place.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

Expected<void, FileFailure> ByteSink::Write(std::string_view bytes) {
    return WriteAll(m_fd, bytes, m_path);
}

Expected<void, FileFailure> ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    return ReplaceFile(path, [bytes](ByteSink& sink) { return sink.Write(bytes); });
}

Expected<void, FileFailure> ReplaceFile(const std::filesystem::path& path,
                                        const ByteProducer& produce) {
    const auto found = detail::LookUpRegularFile(path);
    if (!found) {
        return Unexpected(found.error());
    }
    const std::optional<struct stat>& old = *found;
    const std::filesystem::path target = LinkTarget(path);
    // The rename would replace a file the user may not write; it is refused as a write would be.
    if (old && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return Unexpected(FailureOf(FileStep::CheckWritable, path, errno));
    }

    auto created = CreateCopy(path, target, old.has_value());
    if (!created) {
        return Unexpected(std::move(created).error());
    }
    Copy copy = std::move(*created);
    ByteSink sink(copy.fd(), path);
    if (auto produced = produce(sink); !produced) {
        return produced;
    }
    if (::fsync(copy.fd()) != 0) {
        return Unexpected(FailureOf(FileStep::Write, path, errno));
    }
    if (old) {
        TakeAttributes(copy, *old);
    }
    if (const int error = copy.Close(); error != 0) {
        return Unexpected(FailureOf(FileStep::Write, path, error));
    }
    if (const int error = copy.Replace(target); error != 0) {
        return Unexpected(FailureOf(FileStep::Replace, path, error));
    }
    SyncFolder(target.parent_path());
    return {};
}

}  // namespace torvex::files
