#pragma once

#include <string>
#include <string_view>

namespace torvex {

// Reads the leading number of a text the way the C library's strtod does in the "C" locale:
// leading blanks, sign, digits with "." as the decimal point, exponent, also "inf", "nan" and
// hexadecimal forms; 0 when the text starts with no number. Independent of the process locale.
double ReadNumber(std::string_view text);

// The ASCII form of a number character typed through a Japanese input method: full-width digits,
// plus, minus, decimal point and exponent mark, the minus sign U+2212, and the ideographic full
// stop U+3002, which the "." key gives in kana mode. Every other character is returned as it is.
char32_t AsciiNumberCharacter(char32_t character);

// The texts of the printf formats the program shows, rendered as the C library does in the
// "C" locale (non-finite values as "inf", "-inf", "nan", "-nan"), independent of the process
// locale. The full text is returned however long it is.
std::string FormatResult(double value);  // "%0.3f"
// The number FormatResult(value) reads back as: ReadNumber(FormatResult(value)), without the
// text in the usual case.
double AsShown(double value);
std::string FormatFixedPadded(double value);  // "%10.3f"
// A figure of the analysis windows: "%0.3f" from 1 up, four significant digits below 1
// ("0.0003080"), so a small figure never reads 0; "0.000" for 0.
std::string FormatFigure(double value);
std::string FormatInt(int value);        // "%d"
std::string FormatIntPadded(int value);  // "%10d"

}  // namespace torvex
