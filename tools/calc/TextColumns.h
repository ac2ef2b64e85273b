#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torvex::calc {

// Columns a terminal gives a UTF-8 text: two for East Asian wide characters, one otherwise.
std::size_t DisplayWidth(std::string_view text);

// The text followed by spaces up to `width` columns.
std::string Padded(std::string_view text, std::size_t width);

// Spaces up to `width` columns followed by the text.
std::string RightAligned(std::string_view text, std::size_t width);

}  // namespace torvex::calc
