#pragma once

#include <optional>

#include "engine/SizingCase.h"
#include "units/Mechanism.h"

namespace torvex {

// How many items the list of case field `field` holds once the earlier fields of the case are
// in the form, as the form's selection handlers fill the lists; empty for fields that are not
// selections and for the list whose items the form keeps from an earlier mechanism (the mass
// mode under the rotary table or without a mechanism).
std::optional<int> SelectionListSize(int field, const SizingCase& form,
                                     std::optional<Mechanism> currentMechanism);

}  // namespace torvex
