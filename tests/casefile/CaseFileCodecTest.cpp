/*
 * Pins the layout of a 1000-byte case file from both sides: EncodeCaseFile turns 50 texts into
 * UTF-16LE units, and DecodeCaseFile turns bytes back into byte strings. Each text is closed by a
 * carriage return, the whole by U+0000, and zeros fill the rest. The two sides are not mirror
 * images: the encoder refuses characters that a scan of low bytes would misread, while the decoder
 * accepts short, longer and shifted input. Input and expected bytes are largely built by local
 * helpers, apart from the codec, so a mistake made alike in both directions still shows.
 */
#include "casefile/CaseFileCodec.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/ParamText.h"

namespace torvex {
namespace {

// Literals of one character are assigned as strings, not C strings: GCC 12 at -O3 warns
// falsely (-Wrestrict) on std::string::operator=(const char*) with a one-character literal.
using namespace std::string_literals;

using Bytes = std::vector<unsigned char>;

// UTF-16LE bytes of `text`, each unit low byte first.
Bytes Utf16Le(std::u16string_view text) {
    Bytes bytes;
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
        bytes.push_back(static_cast<unsigned char>(unit >> 8));
    }
    return bytes;
}

CaseTexts EmptyTexts() {
    return CaseTexts{};
}

TEST(CaseFileEncode, SpeedOf12Point5IsStoredAsItsUnitsAndACarriageReturn) {
    CaseTexts texts = EmptyTexts();
    texts[33] = u"12.5";
    const auto image = EncodeCaseFile(texts);
    ASSERT_TRUE(image.has_value()) << image.error().message;

    // Spelled out without the codec: 33 empty fields give 66 bytes, "12.5" with its end gives 10,
    // and the 16 fields after it give 32, so the zeros begin at byte 108.
    Bytes expected;
    for (int field = 0; field < 33; ++field) {
        expected.insert(expected.end(), {0x0D, 0x00});
    }
    expected.insert(expected.end(), {0x31, 0x00, 0x32, 0x00, 0x2E, 0x00, 0x35, 0x00, 0x0D, 0x00});
    for (int field = 34; field < 50; ++field) {
        expected.insert(expected.end(), {0x0D, 0x00});
    }
    expected.resize(kCaseFileBytes, 0x00);  // U+0000, then zero fill
    EXPECT_EQ(Bytes(image->begin(), image->end()), expected);
}

TEST(CaseFileEncode, EveryFieldAndTheImageSizeAreFixed) {
    CaseTexts texts = EmptyTexts();
    texts[0] = u"-1";
    texts[49] = u"1"s;
    const auto image = EncodeCaseFile(texts);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->size(), 1000u);
    const Bytes head = Utf16Le(u"-1\r");
    EXPECT_TRUE(std::equal(head.begin(), head.end(), image->begin()));
    // Field 49 starts after 2 + 49 units: "1", CR, then U+0000.
    const Bytes tail = Utf16Le(std::u16string(u"1\r") + u'\0');
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), image->begin() + 2 * 51));
}

// The first `fields` texts get fieldUnits characters each and field 49 gets the extra ones, so a
// row can break the limit of one field or that of the whole text separately. For accepted rows,
// kind and field are not looked at.
struct BoundCase {
    const char* name;
    std::size_t fieldUnits;  // units of each of the first `fields` fields
    std::size_t fields;
    std::size_t extraUnitsInField49;
    bool accepted;
    CaseFileErrorKind kind;
    int field;
};

// gtest finds this by argument-dependent lookup; without it a failure would print the raw bytes of
// the struct.
void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << c.name;
}

class CaseFileBounds : public testing::TestWithParam<BoundCase> {};

