/*
 * Gives case file fields readable names for messages: input fields take their control's name from
 * kCaseInputs, the mask and unit fields come from a local table, and other numbers, negative ones
 * included, become "extra field".
 */
#include "casefile/CaseFileLayout.h"

#include "engine/CaseInputs.h"

namespace torvex {

namespace {

// Ordered as the field numbers from kMaskField to kAngleUnitField, since the lookup subtracts
// kMaskField.
constexpr std::array<std::string_view, 4> kValueFieldNames{
    "InputReadyMask", "DisplayUnits.speed", "DisplayUnits.torque", "DisplayUnits.angle"};

}  // namespace

std::string_view CaseFieldName(int field) {
    if (field >= 0 && static_cast<std::size_t>(field) < kCaseInputs.size()) {
        return kCaseInputs[static_cast<std::size_t>(field)].control;
    }
    if (field >= kMaskField && field <= kAngleUnitField) {
        return kValueFieldNames[static_cast<std::size_t>(field - kMaskField)];
    }
    return "extra field";
}

std::string DescribeCaseField(int field) {
    return "field " + std::to_string(field) + " (" + std::string(CaseFieldName(field)) + ")";
}

}  // namespace torvex
