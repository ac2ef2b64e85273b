#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

#include "base/Expected.h"
#include "files/FileFailure.h"

namespace torvex::files {

// Writes all of `bytes` to the open file `fd` (standard output, a copy being written): a write
// that takes only a part is continued and one interrupted by a signal repeated, and each is
// checked. A failure names `name` and says why, so nothing is lost without a word.
Expected<void, FileFailure> WriteAll(int fd, std::string_view bytes,
                                     const std::filesystem::path& name);

}  // namespace torvex::files

// The seam through which tests refuse writes (a full disk, a read-only file system) without
// needing one.
namespace torvex::files::testing {

using WriteFunction = std::function<ssize_t(int fd, const void* bytes, std::size_t count)>;

// Every write of this layer goes to `write` instead of the system while this lives.
class ScopedWriteFunction {
  public:
    explicit ScopedWriteFunction(WriteFunction write);
    ~ScopedWriteFunction();
    ScopedWriteFunction(const ScopedWriteFunction&) = delete;
    ScopedWriteFunction& operator=(const ScopedWriteFunction&) = delete;

  private:
    WriteFunction m_previous;
};

}  // namespace torvex::files::testing
