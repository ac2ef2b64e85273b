#include "casefile/CaseFileIo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace torvex {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

CaseFileError FileError(CaseFileErrorKind kind, const std::filesystem::path& path,
                        const std::string& reason) {
    return CaseFileError{kind, -1, path.string() + ": " + reason};
}

std::string SystemReason(int error) {
    return std::strerror(error);
}

}  // namespace

Expected<std::vector<unsigned char>> ReadCaseFileBytes(const std::filesystem::path& path) {
    std::error_code status;
    if (std::filesystem::is_directory(path, status)) {
        return FileError(CaseFileErrorKind::CannotOpen, path, "is a folder, not a case file");
    }
    errno = 0;
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return FileError(CaseFileErrorKind::CannotOpen, path, SystemReason(errno));
    }
    std::vector<unsigned char> bytes(kCaseFileBytes);
    errno = 0;
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file.get());
    if (read < bytes.size() && std::ferror(file.get())) {
        return FileError(CaseFileErrorKind::ReadFailed, path, SystemReason(errno));
    }
    bytes.resize(read);
    return bytes;
}

std::optional<CaseFileError> WriteCaseFileImage(const std::filesystem::path& path,
                                                const CaseFileImage& image) {
    errno = 0;
    File file(std::fopen(path.c_str(), "r+b"));
    if (!file && errno == ENOENT) {
        errno = 0;
        file.reset(std::fopen(path.c_str(), "wb"));
    }
    if (!file) {
        return FileError(CaseFileErrorKind::CannotOpen, path, SystemReason(errno));
    }
    errno = 0;
    const bool written = std::fwrite(image.data(), 1, image.size(), file.get()) == image.size() &&
                         std::fflush(file.get()) == 0;
    const int writeError = errno;
    if (std::fclose(file.release()) != 0 || !written) {
        return FileError(CaseFileErrorKind::WriteFailed, path,
                         SystemReason(writeError != 0 ? writeError : errno));
    }
    return std::nullopt;
}

}  // namespace torvex
