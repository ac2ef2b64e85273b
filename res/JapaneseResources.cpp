/*
 * Joins the separately defined Japanese tables into one set, built on the first call and shared by
 * later ones.
 */
#include "res/JapaneseTables.h"
#include "res/Resources.h"

namespace torvex::res {

const ResourceSet& JapaneseResources() {
    static const ResourceSet set{Language::Japanese, &JapaneseString, &kJapaneseMainDialog,
                                 &kJapaneseAboutDialog, kJapaneseMenu};
    return set;
}

}  // namespace torvex::res
