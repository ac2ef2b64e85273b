#pragma once

#include <QDialog>
#include <memory>

#include "res/Resources.h"

namespace torvex::bench {

// The main dialog's template built with plain Qt widgets: every control at its template place
// with its template text, list items, visibility and state, in the template's font, under the
// same menu bar; no text fitting, pictures, handlers or graphs. What Qt itself costs for the
// window, the second yardstick of the start-up measurements.
std::unique_ptr<QDialog> MakePlainDialog(const res::ResourceSet& resources);

}  // namespace torvex::bench