// A field holds at most 19 characters, and the whole text at most 499 units with its field ends,
// which leaves one unit for the closing U+0000. The field named for a long text is the one that
// brings the count past 499: with 25 fields of 19, fields 0 to 23 take 24 * 20 = 480 units and
// field 24 makes it 500.
TEST_P(CaseFileBounds, RefusesWhatTheReaderCouldNotHoldAndNamesTheField) {
    const BoundCase& c = GetParam();
    CaseTexts texts = EmptyTexts();
    for (std::size_t i = 0; i < c.fields; ++i) {
        texts[i] = std::u16string(c.fieldUnits, u'7');
    }
    texts[49] += std::u16string(c.extraUnitsInField49, u'8');
    const auto image = EncodeCaseFile(texts);
    ASSERT_EQ(image.has_value(), c.accepted);
    if (c.accepted) {
        // Whatever fits is stored whole and reads back unchanged.
        const auto fields = DecodeCaseFile(*image);
        ASSERT_TRUE(fields.has_value());
        ASSERT_EQ(fields->size(), 50u);
        // Sizes are compared because the types differ: 16-bit units went in, and one byte for each
        // comes out.
        EXPECT_EQ((*fields)[49].size(), texts[49].size());
        EXPECT_EQ((*fields)[0].size(), texts[0].size());
        return;
    }
    EXPECT_EQ(image.error().kind, c.kind);
    EXPECT_EQ(image.error().field, c.field);
    EXPECT_NE(image.error().message.find(DescribeCaseField(c.field)), std::string::npos)
        << image.error().message;
}

// 50 field ends plus the characters: 23 fields of 19 and 12 more in field 49 make 499 units.
INSTANTIATE_TEST_SUITE_P(
    Limits, CaseFileBounds,
    testing::Values(
        BoundCase{"field_of_19", 19, 1, 0, true, {}, 0},
        BoundCase{"field_of_20", 20, 1, 0, false, CaseFileErrorKind::FieldTooLong, 0},
        BoundCase{"field49_of_20", 0, 0, 20, false, CaseFileErrorKind::FieldTooLong, 49},
        BoundCase{"text_of_499", 19, 23, 12, true, {}, 0},
        BoundCase{"text_of_500", 19, 23, 13, false, CaseFileErrorKind::TextTooLong, 49},
        BoundCase{"text_over_in_field_24", 19, 25, 0, false, CaseFileErrorKind::TextTooLong, 24}),
    [](const auto& info) { return std::string(info.param.name); });

// At the limit no padding is left. 23 * 20 units, 26 ends of empty fields and 12 + 1 units for
// field 49 make 499, so the last carriage return lies at bytes 996 and 997 and the closing U+0000
// takes 998 and 999.
TEST(CaseFileEncode, FullTextLeavesTheClosingZeroInsideTheImage) {
    CaseTexts texts = EmptyTexts();
    for (std::size_t i = 0; i < 23; ++i) {
        texts[i] = std::u16string(19, u'9');
    }
    texts[49] = std::u16string(12, u'9');
    const auto image = EncodeCaseFile(texts);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ((*image)[996], 0x0D);
    EXPECT_EQ((*image)[997], 0x00);
    EXPECT_EQ((*image)[998], 0x00);
    EXPECT_EQ((*image)[999], 0x00);
}

struct CharacterCase {
    const char* name;
    char16_t unit;
    bool accepted;
};

void PrintTo(const CharacterCase& c, std::ostream* os) {
    *os << c.name;
}

class CaseFileCharacters : public testing::TestWithParam<CharacterCase> {};

