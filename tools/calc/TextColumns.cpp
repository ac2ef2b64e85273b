/*
 * Measures UTF-8 text in terminal columns and pads it with spaces on either side.
 */
#include "tools/calc/TextColumns.h"

namespace torvex::calc {

namespace {

std::string Spaces(std::string_view text, std::size_t width) {
    const std::size_t used = DisplayWidth(text);
    // The comparison keeps the unsigned subtraction from wrapping; text wider than the column is
    // neither cut nor padded.
    return std::string(used < width ? width - used : 0, ' ');
}

}  // namespace

std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Continuation bytes add nothing, so each character counts once, at its lead byte.
        if ((byte & 0xC0) == 0x80) {
            continue;
        }
        width += byte >= 0xE3 ? 2 : 1;  // lead bytes of U+3000 and above
    }
    return width;
}

std::string Padded(std::string_view text, std::size_t width) {
    return std::string(text) + Spaces(text, width);
}

std::string RightAligned(std::string_view text, std::size_t width) {
    return Spaces(text, width) + std::string(text);
}

}  // namespace torvex::calc
