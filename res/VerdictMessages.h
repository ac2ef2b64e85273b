#pragma once

#include "engine/Calculate.h"
#include "res/Resources.h"

namespace torvex::res {

// The verdict messages of `resources` (string table ids 135-138, 145, 246 and 247) and the
// inputs' labels, for the Calculate command of that language. The labels are read from
// `resources` when asked for, so they must stay loaded while the messages are used.
VerdictMessages VerdictMessagesOf(const ResourceSet& resources);

}  // namespace torvex::res
