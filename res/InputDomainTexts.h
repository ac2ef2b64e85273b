#pragma once

#include <array>
#include <cstddef>

#include "engine/CaseInputs.h"
#include "res/MessageIds.h"

namespace torvex::res {

// The string that asks for a value of `domain` ("Enter a number of 0 or more."); 0 for any number,
// which every number is.
constexpr int DomainRequestString(InputDomain domain) {
    constexpr std::array<int, 5> kByDomain{0, IDS_INPUT_AT_LEAST_ZERO, IDS_INPUT_ABOVE_ZERO,
                                           IDS_INPUT_PERCENTAGE, IDS_INPUT_POSITIVE_WHOLE};
    return kByDomain.at(static_cast<std::size_t>(domain));
}

}  // namespace torvex::res
