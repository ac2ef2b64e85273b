#pragma once

#include "engine/Calculate.h"
#include "res/Resources.h"

namespace torvex::res {

// The verdict messages of `resources` (string table ids 135, 136, 137, 138 and 145), for the
// Calculate command of that language.
VerdictMessages VerdictMessagesOf(const ResourceSet& resources);

}  // namespace torvex::res
