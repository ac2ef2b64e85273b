#pragma once

#include <string>

#include "tools/calc/CalcOptions.h"
#include "tools/calc/CaseReport.h"

namespace torvex::calc {

// The report as a readable table: the results by group with their labels and units as the
// dialog shows them (rows the dialog hides for the mechanism are left out), then the verdict.
std::string TextReport(const CaseReport& report, OutputLanguage language);

}  // namespace torvex::calc
