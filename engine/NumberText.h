#pragma once

#include <string>
#include <string_view>

namespace torvex {

// Reads the leading number of a text the way the C library's strtod does in the "C" locale:
// leading blanks, sign, digits with "." as the decimal point, exponent, also "inf", "nan" and
// hexadecimal forms; 0 when the text starts with no number. Independent of the process locale.
double ReadNumber(std::string_view text);

// The texts of the printf formats the program shows, rendered as the C library does in the
// "C" locale (non-finite values as "inf", "-inf", "nan", "-nan"), independent of the process
// locale. The full text is returned however long it is.
std::string FormatResult(double value);       // "%0.3f"
std::string FormatFixedPadded(double value);  // "%10.3f"
std::string FormatInt(int value);             // "%d"
std::string FormatIntPadded(int value);       // "%10d"

}  // namespace torvex
