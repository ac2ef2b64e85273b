#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace torvex {

// What the results area shows: nothing calculated yet, the results of the inputs shown, or the
// results of a Calculate whose inputs have changed since.
enum class ResultsFreshness { None, Current, OutOfDate };

// The inputs that only choose what the graphs' value axes show: changing them leaves the
// results current.
inline constexpr std::array<std::string_view, 2> kDisplayOnlyInputs{"IDC_SPEED_GRAPH_UNIT",
                                                                    "IDC_TORQUE_GRAPH_UNIT"};

constexpr bool IsDisplayOnly(std::string_view control) {
    return std::ranges::find(kDisplayOnlyInputs, control) != kDisplayOnlyInputs.end();
}

}  // namespace torvex
