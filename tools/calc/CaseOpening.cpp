#include "tools/calc/CaseOpening.h"

#include "casefile/CaseFileCodec.h"

namespace torvex::calc {

Expected<void, std::string> OpenCaseBytes(std::string_view file,
                                          std::span<const unsigned char> bytes,
                                          CalcSession& session) {
    const std::string name(file);
    const auto fields = DecodeCaseFile(bytes);
    if (!fields) {
        return Unexpected(name + ": " + fields.error().message);
    }
    // Like the program, a file without a single field is not taken for a case.
    if (fields->empty()) {
        return Unexpected(name + ": holds no case (no field in its first " +
                          std::to_string(kCaseFileBytes) + " bytes)");
    }
    if (const auto replayed = ReplayCaseFields(*fields, session); !replayed) {
        return Unexpected(name + ": " + replayed.error().message);
    }
    return {};
}

}  // namespace torvex::calc
