#include "explore/ResourceText.h"

namespace torvex {

QString ResourceText(const res::ResourceSet& resources, int id) {
    const std::string_view text = resources.string(id);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace torvex
