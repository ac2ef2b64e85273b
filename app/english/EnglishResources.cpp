/*
 * Hands out the English resource set, and the layout value it was compiled with, through two
 * unmangled symbols.
 */
#include "app/english/EnglishTables.h"
#include "res/EnglishLibraryEntry.h"

extern "C" __attribute__((visibility("default"))) const torvex::res::ResourceSet*
TorvexEnglishResources() {
    using namespace torvex::res;
    static const ResourceSet set{Language::English, &EnglishString, &kEnglishMainDialog,
                                 &kEnglishAboutDialog, kEnglishMenu};
    // Points at static data of this library, so the pointer must not be used after the library is
    // unloaded.
    return &set;
}

extern "C" __attribute__((visibility("default"))) std::size_t TorvexEnglishResourcesLayout() {
    return torvex::res::kResourceLayout;
}
