/*
 * Checks the conversion between text and numbers in both directions, and the mapping of typed
 * full-width characters to ASCII. Tables of hand-picked cases pin the edge behaviour, while seeded
 * random runs compare reading with strtod and three-decimal writing with snprintf. Those
 * references follow the process's numeric locale, so the random tests need the "C" locale in
 * force. The one test that switches to a decimal comma does it through a scoped object that
 * restores "C" when it ends.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/NumberText.h"
#include "tests/ParamText.h"

namespace torvex {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ReadCase {
    const char* text;
    double expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << test::QuotedText(c.text);
}

class ReadNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsTheLeadingNumberLikeStrtod) {
    const ReadCase& c = GetParam();
    const double value = ReadNumber(c.text);
    // NaN compares unequal even to itself, so it needs its own branch; the sign of a NaN is left
    // unchecked.
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(value)) << value;
    } else {
        EXPECT_EQ(value, c.expected);
        // -0.0 == 0.0 holds, so only the sign bit tells the reading of "-0" from that of "0".
        EXPECT_EQ(std::signbit(value), std::signbit(c.expected));
    }
}

// An incomplete tail is dropped rather than spoiling the number: "1e" and "2e+" keep their
// mantissa, and "0x" reads as the plain 0 before the x. Text with no leading number gives 0, and
// that includes one starting with the ideographic space U+3000, which is not skipped as white
// space. Overflow gives infinity, "1e-400" underflows to 0, and the subnormal 4e-320 must survive.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberTest,
    testing::Values(ReadCase{"0012", 12}, ReadCase{"1e3", 1000}, ReadCase{"12abc", 12},
                    ReadCase{"abc", 0}, ReadCase{"", 0}, ReadCase{"\uFF11\uFF12", 0},
                    ReadCase{" 5", 5}, ReadCase{"\t\n 7", 7}, ReadCase{"-0", -0.0},
                    ReadCase{"+3.5", 3.5}, ReadCase{".5", 0.5}, ReadCase{"5.", 5},
                    ReadCase{"1,5", 1}, ReadCase{"1.2.3", 1.2}, ReadCase{"1e", 1},
                    ReadCase{"2e+", 2}, ReadCase{"\u30005", 0}, ReadCase{"0x1A", 26},
                    ReadCase{"0x", 0}, ReadCase{"inf", kInf}, ReadCase{"-Infinity", -kInf},
                    ReadCase{"nan", kNaN}, ReadCase{"1e400", kInf}, ReadCase{"1e-400", 0},
                    ReadCase{"-0x1A", -26}, ReadCase{"-.5", -0.5}, ReadCase{"-", 0},
                    ReadCase{".", 0}, ReadCase{"4e-320", 4e-320}, ReadCase{"0.1", 0.1},
                    ReadCase{"10.000000000000002", 10.000000000000002}));

struct TypedCharacterCase {
    char32_t typed;
    char32_t expected;
};

// This output also becomes the test name through PrintToStringParamName, so it may hold only
// letters, digits and underscores and must differ between the cases of one suite: U+FF10 gives
// "U_FF10".
void PrintTo(const TypedCharacterCase& c, std::ostream* os) {
    char name[32];
    std::snprintf(name, sizeof name, "U_%04X", static_cast<unsigned>(c.typed));
    *os << name;
}

class AsciiNumberCharacterTest : public testing::TestWithParam<TypedCharacterCase> {};

TEST_P(AsciiNumberCharacterTest, GivesTheAsciiFormOfNumberCharactersOnly) {
    EXPECT_EQ(static_cast<std::uint32_t>(AsciiNumberCharacter(GetParam().typed)),
              static_cast<std::uint32_t>(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    NumberCharacters, AsciiNumberCharacterTest,
    testing::Values(TypedCharacterCase{U'\uFF10', U'0'}, TypedCharacterCase{U'\uFF15', U'5'},
                    TypedCharacterCase{U'\uFF19', U'9'}, TypedCharacterCase{U'\uFF0B', U'+'},
                    TypedCharacterCase{U'\uFF0D', U'-'}, TypedCharacterCase{U'\u2212', U'-'},
                    TypedCharacterCase{U'\uFF0E', U'.'}, TypedCharacterCase{U'\u3002', U'.'},
                    TypedCharacterCase{U'\uFF45', U'e'}, TypedCharacterCase{U'\uFF25', U'E'}),
    testing::PrintToStringParamName());

// Neighbours of the mapped characters, ASCII itself and other scripts stay as they are.
INSTANTIATE_TEST_SUITE_P(
    OtherCharacters, AsciiNumberCharacterTest,
    testing::Values(
        TypedCharacterCase{U'5', U'5'}, TypedCharacterCase{U'.', U'.'},
        TypedCharacterCase{U'-', U'-'}, TypedCharacterCase{U'\uFF0C', U'\uFF0C'},
        TypedCharacterCase{U'\uFF0F', U'\uFF0F'}, TypedCharacterCase{U'\uFF1A', U'\uFF1A'},
        TypedCharacterCase{U'\uFF44', U'\uFF44'}, TypedCharacterCase{U'\uFF46', U'\uFF46'},
        TypedCharacterCase{U'\uFF24', U'\uFF24'}, TypedCharacterCase{U'\uFF41', U'\uFF41'},
        TypedCharacterCase{U'\u3000', U'\u3000'}, TypedCharacterCase{U'\u3001', U'\u3001'},
        TypedCharacterCase{U'\u2013', U'\u2013'}, TypedCharacterCase{U'\U0001F600', U'\U0001F600'}),
    testing::PrintToStringParamName());

// A number typed wholly in full-width characters reads, once converted, as its ASCII twin.
TEST(AsciiNumberCharacter, TurnsAFullWidthNumberIntoOneThatReads) {
    const std::u32string typed = U"\uFF0D\uFF11\uFF0E\uFF15\uFF25\uFF0B\uFF12";
    std::string ascii;
    for (const char32_t character : typed) {
        // The narrowing cast keeps the value only because each character of this text maps to
        // ASCII; an unconverted one would be cut to its low byte and fail the comparison below.
        ascii += static_cast<char>(AsciiNumberCharacter(character));
    }
    EXPECT_EQ(ascii, "-1.5E+2");
    EXPECT_EQ(ReadNumber(ascii), -150.0);
}

// Random texts of number-like characters read exactly as the C library reads them.
TEST(ReadNumber, MatchesTheCLibraryOnNumberLikeTexts) {
    // The digits appear four times over, making 40 of the 55 characters, so that many texts
    // contain a real number. The rest can form signs, exponents, hexadecimal prefixes, inner or
    // leading spaces, "inf" and "nan".
    constexpr std::string_view kAlphabet =
        "0123456789012345678901234567890123456789..--+eExXp inaf";
    // The fixed seed repeats the same texts on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<std::size_t> length(0, 12);
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    for (int i = 0; i < 100000; ++i) {
        std::string text;
        // A length of 0 is possible, so the empty text is covered too.
        for (std::size_t n = length(random); n > 0; --n) {
            text += kAlphabet[pick(random)];
        }
        const double expected = std::strtod(text.c_str(), nullptr);
        const double value = ReadNumber(text);
        if (std::isnan(expected)) {
            // ASSERT ends the test at the first mismatch instead of reporting up to 100000 of
            // them; the quotes make leading and trailing spaces visible.
            ASSERT_TRUE(std::isnan(value)) << '"' << text << '"';
        } else {
            ASSERT_EQ(value, expected) << '"' << text << '"';
            ASSERT_EQ(std::signbit(value), std::signbit(expected)) << '"' << text << '"';
        }
    }
}

// A text cut out of a longer buffer is read without what follows it.
TEST(ReadNumber, StopsAtTheEndOfAView) {
    const std::string buffer = "12345";
    // The view covers "12" but no terminator follows it: a reader that ran on to the buffer's null
    // would return 12345.
    EXPECT_EQ(ReadNumber(std::string_view(buffer).substr(0, 2)), 12);
}

struct FormatCase {
    double value;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.value;
}

class FormatResultTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatResultTest, WritesThreeDecimals) {
    EXPECT_EQ(FormatResult(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatResultTest,
    testing::Values(FormatCase{0, "0.000"}, FormatCase{-0.0, "-0.000"},
                    FormatCase{-0.0004, "-0.000"}, FormatCase{0.0004, "0.000"},
                    FormatCase{150, "150.000"}, FormatCase{95.492965857866594, "95.493"},
                    FormatCase{0.0625, "0.062"},  // an exact tie rounds to even
                    FormatCase{0.1875, "0.188"}, FormatCase{1e20, "100000000000000000000.000"},
                    FormatCase{-1234.5678, "-1234.568"}, FormatCase{kInf, "inf"},
                    FormatCase{-kInf, "-inf"}, FormatCase{kNaN, "nan"}, FormatCase{-kNaN, "-nan"}));

// The C library's own rendering in the "C" locale is the reference, also for the extremes.
TEST(FormatResult, MatchesTheCLibraryForAnyDouble) {
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> exponent(-12, 24);
    for (int i = 0; i < 20000; ++i) {
        const double magnitude = std::pow(10.0, exponent(random));
        // Odd rounds are negative, and the last factor runs from 1 to 1.0006 in seven steps. With
        // the exponent range this spans values that round to zero up to ones of about 25 integer
        // digits.
        const double value = (i % 2 ? -magnitude : magnitude) * (1 + (i % 7) * 1e-4);
        // Even the largest double needs only 309 digits, a sign, four characters of fraction and
        // the terminator, 315 in all, so the reference is never cut short.
        char reference[400];
        std::snprintf(reference, sizeof reference, "%0.3f", value);
        ASSERT_EQ(FormatResult(value), reference) << value;
        std::snprintf(reference, sizeof reference, "%10.3f", value);
        ASSERT_EQ(FormatFixedPadded(value), reference) << value;
    }
}

TEST(FormatResult, KeepsEveryDigitOfHugeValues) {
    const std::string text = FormatResult(1.7976931348623157e308);
    // 309 integer digits plus ".000". A double this large is a whole number, so writing all its
    // digits loses nothing and the text reads back to the same value.
    EXPECT_EQ(text.size(), 309u + 4u);
    EXPECT_EQ(ReadNumber(text), 1.7976931348623157e308);
}

struct IntCase {
    int value;
    const char* plain;
    const char* padded;
};

void PrintTo(const IntCase& c, std::ostream* os) {
    *os << c.value;
}

class FormatIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(FormatIntTest, WritesDecimalIntegers) {
    EXPECT_EQ(FormatInt(GetParam().value), GetParam().plain);
    EXPECT_EQ(FormatIntPadded(GetParam().value), GetParam().padded);
}

// The smallest int is written as a subtraction because 2147483648 does not fit an int, so negating
// that literal would give a wider type. Its text has 11 characters, one more than the padded
// width, and must come out whole.
INSTANTIATE_TEST_SUITE_P(Values, FormatIntTest,
                         testing::Values(IntCase{0, "0", "         0"},
                                         IntCase{42, "42", "        42"},
                                         IntCase{-1000, "-1000", "     -1000"},
                                         IntCase{-2147483647 - 1, "-2147483648", "-2147483648"}));

TEST(FormatFixedPadded, RightAlignsInTenCharacters) {
    EXPECT_EQ(FormatFixedPadded(3.14159), "     3.142");
    // Ten is a minimum width: this text takes 13 characters and is neither padded nor cut.
    EXPECT_EQ(FormatFixedPadded(-12345678.9), "-12345678.900");
    EXPECT_EQ(FormatFixedPadded(kInf), "       inf");
}

// The digits are counted after rounding. 0.099996 rounds up to 0.1000, four significant digits and
// not five, and 0.99996 reaches 1.000, where the three-decimal form takes over. Zero has no
// leading digit to count from and also gets three decimals.
TEST(FormatFigure, GivesFourSignificantDigitsBelowOneAndThreeDecimalsAbove) {
    const std::pair<double, std::string_view> cases[] = {
        {0.000308, "0.0003080"},
        {-0.071234, "-0.07123"},
        {0.5, "0.5000"},
        {0.099996, "0.1000"},
        {0.99996, "1.000"},
        {1, "1.000"},
        {1234.56789, "1234.568"},
        {0, "0.000"},
        {-0.0, "-0.000"},
        {kInf, "inf"},
        {1e-30, "0.000000000000000000000000000001000"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatFigure(value), text) << value;
    }
    // The smallest subnormal double: four significant digits are enough to read it back exactly,
    // provided the few hundred zeros before them are all written.
    EXPECT_EQ(ReadNumber(FormatFigure(4.9e-324)), 4.9e-324);
}

// Puts a numeric locale with a decimal comma in force for the life of the object: an installed
// one, or a minimal one compiled into a private folder when localedef is at hand.
class CommaLocale {
  public:
    CommaLocale() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
            if (Use(name)) {
                return;
            }
        }
        // Reached only when no installed locale served. The process id keeps test processes
        // running at the same time out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("torvex-comma-locale-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "comma.src") << "LC_NUMERIC\ndecimal_point \",\"\n"
                                                "thousands_sep \".\"\ngrouping 3;3\n"
                                                "END LC_NUMERIC\n";
        // Only the numeric category is defined, so localedef warns and needs -c.
        const std::string command = "localedef -c -i '" + (folder_ / "comma.src").string() + "' '" +
                                    (folder_ / "comma").string() + "' >/dev/null 2>&1";
        // Only a failure to launch is ruled out here. The exit status is not consulted, since a
        // run with warnings may still have written the locale; whether Use can load it decides.
        if (std::system(command.c_str()) != -1) {
            // setlocale finds the compiled locale by name only through LOCPATH, so this must come
            // before Use.
            setenv("LOCPATH", folder_.c_str(), 1);
            Use("comma");
        }
    }
    ~CommaLocale() {
        // Other tests in this process compare with strtod and snprintf, which would follow the
        // comma if it stayed in force.
        std::setlocale(LC_NUMERIC, "C");
        unsetenv("LOCPATH");
        // The path is empty when an installed locale was used, so there is nothing to delete. The
        // error_code overload keeps a failed removal from throwing out of the destructor.
        if (!folder_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(folder_, ignored);
        }
    }
    bool active() const { return active_; }

  private:
    bool Use(const char* name) {
        // A successful setlocale is not enough: the locale must really use a comma, or the test
        // would prove nothing. The text is compared through std::string because == on two char
        // pointers compares addresses.
        active_ = std::setlocale(LC_NUMERIC, name) != nullptr &&
                  std::string(std::localeconv()->decimal_point) == ",";
        return active_;
    }
    std::filesystem::path folder_;
    bool active_ = false;
};

TEST(NumberText, IgnoresTheProcessLocale) {
    // The object needs a name to live until the end of the test; an unnamed temporary would
    // restore "C" at once.
    const CommaLocale comma;
    if (!comma.active()) {
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    }
    // With a decimal comma strtod stops at the point and gives 1, which shows that the checks
    // below run under a locale able to upset them.
    EXPECT_EQ(std::strtod("1.5", nullptr), 1.0);  // the process locale is in force
    EXPECT_EQ(ReadNumber("1.5"), 1.5);
    EXPECT_EQ(ReadNumber("1,5"), 1.0);
    EXPECT_EQ(FormatResult(1.5), "1.500");
    EXPECT_EQ(FormatFixedPadded(-2.25), "    -2.250");
}

}  // namespace
}  // namespace torvex
