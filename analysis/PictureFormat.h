#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace torvex {

// The formats a chart or map picture is written in.
enum class PictureFormat { Png, Svg };

// The format a file name asks for: SVG for a name ending in ".svg" (any case), PNG for any other.
inline PictureFormat PictureFormatOfName(std::string_view name) {
    constexpr std::string_view kSvg = ".svg";
    const bool svg =
        name.size() >= kSvg.size() &&
        std::equal(kSvg.begin(), kSvg.end(), name.end() - kSvg.size(),
                   [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    return svg ? PictureFormat::Svg : PictureFormat::Png;
}

}  // namespace torvex
