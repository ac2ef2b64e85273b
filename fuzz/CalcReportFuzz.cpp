// Takes any bytes the way torvex-calc takes the case files on its command line: each 1000 bytes
// are one file, opened in turn into one case model, sized there, and reported as JSON and as text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "casefile/CaseFileLayout.h"
#include "fuzz/FuzzCheck.h"
#include "tools/calc/CaseOpening.h"
#include "tools/calc/CaseReport.h"
#include "tools/calc/JsonReport.h"
#include "tools/calc/Messages.h"
#include "tools/calc/TextReport.h"

namespace {

using namespace torvex;
using namespace torvex::calc;
using fuzz::IsCleanJsonLine;
using fuzz::Require;

// Enough files to carry one case's state into the next ones.
constexpr std::size_t kMaxFiles = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const LanguageMessages messages = VerdictMessagesFor(res::Language::Japanese);
    CaseModel model(messages.verdict, GraphGeometriesOf({}));
    const std::span<const unsigned char> input(data, size);
    for (std::size_t start = 0, files = 0; files < kMaxFiles && (start < size || files == 0);
         start += kCaseFileBytes, ++files) {
        const auto file = input.subspan(start, std::min(kCaseFileBytes, size - start));
        if (!OpenCaseBytes("case.tvx", file, model)) {
            continue;
        }
        const CaseReport report = ReportOpenedCase("case.tvx", model);
        Require(IsCleanJsonLine(JsonReport(report)), "the JSON report is one line of UTF-8");
        TextReport(report, res::JapaneseResources());
    }
    return 0;
}
