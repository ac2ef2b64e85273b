#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Expected.h"
#include "casefile/CaseFileError.h"
#include "casefile/CaseFileLayout.h"

namespace torvex {

// Builds the 1000-byte image of fifty field texts. Refuses, naming the field, a field longer
// than 19 UTF-16 units, a text that with its CRs exceeds 499 units, and a character the reader
// would take for a field end or skip (a unit whose low byte is 0x0D or 0x00). Nothing is cut.
Expected<CaseFileImage, CaseFileError> EncodeCaseFile(const CaseTexts& texts);

// Reads the fields of a case file as the program's reader does: it looks at the low byte of
// each UTF-16 unit; CR ends a field, a zero byte is skipped by itself, any other byte is one
// 8-bit character of the field and the scan moves past its unit. Only the first 1000 bytes are
// looked at; bytes missing from a shorter file read as zero. Returns the fields ended by a CR,
// at most fifty (later ones are ignored); a file may hold fewer. Refuses a field of the first
// fifty longer than 19 characters, naming it.
Expected<std::vector<std::string>, CaseFileError> DecodeCaseFile(
    std::span<const unsigned char> bytes);

// The number a selection or integer field stands for: starting from 0, each character c makes
// index = 10 * index + (c - '0'), in 32-bit arithmetic. Digits give their decimal value; "-1"
// gives a negative number, which selects nothing.
int CaseFieldIndex(std::string_view text);

}  // namespace torvex
