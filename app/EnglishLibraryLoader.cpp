#include "app/EnglishLibraryLoader.h"

#include <QDir>
#include <QLibrary>

#include "app/english/EnglishLibrary.h"

namespace torvex {

namespace {

bool IsComplete(const res::ResourceSet* set) {
    return set && set->language == res::Language::English && set->string && set->mainDialog &&
           set->aboutDialog && !set->menu.empty();
}

}  // namespace

const res::ResourceSet* LoadEnglishResources(const QString& folder) {
    // Owned for the whole run: the resource set lives inside the library.
    auto* library = new QLibrary(QDir(folder).absoluteFilePath(QStringLiteral("EngLishRes")));
    const auto layout =
        reinterpret_cast<res::EnglishLayoutFunction>(library->resolve(res::kEnglishLayoutSymbol));
    const auto entry = reinterpret_cast<res::EnglishResourcesFunction>(
        library->resolve(res::kEnglishResourcesSymbol));
    const bool sameLayout = layout && layout() == res::kResourceLayout;
    const res::ResourceSet* set = sameLayout && entry ? entry() : nullptr;
    if (IsComplete(set))
        return set;
    library->unload();
    delete library;
    return nullptr;
}

}  // namespace torvex
