#pragma once

#include <filesystem>
#include <vector>

#include "base/Expected.h"
#include "casefile/CaseFileError.h"
#include "casefile/CaseFileLayout.h"

// Case file access for the headless tools (torvex-calc, the example generator), with the standard
// library only. The window reads and saves through form/CaseFileStorage instead, whose Save
// replaces the file in one step; the writer here works in place, which suits the tools that
// write fresh files.
namespace torvex {

// Reads at most the first 1000 bytes of a case file (fewer when the file is shorter). A missing
// file is an error and is not created.
Expected<std::vector<unsigned char>, CaseFileError> ReadCaseFileBytes(
    const std::filesystem::path& path);

// Writes the image over the first 1000 bytes of the file, creating it when it does not exist and
// never truncating it: bytes beyond 1000 of an existing longer file stay.
Expected<void, CaseFileError> WriteCaseFileImage(const std::filesystem::path& path,
                                                 const CaseFileImage& image);

}  // namespace torvex
