#pragma once

#include <gtest/gtest.h>

#include "res/EnglishLibrary.h"
#include "res/Resources.h"

namespace torvex::test {

// The English resources of this build (TORVEX_ENGLISH_LIBRARY), loaded once for the whole test
// program; the Japanese ones, with a test failure, when the library cannot be used.
inline const res::ResourceSet& BuiltEnglish() {
    static const auto library = res::EnglishLibrary::Load(TORVEX_ENGLISH_LIBRARY);
    if (!library) {
        ADD_FAILURE() << library.error();
        return res::JapaneseResources();
    }
    return library->Set();
}

}  // namespace torvex::test
