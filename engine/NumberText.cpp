#include "engine/NumberText.h"

#include <locale.h>
#include <clocale>
#include <cstdlib>

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace torvex {
namespace {

constexpr std::size_t kFieldWidth = 10;

// The "C" locale, made once for the life of the process.
locale_t ClassicLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

// Runs of characters that an input method types for the characters of a number, each with the
// ASCII form of its first character; the rest of a run follow in order.
struct NumberCharacterRun {
    char32_t first;
    char32_t last;
    char ascii;
};

constexpr NumberCharacterRun kTypedNumberCharacters[] = {
    {U'\uFF10', U'\uFF19', '0'},  // full-width digits
    {U'\uFF0B', U'\uFF0B', '+'},  // full-width plus
    {U'\uFF0D', U'\uFF0D', '-'},  // full-width hyphen-minus
    {U'\u2212', U'\u2212', '-'},  // minus sign
    {U'\uFF0E', U'\uFF0E', '.'},  // full-width full stop
    {U'\u3002', U'\u3002', '.'},  // ideographic full stop
    {U'\uFF45', U'\uFF45', 'e'},  // full-width small e
    {U'\uFF25', U'\uFF25', 'E'},  // full-width capital E
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

double ReadWithCLibrary(std::string_view text) {
    // strtod needs a terminated text; short texts stay in the string's own buffer.
    const std::string terminated(text);
    const locale_t classic = ClassicLocale();
    // glibc always provides the "C" locale; the plain call only guards against a null handle.
    return classic != locale_t{} ? strtod_l(terminated.c_str(), nullptr, classic)
                                 : std::strtod(terminated.c_str(), nullptr);
}

// Right-aligns `text` in a field of kFieldWidth characters, as printf's width does.
// `value` in fixed notation with `decimals` decimals, as "%.*f" gives it in the "C" locale.
std::string FormatFixed(double value, int decimals) {
    // Large enough for the longest fixed-point double: 309 digits, sign, point and the decimals
    // of the smallest normal double's four significant digits.
    std::array<char, 660> buffer;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed, decimals)
                         .ptr;
    return std::string(buffer.data(), end);
}

std::string Padded(std::string text) {
    if (text.size() < kFieldWidth) {
        text.insert(0, kFieldWidth - text.size(), ' ');
    }
    return text;
}

}  // namespace

double ReadNumber(std::string_view text) {
    // Plain decimal texts, the usual case, are read in place; anything else (blanks, "+",
    // inf, nan, hexadecimal, out of range) goes through the C library.
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (!digits.empty() && (IsDigit(digits.front()) || digits.front() == '.')) {
        double value = 0;
        const char* const last = text.data() + text.size();
        const auto [end, error] = std::from_chars(text.data(), last, value);
        const bool hexadecimal = end != last && (*end == 'x' || *end == 'X');
        if (error == std::errc{} && !hexadecimal) {
            return value;
        }
    }
    return ReadWithCLibrary(text);
}

char32_t AsciiNumberCharacter(char32_t character) {
    for (const NumberCharacterRun& run : kTypedNumberCharacters) {
        if (character >= run.first && character <= run.last) {
            return static_cast<char32_t>(run.ascii) + (character - run.first);
        }
    }
    return character;
}

std::string FormatResult(double value) {
    return FormatFixed(value, 3);
}

std::string FormatFigure(double value) {
    constexpr int kSignificantDigits = 4;
    const double size = std::abs(value);
    if (!(size < 1) || size == 0) {
        return FormatResult(value);
    }
    // The decimals that give four significant digits; a value that rounds up to the next power
    // of ten ("0.099996" to "0.1000", "0.99996" to "1.000") gives one decimal fewer.
    const int leadingZeros = -static_cast<int>(std::floor(std::log10(size))) - 1;
    const int decimals = leadingZeros + kSignificantDigits;
    const std::string text = FormatFixed(value, decimals);
    const bool roundedUp = std::abs(ReadNumber(text)) >= std::pow(10.0, -leadingZeros);
    return roundedUp ? FormatFixed(value, decimals - 1) : text;
}

double AsShown(double value) {
    // Within this magnitude the thousandths are whole numbers a double holds exactly, so the
    // text's digits n read back as n / 1000, which the division rounds as the reading does.
    constexpr double kExactThousandths = 1e12;
    if (std::abs(value) < kExactThousandths) {
        const double thousandths = std::nearbyint(value * 1000);
        // The candidate is the text's digits when the exact remainder is clearly below one
        // half; a remainder near one half (a tie or a rounded product) takes the text's road.
        const double remainder = std::fma(value, 1000, -thousandths);
        constexpr double kClearlyBelowHalf = 0.4999;
        if (std::abs(remainder) < kClearlyBelowHalf) {
            return std::copysign(thousandths / 1000, value);
        }
    }
    return ReadNumber(FormatResult(value));
}

std::string FormatFixedPadded(double value) {
    return Padded(FormatResult(value));
}

std::string FormatInt(int value) {
    std::array<char, 16> buffer;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

std::string FormatIntPadded(int value) {
    return Padded(FormatInt(value));
}

}  // namespace torvex
