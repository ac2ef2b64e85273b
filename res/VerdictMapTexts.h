#pragma once

#include <string>

#include "analysis/MapRangeRule.h"
#include "analysis/VerdictMap.h"
#include "analysis/VerdictMapPicture.h"
#include "engine/CalculationInputs.h"
#include "res/Resources.h"

namespace torvex::res {

// The title of map input `field` in the language of `resources`: the input as the form names it
// for the case, with its unit in brackets when it has one.
std::string MapAxisTitle(const ResourceSet& resources, const CalculationInputs& inputs, int field);

// The picture of `map`, computed for `request`, with the texts of `resources`' language.
VerdictMapPicture VerdictMapPictureOf(const ResourceSet& resources, const MapRequest& request,
                                      VerdictMap map);

// Why the range of map input `field` is refused, the same words in the window and torvex-calc.
std::string MapRangeProblemText(const ResourceSet& resources, const CalculationInputs& inputs,
                                int field, const MapRangeProblem& problem);

// The tooltip of cell (column, row) of `map`, computed for `request`: each input's value with
// its unit on a line, then the cell's verdict.
std::string MapCellTip(const ResourceSet& resources, const MapRequest& request,
                       const VerdictMap& map, std::size_t column, std::size_t row);

}  // namespace torvex::res
