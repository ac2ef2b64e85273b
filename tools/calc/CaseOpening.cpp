/*
 * Opens the bytes of a case in the model and turns a refusal into a message that starts with the
 * file's name.
 */
#include "tools/calc/CaseOpening.h"

#include "casefile/CaseFileLayout.h"

namespace torvex::calc {

Expected<void, std::string> OpenCaseBytes(std::string_view file,
                                          std::span<const unsigned char> bytes, CaseModel& model) {
    const auto opened = model.Open(bytes);
    if (opened) {
        return {};
    }
    const std::string name(file);
    // Without a fault, the refusal means that no field was found.
    if (const auto& fault = opened.error().fault) {
        return Unexpected(name + ": " + fault->message);
    }
    return Unexpected(name + ": holds no case (no field in its first " +
                      std::to_string(kCaseFileBytes) + " bytes)");
}

}  // namespace torvex::calc
