// An English resource library of this build whose string table lacks one message: the loader
// must refuse it rather than show an empty message later.
#include <cstddef>

#include "res/EnglishLibraryEntry.h"
#include "res/MessageIds.h"
#include "res/ResourceIds.h"

namespace {

using namespace torvex::res;

std::string_view AllButOneMessage(int id) {
    return id == IDS_CASE_EMPTY ? std::string_view{} : std::string_view{"text"};
}

const DialogTemplate kMainDialog{IDD_TORVEX_DIALOG, "TorvexTool", 583, 455, "IPAPGothic", 9, {}};
const DialogTemplate kAboutDialog{IDD_ABOUTBOX, "About", 200, 100, "IPAPGothic", 9, {}};
const MenuEntry kMenu[] = {{0, 0, "&File"}};

}  // namespace

extern "C" __attribute__((visibility("default"))) const ResourceSet* TorvexEnglishResources() {
    static const ResourceSet set{Language::English, &AllButOneMessage, &kMainDialog, &kAboutDialog,
                                 kMenu};
    return &set;
}

extern "C" __attribute__((visibility("default"))) std::size_t TorvexEnglishResourcesLayout() {
    return kResourceLayout;
}
