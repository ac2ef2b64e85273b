#include "model/CaseChanges.h"

namespace torvex {

namespace {

// Low bytes the reader takes for the end of a field or skips.
constexpr unsigned char kFieldEnd = 0x0D;
constexpr unsigned char kSkipped = 0x00;

}  // namespace

CaseSnapshot SnapshotOf(const CaseRecord& record) {
    return {record.form, record.units.speed, record.units.torque, record.units.angle};
}

std::vector<std::string> CaseFieldsOf(const CaseRecord& record) {
    std::vector<std::string> fields;
    for (const std::u16string& text : CaptureCaseTexts(record)) {
        std::string field;
        for (const char16_t unit : text) {
            const auto byte = static_cast<unsigned char>(unit & 0xFF);
            if (byte != kFieldEnd && byte != kSkipped)
                field += static_cast<char>(byte);
        }
        fields.push_back(std::move(field));
    }
    return fields;
}

}  // namespace torvex
