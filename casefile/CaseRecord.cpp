/*
 * Converts between a record in memory and the fifty field texts of a case file. CaptureCaseTexts
 * fills the inputs in the order of kCaseInputs, then the mask, then the three units;
 * ApplyCaseField takes one field number back to the same member through the same two tables.
 * Reordering either table therefore changes what a file's fields mean. ApplyCaseFields runs the
 * single-field step over a whole file and stops at the first refused unit.
 */
#include "casefile/CaseRecord.h"

#include <array>

#include "casefile/CaseFileCodec.h"
#include "casefile/Utf.h"
#include "engine/CaseInputs.h"

namespace torvex {

namespace {

std::u16string Decimal(long long value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// The display units a case file may store, with the names the messages give them.
struct UnitField {
    int DisplayUnits::*current;
    int DisplayUnits::*previous;
    int count;
    std::string_view names;
};

// The entries must stay in the order of fields 47, 48 and 49, since both directions index them by
// distance from kSpeedUnitField: field 48 gives entry 1, the torque.
constexpr std::array<UnitField, 3> kUnitFields{{
    {&DisplayUnits::speed, &DisplayUnits::previousSpeed, 3, "0 min-1, 1 rpm, 2 rad/s"},
    {&DisplayUnits::torque, &DisplayUnits::previousTorque, 2, "0 Nm, 1 kgfcm"},
    {&DisplayUnits::angle, &DisplayUnits::previousAngle, 2, "0 degree, 1 rad"},
}};

}  // namespace

CaseTexts CaptureCaseTexts(const CaseRecord& record) {
    CaseTexts texts;
    for (std::size_t i = 0; i < kCaseInputs.size(); ++i) {
        const CaseInput& field = kCaseInputs[i];
        texts[i] = field.selection != nullptr ? Decimal(record.form.*field.selection)
                                              : Utf8ToUtf16(record.form.*field.text);
    }
    // The mask is written as a 32-bit signed integer, as the program always stored it.
    texts[kMaskField] = Decimal(static_cast<int>(record.inputReadyMask));
    for (std::size_t i = 0; i < kUnitFields.size(); ++i) {
        texts[static_cast<std::size_t>(kSpeedUnitField) + i] =
            Decimal(record.units.*kUnitFields[i].current);
    }
    return texts;
}

Expected<void, CaseFileError> ApplyCaseField(int field, std::string_view text, CaseRecord& record) {
    // This also keeps the table lookups below within bounds.
    if (field < 0 || field > kAngleUnitField) {
        return {};
    }
    if (static_cast<std::size_t>(field) < kCaseInputs.size()) {
        const CaseInput& input = kCaseInputs[static_cast<std::size_t>(field)];
        if (input.selection != nullptr) {
            // A negative index is outside every list: the list keeps no selection.
            const int index = CaseFieldIndex(text);
            record.form.*input.selection = index < 0 ? -1 : index;
        } else {
            // The form keeps UTF-8, so a degree sign read as the single byte 0xB0 is stored as the
            // two bytes 0xC2 0xB0.
            record.form.*input.text = Latin1ToUtf8(text);
        }
        return {};
    }
    const int value = CaseFieldIndex(text);
    if (field == kMaskField) {
        // The cast undoes the signed form used for writing: -1 becomes a mask with all bits set
        // again.
        record.inputReadyMask = static_cast<unsigned>(value);
        return {};
    }
    const UnitField& unit = kUnitFields[static_cast<std::size_t>(field - kSpeedUnitField)];
    // Tested before either member is assigned, so a refusal changes nothing. The value 2 passes
    // for speed, which has three units, but is refused for torque, which has two.
    if (value < 0 || value >= unit.count) {
        return Unexpected(CaseFileError{CaseFileErrorKind::UnitOutOfRange, field,
                                        DescribeCaseField(field) + " holds \"" +
                                            Latin1ToUtf8(text) + "\", which names no unit (" +
                                            std::string(unit.names) + ")"});
    }
    record.units.*unit.current = value;
    record.units.*unit.previous = value;
    return {};
}

Expected<CaseRecord, CaseFileError> ApplyCaseFields(std::span<const std::string> fields,
                                                    CaseRecord start) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Fields before the refused one have already changed `start`, but that is this function's
        // own copy and is dropped with the error.
        if (auto applied = ApplyCaseField(static_cast<int>(i), fields[i], start); !applied) {
            return Unexpected(std::move(applied).error());
        }
    }
    return start;
}

}  // namespace torvex
