#pragma once

#include <QString>

#include "res/Resources.h"

// Loads the English resource library from `folder` (the program's own folder; never the
// current directory or the library search path). The library stays loaded for the whole run.
// Returns nullptr when the library or its entry point is missing or its set is incomplete.
namespace torvex {

const res::ResourceSet* LoadEnglishResources(const QString& folder);

}  // namespace torvex
