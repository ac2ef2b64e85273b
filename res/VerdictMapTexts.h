#pragma once

#include <string>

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

}  // namespace torvex::res
