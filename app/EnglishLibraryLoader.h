#pragma once

#include <QString>

#include "res/EnglishLibrary.h"
#include "res/Resources.h"

namespace torvex {

// The English resource library, loaded from `folder` (the program's own folder; never the
// current directory or the library search path). The resource set lives inside the library, so
// this object keeps the library loaded for as long as it lives and unloads it when destroyed:
// whoever uses the set keeps its owner alive longer.
class EnglishResources {
  public:
    explicit EnglishResources(const QString& folder);

    // nullptr when the library or its entry point is missing or its set is incomplete.
    const res::ResourceSet* Set() const { return m_library.Set(); }

  private:
    res::EnglishLibrary m_library;
};

}  // namespace torvex
