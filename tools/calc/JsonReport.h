#pragma once

#include <string>
#include <string_view>

#include "tools/calc/CaseReport.h"

namespace torvex::calc {

// A JSON string literal of UTF-8 text: quotes, backslashes and control characters escaped,
// malformed UTF-8 replaced by U+FFFD so the output stays valid JSON.
std::string JsonString(std::string_view text);

// A JSON value of a number: the shortest text that reads back as the same double, or the strings
// "inf", "-inf", "nan" for values JSON numbers cannot hold.
std::string JsonNumber(double value);

// One line: the report as a JSON object, without the line break.
std::string JsonReport(const CaseReport& report);

}  // namespace torvex::calc
