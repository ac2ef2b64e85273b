#pragma once

#include <string>

#include "analysis/VerdictMap.h"
#include "res/Resources.h"

namespace torvex {

// Everything a picture of a verdict map shows: the cells, the axes' scales, and its texts
// (UTF-8) in the interface language. The current case is marked at its cell when the map has
// one on both axes.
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

// An axis title: the input's label with its unit in brackets, when it has one.
std::string AxisTitle(std::string_view label, std::string_view unit);

// The picture of `map`, computed for `request`, with the texts of `resources`' language: the
// inputs named as the form names them for the case.
VerdictMapPicture VerdictMapPictureOf(const res::ResourceSet& resources, const MapRequest& request,
                                      VerdictMap map);

}  // namespace torvex
