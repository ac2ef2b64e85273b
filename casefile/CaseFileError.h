#pragma once

#include <string>

namespace torvex {

// What went wrong with a case file. `field` is the case-file field number (0-49) the problem
// belongs to, or -1 when it concerns the file as a whole.
enum class CaseFileErrorKind {
    FieldTooLong,         // a field text longer than a field may hold
    TextTooLong,          // the fields together longer than the file may hold
    UnstorableCharacter,  // a character the reader would take for a field end or skip
    UnitOutOfRange,       // a stored display unit that names no unit
    CannotOpen,           // missing file, no permission, a directory
    ReadFailed,
    WriteFailed,
};

struct CaseFileError {
    CaseFileErrorKind kind;
    int field;
    std::string message;
};

}  // namespace torvex