// The low byte of a unit decides, not the character. U+0100 ends in 00 and U+420D in 0D, so they
// would be scanned as a zero and as a field end. A line feed is neither and may stand inside a
// field. U+3042 is accepted too, though it reads back as its low byte 42.
TEST_P(CaseFileCharacters, RefusesCharactersThatWouldBreakTheFieldsApart) {
    CaseTexts texts = EmptyTexts();
    texts[22] = std::u16string(u"1") + GetParam().unit + u"2";
    const auto image = EncodeCaseFile(texts);
    EXPECT_EQ(image.has_value(), GetParam().accepted);
    if (!image.has_value()) {
        EXPECT_EQ(image.error().kind, CaseFileErrorKind::UnstorableCharacter);
        EXPECT_EQ(image.error().field, 22);
        EXPECT_NE(image.error().message.find("IDC_LOAD_WEIGHT"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Characters, CaseFileCharacters,
                         testing::Values(CharacterCase{"ascii_digit", u'5', true},
                                         CharacterCase{"hiragana", u'\u3042', true},
                                         CharacterCase{"latin1", u'\u00e9', true},
                                         CharacterCase{"carriage_return", u'\r', false},
                                         CharacterCase{"line_feed", u'\n', true},
                                         CharacterCase{"nul", u'\0', false},
                                         CharacterCase{"low_byte_zero", u'\u0100', false},
                                         CharacterCase{"low_byte_cr", u'\u420d', false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DecodeCase {
    const char* name;
    Bytes bytes;
    std::vector<std::string> fields;
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class CaseFileDecode : public testing::TestWithParam<DecodeCase> {};

// A zero byte is passed over alone, while another byte is taken together with the high byte after
// it, which is skipped. In 00 41 32 00 0D 00 the zero after 32 is again passed alone, so the scan
// lands on 0D and ends the field as "A". A carriage return counts even without its high byte, and
// characters that no carriage return follows are dropped.
TEST_P(CaseFileDecode, ScansTheLowBytesAsTheReaderDoes) {
    const auto fields = DecodeCaseFile(GetParam().bytes);
    ASSERT_TRUE(fields.has_value()) << fields.error().message;
    EXPECT_EQ(*fields, GetParam().fields);
}

Bytes WithZeroFill(Bytes bytes, std::size_t size) {
    bytes.resize(size, 0);
    return bytes;
}

// Gives each field its carriage return. 55 fields of one character are 110 units or 220 bytes, so
// the stop after 50 fields is reached long before byte 1000.
Bytes FieldsOf(int count, std::u16string_view each) {
    std::u16string text;
    for (int i = 0; i < count; ++i) {
        text += each;
        text += u'\r';
    }
    return Utf16Le(text);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CaseFileDecode,
    testing::Values(
        DecodeCase{"empty_file", {}, {}}, DecodeCase{"zero_block", Bytes(1000, 0), {}},
        DecodeCase{"speed_12_5", WithZeroFill(Utf16Le(u"12.5\r"), 1000), {"12.5"}},
        DecodeCase{"empty_fields", WithZeroFill(Utf16Le(u"\r\r1\r"), 1000), {"", "", "1"}},
        DecodeCase{"short_file_reads_as_zero_filled", Utf16Le(u"-1\r0\r"), {"-1", "0"}},
        DecodeCase{"cr_as_the_last_single_byte", Bytes{0x31, 0x00, 0x0D}, {"1"}},
        DecodeCase{"unfinished_field_is_not_a_field", Utf16Le(u"3\r45"), {"3"}},
        DecodeCase{"extra_fields_are_ignored", FieldsOf(55, u"1"),
                   std::vector<std::string>(50, "1")},
        DecodeCase{"high_bytes_are_never_looked_at",
                   WithZeroFill(Utf16Le(u"\u3042\u00e9\r"), 1000),
                   {"\x42\xe9"}},
        // A unit with a zero low byte puts the scan one byte off: 00 41 reads as the zero
        // skipped, then 0x41 taken as a character whose "high byte" 0x32 is skipped.
        DecodeCase{
            "zero_low_byte_shifts_the_scan", Bytes{0x00, 0x41, 0x32, 0x00, 0x0D, 0x00}, {"A"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Zero fill does not end the scan. Without the stop at byte 1000 it would run on into the appended
// bytes and return "6" and "7" as well.
TEST(CaseFileDecode, NeverLooksPastByte1000) {
    Bytes bytes = WithZeroFill(Utf16Le(u"5\r"), 1000);
    const Bytes beyond = Utf16Le(u"6\r7\r");
    bytes.insert(bytes.end(), beyond.begin(), beyond.end());
    const auto fields = DecodeCaseFile(bytes);
    ASSERT_TRUE(fields.has_value());
    EXPECT_EQ(*fields, std::vector<std::string>{"5"});
}

// Byte 999 would be a high byte if units were read in step. The 999 zeros are passed one at a
// time, so the scan does land on it, and the carriage return ends an empty field though nothing
// follows.
TEST(CaseFileDecode, AFieldEndInTheLastByteStillCounts) {
    Bytes bytes(999, 0);
    bytes.push_back(0x0D);
    const auto fields = DecodeCaseFile(bytes);
    ASSERT_TRUE(fields.has_value());
    EXPECT_EQ(*fields, std::vector<std::string>{""});
}

// Two empty fields come first, so the error has to name field 2 and not simply the first one. The
// limit matches the encoder's: 20 characters are refused, 19 are kept.
TEST(CaseFileDecode, RefusesAFieldLongerThanTheReaderHolds) {
    Bytes bytes = Utf16Le(u"\r\r");
    const Bytes overlong = Utf16Le(std::u16string(20, u'1') + u"\r");
    bytes.insert(bytes.end(), overlong.begin(), overlong.end());
    const auto fields = DecodeCaseFile(bytes);
    ASSERT_FALSE(fields.has_value());
    EXPECT_EQ(fields.error().kind, CaseFileErrorKind::FieldTooLong);
    EXPECT_EQ(fields.error().field, 2);
    EXPECT_NE(fields.error().message.find("IDC_RED1_IN"), std::string::npos);

    const auto nineteen = DecodeCaseFile(Utf16Le(std::u16string(19, u'1') + u"\r"));
    ASSERT_TRUE(nineteen.has_value());
    EXPECT_EQ(*nineteen, std::vector<std::string>{std::string(19, '1')});
}

// The length limit covers the 50 fields that are kept. The same 30 characters would refuse the
// file in field 49 or before.
TEST(CaseFileDecode, LongFieldsAfterField49AreIgnored) {
    Bytes bytes = FieldsOf(50, u"");
    const Bytes extra = Utf16Le(std::u16string(30, u'1') + u"\r");
    bytes.insert(bytes.end(), extra.begin(), extra.end());
    const auto fields = DecodeCaseFile(bytes);
    ASSERT_TRUE(fields.has_value());
    EXPECT_EQ(fields->size(), 50u);
}

struct IndexCase {
    const char* text;
    int index;
};

void PrintTo(const IndexCase& c, std::ostream* os) {
    *os << test::QuotedText(c.text);
}

class CaseFieldIndexRule : public testing::TestWithParam<IndexCase> {};

// The rule starts at 0 and repeats index * 10 + (character - '0'), so "14" gives 1 * 10 + 4.
// Neither digits nor a sign are checked, so a caller that needs a valid index has to check the
// range of the result.
TEST_P(CaseFieldIndexRule, FoldsEachCharacterIntoTheIndex) {
    EXPECT_EQ(CaseFieldIndex(GetParam().text), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Texts, CaseFieldIndexRule,
                         testing::Values(IndexCase{"", 0}, IndexCase{"0", 0}, IndexCase{"14", 14},
                                         IndexCase{"007", 7}, IndexCase{"8191", 8191},
                                         // '-' is 3 below '0': "-1" folds to -3 * 10 + 1.
                                         IndexCase{"-1", -29}, IndexCase{"-", -3},
                                         // 'a' is 49 above '0'.
                                         IndexCase{"1a", 59},
                                         // 32-bit arithmetic wraps instead of overflowing.
                                         IndexCase{"4294967295", -1}, IndexCase{"4294967296", 0}));

}  // namespace
}  // namespace torvex
