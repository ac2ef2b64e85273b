#pragma once

#include <string_view>

#include "res/Resources.h"

namespace torvex::res {

// The label under which the user knows case-file field `field` (0-49), in the language of
// `resources`, taken from its dialog template or string table; "" for a number outside 0-49.
std::string_view CaseFieldLabel(const ResourceSet& resources, int field);

}  // namespace torvex::res
