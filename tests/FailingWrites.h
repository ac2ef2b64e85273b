#pragma once

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>

#include "files/FileFailure.h"
#include "files/WriteAll.h"

// Writes that fail as a full disk or a read-only file system makes them fail, through the file
// writer's seam: no such disk is needed.
namespace torvex::test {

// A write function that lets `allowed` bytes through to the file and then refuses every write
// with `error`, as a disk that fills up in the middle of a file.
inline files::testing::WriteFunction FailAfter(std::size_t allowed, int error) {
    auto left = std::make_shared<std::size_t>(allowed);
    return [left, error](int fd, const void* bytes, std::size_t count) -> ssize_t {
        if (*left == 0) {
            errno = error;
            return -1;
        }
        const ssize_t written = ::write(fd, bytes, std::min(count, *left));
        if (written > 0) {
            *left -= static_cast<std::size_t>(written);
        }
        return written;
    };
}

// A refused write: the system's error number and the problem the writer must name for it.
struct RefusedWrite {
    const char* name;
    int error;
    files::FileProblem problem;
};

inline void PrintTo(const RefusedWrite& refused, std::ostream* os) {
    *os << refused.name;
}

// What a disk may answer in the middle of a file, and what each is called.
inline constexpr RefusedWrite kRefusedWrites[] = {
    {"DiskFull", ENOSPC, files::FileProblem::DiskFull},
    {"QuotaUsedUp", EDQUOT, files::FileProblem::DiskFull},
    {"ReadOnlyFileSystem", EROFS, files::FileProblem::ReadOnlyFileSystem},
    {"DeviceError", EIO, files::FileProblem::WriteFailed},
    {"FileTooLarge", EFBIG, files::FileProblem::WriteFailed},
};

}  // namespace torvex::test
