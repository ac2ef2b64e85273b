#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace torvex {

// The case file: exactly 1000 bytes of UTF-16LE text without a byte-order mark, fifty fields in
// a fixed order, each followed by CR, then one U+0000 and zero fill.
inline constexpr std::size_t kCaseFileBytes = 1000;
inline constexpr std::size_t kCaseFileFields = 50;
// The reader keeps at most 19 characters of a field.
inline constexpr std::size_t kMaxFieldUnits = 19;
// The fields with their CRs, leaving room for the closing U+0000.
inline constexpr std::size_t kMaxTextUnits = 499;

// Fields 0-45 are the inputs of kCaseInputs; these four follow them.
inline constexpr int kMaskField = 46;
inline constexpr int kSpeedUnitField = 47;
inline constexpr int kTorqueUnitField = 48;
inline constexpr int kAngleUnitField = 49;

using CaseFileImage = std::array<unsigned char, kCaseFileBytes>;
// The fifty field texts in file order, as the writer stores them.
using CaseTexts = std::array<std::u16string, kCaseFileFields>;

// The control or program value a field stores ("IDC_SPEED", "InputReadyMask", ...).
std::string_view CaseFieldName(int field);
// "field 33 (IDC_SPEED)", for messages.
std::string DescribeCaseField(int field);

}  // namespace torvex
