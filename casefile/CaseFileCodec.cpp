/*
 * Converts between the field texts of a case and the fixed-size byte image of a case file.
 * EncodeCaseFile checks each field before writing it and returns an error instead of a partial
 * image; DecodeCaseFile scans bytes up to the image size and collects the fields that a CR ends.
 * Both report the field number with the error. CaseFieldIndex then turns a field's text into a
 * number.
 */
#include "casefile/CaseFileCodec.h"

#include <cstdint>

namespace torvex {

namespace {

constexpr char16_t kFieldEnd = u'\r';
constexpr unsigned char kFieldEndByte = 0x0D;

// The reader tests the low byte alone, so U+010D would end a field and U+0100 would be skipped,
// though neither is a CR or a zero.
bool ReaderCanKeep(char16_t unit) {
    const unsigned low = unit & 0xFFu;
    return low != 0x00 && low != kFieldEndByte;
}

}  // namespace

Expected<CaseFileImage, CaseFileError> EncodeCaseFile(const CaseTexts& texts) {
    CaseFileImage image{};
    std::size_t units = 0;
    for (std::size_t field = 0; field < texts.size(); ++field) {
        const std::u16string& text = texts[field];
        const int number = static_cast<int>(field);
        if (text.size() > kMaxFieldUnits) {
            return Unexpected(CaseFileError{CaseFileErrorKind::FieldTooLong, number,
                                            DescribeCaseField(number) + " holds " +
                                                std::to_string(text.size()) +
                                                " characters; a case file field holds at most " +
                                                std::to_string(kMaxFieldUnits)});
        }
        for (const char16_t unit : text) {
            if (!ReaderCanKeep(unit)) {
                return Unexpected(
                    CaseFileError{CaseFileErrorKind::UnstorableCharacter, number,
                                  DescribeCaseField(number) +
                                      " holds a line break or a character that a case file "
                                      "cannot store"});
            }
        }
        // units already includes the earlier field ends, and the 1 is this field's own. With 19
        // characters in every field, 24 fields take 480 units and the next would make 500, one
        // over the limit of 499, so field 24 is refused.
        if (units + text.size() + 1 > kMaxTextUnits) {
            return Unexpected(CaseFileError{CaseFileErrorKind::TextTooLong, number,
                                            "the case does not fit in a case file: up to " +
                                                DescribeCaseField(number) + " the texts take " +
                                                std::to_string(units + text.size() + 1) +
                                                " characters with their field ends, at most " +
                                                std::to_string(kMaxTextUnits) + " fit"});
        }
        for (const char16_t unit : text) {
            // Low byte first: the reader takes the first byte of each pair as the character.
            image[2 * units] = static_cast<unsigned char>(unit & 0xFFu);
            image[2 * units + 1] = static_cast<unsigned char>(unit >> 8);
            ++units;
        }
        // The high byte of the CR is already zero from the image's initialisation.
        image[2 * units] = static_cast<unsigned char>(kFieldEnd);
        ++units;
    }
    // The closing U+0000 and the fill are the zeros the image started with.
    return image;
}

Expected<std::vector<std::string>, CaseFileError> DecodeCaseFile(
    std::span<const unsigned char> bytes) {
    const std::size_t size = bytes.size() < kCaseFileBytes ? bytes.size() : kCaseFileBytes;
    std::vector<std::string> fields;
    std::string current;
    std::size_t pos = 0;
    while (pos < size) {
        const unsigned char low = bytes[pos];
        if (low == kFieldEndByte) {
            if (fields.size() < kCaseFileFields) {
                fields.push_back(std::move(current));
            }
            // Gives the next field a defined empty start, as a moved-from string may hold
            // anything.
            current.clear();
            pos += 2;
        } else if (low == 0) {
            // Moves by one byte, not two, which can shift the pairing: in 00 41 0D 00 the 41 is
            // read at offset 1 and the scan jumps over the 0D, so no field ends there.
            ++pos;
        } else {
            if (fields.size() < kCaseFileFields) {
                // Tested before the append: a field of exactly 19 characters passes and the
                // twentieth is refused.
                if (current.size() == kMaxFieldUnits) {
                    const int number = static_cast<int>(fields.size());
                    return Unexpected(
                        CaseFileError{CaseFileErrorKind::FieldTooLong, number,
                                      DescribeCaseField(number) + " of the file holds more than " +
                                          std::to_string(kMaxFieldUnits) + " characters"});
                }
                current.push_back(static_cast<char>(low));
            }
            pos += 2;
        }
    }
    // Characters after the last CR are still in current and are not returned.
    return fields;
}

int CaseFieldIndex(std::string_view text) {
    std::uint32_t index = 0;
    for (const char c : text) {
        // The signed cast gives bytes above 0x7F the same negative value on every platform.
        const auto digit = static_cast<std::int32_t>(static_cast<signed char>(c)) - '0';
        // Unsigned arithmetic wraps where signed overflow would be undefined. "12" gives 1, then
        // 12; "-1" gives -3, then -29; an empty text gives 0.
        index = 10u * index + static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(index);
}

}  // namespace torvex
