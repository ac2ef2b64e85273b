#pragma once

#include <cstddef>

#include "res/Resources.h"

// The entry points of the English resource library (libEngLishRes.so). The program looks them
// up by these names after loading the library from its own folder.
namespace torvex::res {

inline constexpr char kEnglishResourcesSymbol[] = "TorvexEnglishResources";
using EnglishResourcesFunction = const ResourceSet* (*)();

// The sizes of the shared structures the library was built with: a library built against other
// structures is refused instead of being read wrongly.
inline constexpr char kEnglishLayoutSymbol[] = "TorvexEnglishResourcesLayout";
using EnglishLayoutFunction = std::size_t (*)();
inline constexpr std::size_t kResourceLayout =
    sizeof(ResourceSet) * 1'000'000 + sizeof(DialogTemplate) * 1'000 + sizeof(ControlTemplate);

}  // namespace torvex::res

extern "C" const torvex::res::ResourceSet* TorvexEnglishResources();
extern "C" std::size_t TorvexEnglishResourcesLayout();
