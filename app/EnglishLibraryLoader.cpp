#include "app/EnglishLibraryLoader.h"

#include <QDir>

#include "app/english/EnglishLibrary.h"

namespace torvex {

namespace {

bool IsComplete(const res::ResourceSet* set) {
    return set && set->language == res::Language::English && set->string && set->mainDialog &&
           set->aboutDialog && !set->menu.empty();
}

}  // namespace

EnglishResources::EnglishResources(const QString& folder)
    : m_library(QDir(folder).absoluteFilePath(QStringLiteral("EngLishRes"))) {
    const auto layout =
        reinterpret_cast<res::EnglishLayoutFunction>(m_library.resolve(res::kEnglishLayoutSymbol));
    const auto entry = reinterpret_cast<res::EnglishResourcesFunction>(
        m_library.resolve(res::kEnglishResourcesSymbol));
    const bool sameLayout = layout && layout() == res::kResourceLayout;
    const res::ResourceSet* set = sameLayout && entry ? entry() : nullptr;
    m_set = IsComplete(set) ? set : nullptr;
}

EnglishResources::~EnglishResources() {
    m_library.unload();
}

}  // namespace torvex
