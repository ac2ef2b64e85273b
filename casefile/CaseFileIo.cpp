#include "casefile/CaseFileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace torvex {

namespace {

// An open file descriptor, closed when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    // Closes now, so that a failing close is seen; returns 0 or the system's error number.
    int Close() {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result == 0 ? 0 : errno;
    }

  private:
    int m_fd;
};

Unexpected<CaseFileError> FileError(CaseFileErrorKind kind, const std::filesystem::path& path,
                                    const std::string& reason) {
    return Unexpected(CaseFileError{kind, -1, path.string() + ": " + reason});
}

std::string SystemReason(int error) {
    return std::strerror(error);
}

constexpr char kNotAFolder[] = "is a folder, not a case file";
constexpr char kNotARegularFile[] = "is not a regular file (a device, pipe or socket)";

// Why an existing file of this kind cannot hold a case; nullptr for a regular file.
const char* ProblemOfKind(mode_t mode) {
    if (S_ISDIR(mode))
        return kNotAFolder;
    return S_ISREG(mode) ? nullptr : kNotARegularFile;
}

// Opens without ever waiting: a pipe or a device named like a case file would otherwise block
// the open or the read. The kind is checked on the opened file, so a file swapped in after an
// earlier look is caught as well.
Expected<FileDescriptor, CaseFileError> OpenRegular(const std::filesystem::path& path, int flags) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        if (const char* problem = ProblemOfKind(status.st_mode))
            return FileError(CaseFileErrorKind::CannotOpen, path, problem);
    }
    FileDescriptor file(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666));
    if (file.get() < 0)
        return FileError(CaseFileErrorKind::CannotOpen, path, SystemReason(errno));
    if (::fstat(file.get(), &status) != 0)
        return FileError(CaseFileErrorKind::CannotOpen, path, SystemReason(errno));
    if (const char* problem = ProblemOfKind(status.st_mode))
        return FileError(CaseFileErrorKind::CannotOpen, path, problem);
    return file;
}

}  // namespace

Expected<std::vector<unsigned char>, CaseFileError> ReadCaseFileBytes(
    const std::filesystem::path& path) {
    auto opened = OpenRegular(path, O_RDONLY);
    if (!opened)
        return Unexpected(std::move(opened).error());
    const FileDescriptor file = std::move(opened.value());
    std::vector<unsigned char> bytes(kCaseFileBytes);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t read = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return FileError(CaseFileErrorKind::ReadFailed, path, SystemReason(errno));
        if (read == 0)
            break;
        filled += static_cast<std::size_t>(read);
    }
    bytes.resize(filled);
    return bytes;
}

Expected<void, CaseFileError> WriteCaseFileImage(const std::filesystem::path& path,
                                                 const CaseFileImage& image) {
    auto opened = OpenRegular(path, O_WRONLY | O_CREAT);
    if (!opened)
        return Unexpected(std::move(opened).error());
    FileDescriptor file = std::move(opened.value());
    std::size_t written = 0;
    while (written < image.size()) {
        const ssize_t count = ::write(file.get(), image.data() + written, image.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return FileError(CaseFileErrorKind::WriteFailed, path, SystemReason(errno));
        written += static_cast<std::size_t>(count);
    }
    if (const int error = file.Close(); error != 0)
        return FileError(CaseFileErrorKind::WriteFailed, path, SystemReason(error));
    return {};
}

}  // namespace torvex
