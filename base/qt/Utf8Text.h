#pragma once

#include <QString>
#include <string_view>

namespace torvex {

// A QString of a UTF-8 text: the texts of resources, results, readouts and messages.
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace torvex
