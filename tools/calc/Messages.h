#pragma once

#include <optional>
#include <string>

#include "engine/Calculate.h"
#include "res/EnglishLibrary.h"
#include "res/Resources.h"

namespace torvex::calc {

struct LanguageMessages {
    std::optional<res::EnglishLibrary> english;   // keeps the English resources loaded
    const res::ResourceSet* resources = nullptr;  // where the report's texts come from
    VerdictMessages verdict;
    std::string timeAxisTitle;  // title of the graphs' time axes (string 144)
    std::string warning;        // set when the chosen language is not available
};

// The texts in the chosen language: Japanese from the program's own resources, English from the
// English resource library (libEngLishRes.so in the tool's own folder or the program's private
// folder, never the current one). Without that library the texts stay Japanese and the warning
// says why.
LanguageMessages VerdictMessagesFor(res::Language language);

}  // namespace torvex::calc
