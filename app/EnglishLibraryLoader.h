#pragma once

#include <QString>
#include <string>

#include "base/Expected.h"
#include "res/EnglishLibrary.h"

namespace torvex {

// The English resource library loaded from `folder` (the program's own folder; never the current
// directory or the library search path), or why it cannot serve. The resource set lives inside
// the library: whoever uses the set keeps the library alive longer.
Expected<res::EnglishLibrary, std::string> LoadEnglishLibrary(const QString& folder);

}  // namespace torvex
