/*
 * Converts text between UTF-8, UTF-16 and Latin-1 one code point at a time. The public functions
 * loop over their input, decode one character and hand it to AppendUtf8 or AppendUtf16. Malformed
 * input never stops a conversion: it turns into U+FFFD and decoding resumes at the next byte or
 * unit.
 */
#include "casefile/Utf.h"

#include <cstdint>

namespace torvex {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Writes one to four bytes by the size of `c`, six bits to each continuation byte: U+00B0 gives
// 0xC2 0xB0. It checks nothing, so callers must replace surrogates before passing them in.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        // The 20 bits left after the subtraction are split into two halves of ten: U+1F600 leaves
        // 0xF600, which gives 0xD83D and 0xDE00.
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 | (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 | (c & 0x3FF)));
    }
}

// Decodes one UTF-8 sequence at `pos` and moves past it; a malformed sequence (bad lead or
// continuation byte, overlong form, surrogate, beyond U+10FFFF) gives U+FFFD and skips one byte.
char32_t NextUtf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t c = 0;
    // The smallest code point that needs this length; anything lower is an overlong form. The
    // bytes 0xC0 0x80 decode to 0, below 0x80, and are rejected.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return kReplacement;
    }
    // Must come before the loop, which reads up to pos + length - 1. A sequence cut off by the end
    // of the text gives one U+FFFD for each of its bytes, because the leftover continuation bytes
    // then fail as lead bytes.
    if (pos + length > text.size()) {
        ++pos;
        return kReplacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so a valid character that begins at the offending
            // byte is still decoded.
            ++pos;
            return kReplacement;
        }
        c = (c << 6) | (next & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += length;
    return c;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    // NextUtf8 advances `pos` by at least one byte on every path, so the loop ends.
    for (std::size_t pos = 0; pos < text.size();) {
        AppendUtf16(out, NextUtf8(text, pos));
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char16_t unit = text[pos];
        if (unit >= 0xD800 && unit <= 0xDBFF && pos + 1 < text.size() && text[pos + 1] >= 0xDC00 &&
            text[pos + 1] <= 0xDFFF) {
            const char32_t high = unit - 0xD800;
            const char32_t low = text[pos + 1] - 0xDC00;
            // Reverses the split in AppendUtf16: 0xD83D and 0xDE00 leave 0x3D and 0x200, which
            // make 0x1F600. The extra step after it passes the low half.
            AppendUtf8(out, 0x10000 + (high << 10) + low);
            ++pos;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::string Latin1ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char byte : text) {
        // Without the cast, a byte from 0x80 up would be negative where char is signed and would
        // widen to a huge code point.
        AppendUtf8(out, static_cast<unsigned char>(byte));
    }
    return out;
}

}  // namespace torvex
