#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "base/Expected.h"
#include "files/FileFailure.h"

// What the reader and the writer of this layer share: what the system's error numbers mean at
// each step, and the look at a path before anything is opened.
namespace torvex::files::detail {

// The step of a file operation at which the system refused; it decides what an error means
// (no permission to look up a name blames a folder, to open a file the file).
enum class FileStep { LookUp, OpenForReading, Read, CheckWritable, CreateCopy, Write, Replace };

FileFailure FailureOf(FileStep step, const std::filesystem::path& path, int error);

// The status of the regular file at `path` (links followed, as opening follows them); nothing
// when no file of that name exists in an existing folder; or why the path cannot name a regular
// file (a folder, a device, a pipe, a socket, a missing folder, ...). Only the name is looked
// at: nothing is opened, so a pipe or a device is refused without waiting on it or touching it.
Expected<std::optional<struct stat>, FileFailure> LookUpRegularFile(
    const std::filesystem::path& path);

// Why a file of this kind is no regular file; nothing for a regular file.
std::optional<FileProblem> ProblemOfKind(mode_t mode);

}  // namespace torvex::files::detail
