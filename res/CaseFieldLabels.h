#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/SizingCase.h"
#include "res/Resources.h"
#include "units/Mechanism.h"

namespace torvex::res {

// The label under which the user knows case-file field `field` (0-49), in the language of
// `resources`, taken from its dialog template or string table; "" for a number outside 0-49.
std::string_view CaseFieldLabel(const ResourceSet& resources, int field);

// The caption of input `field` as the form shows it for `form` with `mechanism`'s layout: the
// captions that follow a choice (a ratio or a pulley diameter, a belt's weight or a screw's
// pitch, a friction force or coefficient, an acceleration or its time ...) as chosen, else
// CaseFieldLabel.
std::string_view CaseInputLabel(const ResourceSet& resources, const SizingCase& form,
                                std::optional<Mechanism> mechanism, int field);

// The same for the meaning in column `column` of the input's meanings, with item `item` of its
// caption list chosen.
std::string_view CaseInputCaption(const ResourceSet& resources, int field, std::size_t column,
                                  int item);

// The caption of input `field` told apart from the inputs of the same caption in another place
// of the form: a reducer's inputs carry the reducer's name and the shaft they belong to
// ("減速機 1 減速比 (出力軸)"), and its masses the chosen mass mode for a name; any other input
// is CaseInputLabel.
std::string DistinctInputLabel(const ResourceSet& resources, const SizingCase& form,
                               std::optional<Mechanism> mechanism, int field);

}  // namespace torvex::res
