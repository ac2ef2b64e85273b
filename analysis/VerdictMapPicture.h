#pragma once

#include <string>

#include "analysis/VerdictMap.h"

namespace torvex {

// Everything a picture of a verdict map shows: the cells, the axes' scales, and its texts
// (UTF-8) in the interface language, which res/ makes. The current case is marked at its cell
// when the map has one on both axes.
struct VerdictMapPicture {
    VerdictMap map;
    AxisScale xScale = AxisScale::Linear;
    AxisScale yScale = AxisScale::Linear;
    std::string title;
    std::string xTitle;  // the input and its unit
    std::string yTitle;
    std::string usable;  // the legend's three verdicts and the current case's mark
    std::string caution;
    std::string unusable;
    std::string current;
};

}  // namespace torvex
