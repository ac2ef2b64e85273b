#pragma once

#include "engine/Calculate.h"
#include "tools/calc/CalcOptions.h"

namespace torvex::calc {

// The verdict messages in the chosen language: Japanese from the program's string table,
// English from the tool's own table below until the English resource set is available here.
VerdictMessages VerdictMessagesFor(OutputLanguage language);

// The English verdict messages (string ids 135-138 and 145).
const VerdictMessages& EnglishVerdictMessages();

}  // namespace torvex::calc
