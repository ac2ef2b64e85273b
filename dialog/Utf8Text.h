#pragma once

#include <QString>
#include <string_view>

namespace torvex {

// A QString of the UTF-8 texts that resources hold.
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace torvex
