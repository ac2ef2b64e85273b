#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace torvex::test {

// A text for a test parameter's printed name: quoted, printable ASCII kept, every other byte
// written as \xNN, so names stay on one line and read the same in every build.
inline std::string QuotedText(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            quoted += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            quoted += escaped;
        }
    }
    return quoted + '"';
}

}  // namespace torvex::test
