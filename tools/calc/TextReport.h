#pragma once

#include <string>

#include "res/Resources.h"
#include "tools/calc/CaseReport.h"

namespace torvex::calc {

// The report as a readable table: the results by group with their labels and units as the
// dialog shows them (rows the dialog hides for the mechanism are left out), then the verdict;
// the texts come from the string table of `resources`.
std::string TextReport(const CaseReport& report, const res::ResourceSet& resources);

}  // namespace torvex::calc
