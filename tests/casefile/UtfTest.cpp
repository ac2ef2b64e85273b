/*
 * Fixes how text is converted between UTF-8, UTF-16 and Latin-1, and that malformed input turns
 * into U+FFFD instead of being dropped.
 */
#include "casefile/Utf.h"

#include <gtest/gtest.h>

#include <ostream>

namespace torvex {
namespace {

struct Utf8Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

void PrintTo(const Utf8Case& c, std::ostream* os) {
    *os << c.name;
}

class Utf8To16 : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8To16, ConvertsAndReplacesMalformedSequences) {
    EXPECT_EQ(Utf8ToUtf16(GetParam().utf8), GetParam().utf16);
}

// Bad bytes are replaced singly, so the two bytes of a cut or overlong sequence give two U+FFFD.
// The stray_continuation literal is split because "\x802" would be read as one hex escape.
INSTANTIATE_TEST_SUITE_P(Texts, Utf8To16,
                         testing::Values(Utf8Case{"ascii", "12.5", u"12.5"},
                                         Utf8Case{"japanese", "\xe3\x81\x82", u"\u3042"},
                                         Utf8Case{"outside_bmp", "\xf0\x9f\x98\x80", u"\U0001F600"},
                                         Utf8Case{"stray_continuation",
                                                  "1\x80"
                                                  "2",
                                                  u"1\ufffd2"},
                                         Utf8Case{"cut_sequence", "\xe3\x81", u"\ufffd\ufffd"},
                                         Utf8Case{"overlong_nul", "\xc0\x80", u"\ufffd\ufffd"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf16To8, RoundTripsAndReplacesUnpairedSurrogates) {
    EXPECT_EQ(Utf16ToUtf8(u"\u3042\U0001F600x"), "\xe3\x81\x82\xf0\x9f\x98\x80x");
    // EF BF BD is U+FFFD in UTF-8. The lone surrogate is given as a number because a literal may
    // not name one.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t{0xD800})), "\xef\xbf\xbd");
}

TEST(Latin1To8, EachByteIsOneCharacter) {
    // The letter B is written as \x42 because a plain B after \xe9 would be read as part of that
    // escape.
    EXPECT_EQ(Latin1ToUtf8("a\xe9\x42"), "a\xc3\xa9\x42");
}

}  // namespace
}  // namespace torvex
