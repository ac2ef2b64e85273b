#pragma once

#include <string_view>

namespace torvex {

// The names the form shows for each display unit (unit labels, the Units row, list items).
// A value outside its enumeration gives an empty name.
std::string_view SpeedUnitName(int speedUnit);
std::string_view TorqueUnitName(int torqueUnit);
std::string_view AngleUnitName(int angleUnit);

}  // namespace torvex
