#pragma once

#include <string>

#include "engine/Calculate.h"
#include "tools/calc/CalcOptions.h"

namespace torvex::calc {

struct LanguageMessages {
    VerdictMessages verdict;
    std::string timeAxisTitle;  // title of the graphs' time axes (string 144)
    std::string warning;        // set when the chosen language is not available
};

// The verdict messages in the chosen language: Japanese from the program's own string table,
// English from the English resource library (libEngLishRes.so in the tool's own folder or the
// program's private folder, never the current one). Without that library the messages stay
// Japanese and the warning says why.
LanguageMessages VerdictMessagesFor(OutputLanguage language);

}  // namespace torvex::calc
