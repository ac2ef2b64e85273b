#pragma once

#include <array>
#include <string_view>

#include "res/ResourceIds.h"
#include "units/Mechanism.h"

namespace torvex {

// The results whose caption follows the mechanism family, as the form's labels and torvex-calc's
// report show them: the load's share of the inertia and the pulleys' or screw's share.
struct ResultCaption {
    std::string_view result;                          // the control that shows the result
    std::string_view label;                           // the label before it
    std::array<int, kMechanismFamilyCount> byFamily;  // strings; 0: the label stays as it is
};

inline constexpr std::array<ResultCaption, 2> kResultCaptions{{
    {"IDC_R_TABLE_INERTIA",
     "IDC_R_TABLE_INERTIA_LABEL",
     {res::IDS_TABLE_PART, res::IDS_TABLE_PART, res::IDS_LOAD_PART}},
    {"IDC_R_PULLEY_SCREW_INERTIA",
     "IDC_R_SCREW_PART_LABEL",
     {res::IDS_PULLEY_PART, res::IDS_SCREW_PART, 0}},
}};

// The captions of `result` per family. Evaluated while compiling: a result that is not among
// kResultCaptions stops the build.
consteval std::array<int, kMechanismFamilyCount> ResultCaptionsOf(std::string_view result) {
    for (const ResultCaption& caption : kResultCaptions) {
        if (caption.result == result) {
            return caption.byFamily;
        }
    }
    throw "no caption of this result follows the family";
}

}  // namespace torvex
