/*
 * Writes a CaseReport as one JSON object by appending text piece by piece. Names and texts go
 * through JsonString and the profile's doubles through JsonNumber, so that quotes or infinities in
 * them do not break the JSON. An incomplete case has just its file and the complete flag.
 */
#include "tools/calc/JsonReport.h"

#include <array>
#include <charconv>
#include <cmath>

#include "casefile/Utf.h"

namespace torvex::calc {

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

void AppendEscaped(std::string& out, char16_t unit) {
    switch (unit) {
        case u'"':
            out += "\\\"";
            return;
        case u'\\':
            out += "\\\\";
            return;
        case u'\b':
            out += "\\b";
            return;
        case u'\f':
            out += "\\f";
            return;
        case u'\n':
            out += "\\n";
            return;
        case u'\r':
            out += "\\r";
            return;
        case u'\t':
            out += "\\t";
            return;
        default:
            out += "\\u00";
            out += kHexDigits[unit >> 4];
            out += kHexDigits[unit & 0xF];
    }
}

}  // namespace

std::string JsonString(std::string_view text) {
    // Through UTF-16 and back: malformed bytes become U+FFFD, valid text is unchanged.
    const std::string clean = Utf16ToUtf8(Utf8ToUtf16(text));
    std::string out = "\"";
    for (const char c : clean) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would count as below
        // 0x20. The cast makes it 195, so it is copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || c == '"' || c == '\\') {
            AppendEscaped(out, byte);
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

std::string JsonNumber(double value) {
    if (std::isnan(value)) {
        return "\"nan\"";
    }
    if (std::isinf(value)) {
        return value > 0 ? "\"inf\"" : "\"-inf\"";
    }
    // The shortest form of a double has at most 24 characters, so 32 are enough. to_chars writes
    // no terminating null, hence the end pointer below.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string JsonReport(const CaseReport& report) {
    std::string out = "{\"file\": " + JsonString(report.file) +
                      ", \"complete\": " + (report.complete ? "true" : "false");
    if (report.complete) {
        out += ", \"results\": {";
        const char* separator = "";
        for (const auto& [control, text] : report.results) {
            out += separator + JsonString(control) + ": " + JsonString(text);
            separator = ", ";
        }
        out += "}";
        // "inputs" is left out when nothing was written back, while "results" is there for a
        // complete case even if it is empty.
        if (!report.inputs.empty()) {
            out += ", \"inputs\": {";
            separator = "";
            for (const auto& [control, text] : report.inputs) {
                out += separator + JsonString(control) + ": " + JsonString(text);
                separator = ", ";
            }
            out += "}";
        }
        out += ", \"verdictFlags\": " + std::to_string(report.verdictFlags);
        out += ", \"motionProfile\": {";
        separator = "";
        for (const auto& [name, value] : report.motionProfile) {
            out += separator + JsonString(name) + ": " + JsonNumber(value);
            separator = ", ";
        }
        out += "}";
    }
    out += "}";
    return out;
}

}  // namespace torvex::calc
