// Decodes any bytes as a case file and checks what the reader promises: at most fifty fields of
// at most 19 characters, and a decoded set, written again, reads back as the same set.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "casefile/CaseFileCodec.h"
#include "fuzz/FuzzCheck.h"

namespace {

using namespace torvex;
using fuzz::Require;

// The fields as the writer takes them: each 8-bit character as the UTF-16 unit of the same number,
// fields the file did not hold empty.
CaseTexts AsWriterTexts(const std::vector<std::string>& fields) {
    CaseTexts texts;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        for (const char c : fields[i]) {
            texts[i].push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
        }
    }
    return texts;
}

std::size_t UnitsWithFieldEnds(const CaseTexts& texts) {
    std::size_t units = 0;
    for (const std::u16string& text : texts) {
        units += text.size() + 1;
    }
    return units;
}

void CheckDecodedFields(const std::vector<std::string>& fields) {
    Require(fields.size() <= kCaseFileFields, "at most fifty fields");
    for (const std::string& field : fields) {
        Require(field.size() <= kMaxFieldUnits, "a field holds at most 19 characters");
        Require(field.find('\r') == std::string::npos && field.find('\0') == std::string::npos,
                "a field holds no field end and no zero");
    }
}

void CheckRoundTrip(const std::vector<std::string>& fields) {
    const CaseTexts texts = AsWriterTexts(fields);
    const auto image = EncodeCaseFile(texts);
    if (UnitsWithFieldEnds(texts) > kMaxTextUnits) {
        Require(!image && image.error().kind == CaseFileErrorKind::TextTooLong,
                "a set too long for the file is refused as too long");
        return;
    }
    Require(image.has_value(), "a decoded set that fits is written");
    const auto again = DecodeCaseFile(*image);
    Require(again.has_value() && again->size() == kCaseFileFields,
            "a written file reads back whole");
    for (std::size_t i = 0; i < kCaseFileFields; ++i) {
        const std::string expected = i < fields.size() ? fields[i] : std::string();
        Require((*again)[i] == expected, "a written file reads back as the decoded set");
    }
    const auto rewritten = EncodeCaseFile(AsWriterTexts(*again));
    Require(rewritten.has_value() && *rewritten == *image,
            "writing the set read back gives the same file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = DecodeCaseFile(std::span<const unsigned char>(data, size));
    if (!fields) {
        const CaseFileError& error = fields.error();
        Require(error.kind == CaseFileErrorKind::FieldTooLong && error.field >= 0 &&
                    error.field < static_cast<int>(kCaseFileFields),
                "a file is refused only for a field of the first fifty that is too long");
        return 0;
    }
    CheckDecodedFields(*fields);
    CheckRoundTrip(*fields);
    for (const std::string& field : *fields) {
        CaseFieldIndex(field);
    }
    return 0;
}
