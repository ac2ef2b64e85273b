#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "base/Expected.h"
#include "casefile/CaseFileLayout.h"
#include "files/FileFailure.h"

// Case file access with the standard library only: reading for the headless tools, and the one
// saving of a case, for the window and the tools alike.
namespace torvex {

// Reads at most the first 1000 bytes of a case file (fewer when the file is shorter). A missing
// file is an error and is not created; only a regular file is opened.
Expected<std::vector<unsigned char>, files::FileFailure> ReadCaseFileBytes(
    const std::filesystem::path& path);

// Whether `start`, the first bytes of a file, holds a case as File > Open takes one: the reader
// finds at least one field, and every field it finds can be applied.
bool HoldsACase(std::span<const unsigned char> start);

// Saves `image` as the case file at `path`, replacing the file in one step (files::ReplaceFile):
// a failure on the way leaves the previous file as it was. An existing case file keeps whatever
// it holds beyond its first 1000 bytes, copied in chunks whatever its size; an existing file that
// is not empty and holds no case (HoldsACase) is refused as OtherContent and not touched.
Expected<void, files::FileFailure> SaveCaseFile(const std::filesystem::path& path,
                                                const CaseFileImage& image);

}  // namespace torvex
