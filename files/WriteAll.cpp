/*
 * Sends bytes to a descriptor until none are left, through one replaceable write function.
 * WriteAll fetches that function from CurrentWrite, and ScopedWriteFunction swaps another in for
 * its lifetime, so both work on the same shared object.
 */
#include "files/WriteAll.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "files/FileLookup.h"

namespace torvex::files {

namespace {

testing::WriteFunction& CurrentWrite() {
    static testing::WriteFunction write = [](int fd, const void* bytes, std::size_t count) {
        return ::write(fd, bytes, count);
    };
    return write;
}

}  // namespace

Expected<void, FileFailure> WriteAll(int fd, std::string_view bytes,
                                     const std::filesystem::path& name) {
    const testing::WriteFunction& write = CurrentWrite();
    while (!bytes.empty()) {
        const ssize_t count = write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            // A write that takes nothing without saying why would repeat for ever.
            const int error = count < 0 ? errno : EIO;
            return Unexpected(detail::FailureOf(detail::FileStep::Write, name, error));
        }
        // If 4 of 10 bytes were taken, the next round offers the remaining 6.
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return {};
}

namespace testing {

ScopedWriteFunction::ScopedWriteFunction(WriteFunction write)
    : m_previous(std::exchange(CurrentWrite(), std::move(write))) {}

ScopedWriteFunction::~ScopedWriteFunction() {
    // Puts back what was there before, so nested replacements must end in reverse order.
    CurrentWrite() = std::move(m_previous);
}

}  // namespace testing

}  // namespace torvex::files
