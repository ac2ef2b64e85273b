#pragma once

#include <string>
#include <utility>
#include <variant>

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

// A value or the error that prevented it; errors travel as values, never as exceptions.
template <typename T>
class Expected {
  public:
    Expected(T value) : m_content(std::move(value)) {}
    Expected(CaseFileError error) : m_content(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_content); }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<T>(m_content); }
    T& value() & { return std::get<T>(m_content); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }

    const CaseFileError& error() const { return std::get<CaseFileError>(m_content); }

  private:
    std::variant<T, CaseFileError> m_content;
};

}  // namespace torvex
