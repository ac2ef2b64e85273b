#pragma once

#include <string>
#include <string_view>

namespace torvex {

// UTF-8 to UTF-16; a malformed sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
// An 8-bit text read from a case file, each byte taken as the character of the same number
// (ISO 8859-1), as UTF-8.
std::string Latin1ToUtf8(std::string_view text);

}  // namespace torvex
