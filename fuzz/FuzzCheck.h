#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace torvex::fuzz {

// A property of the code under test that an input broke: says which and stops, so libFuzzer
// keeps the input as a finding.
inline void Require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

// Well-formed UTF-8 without control characters: a JSON line a reader accepts.
inline bool IsCleanJsonLine(const std::string& line) {
    std::size_t i = 0;
    while (i < line.size()) {
        const auto lead = static_cast<unsigned char>(line[i]);
        if (lead < 0x20) {
            return false;
        }
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || i + length > line.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

}  // namespace torvex::fuzz
