#pragma once

#include <string>

namespace torvex {

// What is wrong with a case or with the content of a case file (files/FileFailure.h says why a
// file could not be read or written). `field` is the case-file field number (0-49) the problem
// belongs to, or -1 when it concerns the file as a whole.
enum class CaseFileErrorKind {
    FieldTooLong,         // a field text longer than a field may hold
    TextTooLong,          // the fields together longer than the file may hold
    UnstorableCharacter,  // a character the reader would take for a field end or skip
    UnitOutOfRange,       // a stored display unit that names no unit
};

struct CaseFileError {
    CaseFileErrorKind kind;
    int field;
    std::string message;
};

}  // namespace torvex
