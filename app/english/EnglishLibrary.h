#pragma once

#include "res/Resources.h"

// The one entry point of the English resource library (libEngLishRes.so). The program looks it
// up by this name after loading the library from its own folder.
namespace torvex::res {

inline constexpr char kEnglishResourcesSymbol[] = "TorvexEnglishResources";
using EnglishResourcesFunction = const ResourceSet* (*)();

}  // namespace torvex::res

extern "C" const torvex::res::ResourceSet* TorvexEnglishResources();
