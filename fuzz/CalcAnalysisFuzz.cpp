// Takes bytes through the analyses beyond the dialog: the ticks, ranges and cells of an axis from
// doubles decoded from the bytes, a --map-x range read from them, and a case file through
// torvex-calc's --rms, --all-motors and --map paths (the map itself, without its painting).
//
// The bytes: eight doubles; the most ticks (signed); flags; the map's cells a side; the length
// of a --map-x text and that text; then one case file.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/AxisTicks.h"
#include "analysis/MapAxis.h"
#include "analysis/VerdictMap.h"
#include "analysis/VerdictMapPicture.h"
#include "casefile/CaseFileLayout.h"
#include "engine/NumberText.h"
#include "fuzz/FuzzCheck.h"
#include "res/VerdictMapTexts.h"
#include "tools/calc/CalcOptions.h"
#include "tools/calc/CaseOpening.h"
#include "tools/calc/CaseReport.h"
#include "tools/calc/JsonReport.h"
#include "tools/calc/MapCommand.h"
#include "tools/calc/Messages.h"
#include "tools/calc/MotorsReport.h"
#include "tools/calc/RmsReport.h"

namespace {

using namespace torvex;
using namespace torvex::calc;
using fuzz::IsCleanJsonLine;
using fuzz::Require;

// Numbers 0 and 1 are the ends for the ticks, 2 and 3 the ends of a range, 4 the current value,
// and 5 and 6 the ends written into the --map option.
constexpr std::size_t kDoubles = 8;
constexpr std::size_t kHeaderBytes = kDoubles * sizeof(double) + 4;
// Used as a modulus, so the longest text has 47 bytes.
constexpr std::size_t kMostTextBytes = 48;
constexpr int kMostCells = 8;  // a side of the map: each cell is one Calculate
constexpr std::size_t kLongestLabel = 32;

enum Flag : std::uint8_t {
    kLogTicks = 1,
    kLogRange = 2,
    kLogOption = 4,
    kRawOption = 8,  // --map-x takes the text of the bytes instead of two of the doubles
    kMapY = 16,      // the option is --map-y
};

// The text is copied, but caseFile only views the fuzzer's bytes, so an Input must not outlive the
// run that brought them.
struct Input {
    std::array<double, kDoubles> numbers{};
    int most = 0;
    std::uint8_t flags = 0;
    int cells = 1;
    std::string text;
    std::span<const unsigned char> caseFile;
};

// A short input is not refused: the header starts as zeros, so 10 bytes give one whole double, two
// bytes of the second, zeros for the rest, and an empty text and case file.
Input Decode(std::span<const unsigned char> bytes) {
    std::array<unsigned char, kHeaderBytes> header{};
    std::memcpy(header.data(), bytes.data(), std::min(bytes.size(), header.size()));
    Input input;
    // Any bit pattern is taken, so NaN and infinities reach the checks.
    std::memcpy(input.numbers.data(), header.data(), kDoubles * sizeof(double));
    const unsigned char* control = header.data() + kDoubles * sizeof(double);
    // Read as signed so that negative counts are tried too: 0xFF gives -1.
    input.most = static_cast<std::int8_t>(control[0]);
    input.flags = control[1];
    // Between 1 and 8, never 0: a byte of 10 gives 1 + 10 % 8 = 3.
    input.cells = 1 + control[2] % kMostCells;
    // subspan must not start past the end, so a short input gives an empty rest.
    const std::span<const unsigned char> rest = bytes.subspan(std::min(bytes.size(), kHeaderBytes));
    const std::size_t length = std::min<std::size_t>(control[3] % kMostTextBytes, rest.size());
    input.text.assign(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(length));
    input.caseFile = rest.subspan(length);
    return input;
}

AxisScale ScaleOf(bool logarithmic) {
    return logarithmic ? AxisScale::Logarithmic : AxisScale::Linear;
}

// The ticks of any two ends: at most `most`, ascending, within the range, labelled.
void RequireTicks(const std::vector<AxisTick>& ticks, AxisScale scale, double low, double high,
                  int most) {
    // A negative most counts as 0; cast directly, -1 would become a huge size and the check would
    // hold for any number of ticks.
    Require(ticks.size() <= static_cast<std::size_t>(std::max(most, 0)), "ticks: at most most");
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const double value = ticks[i].value;
        // The ends may come in either order, hence min and max. When low is NaN the comparison
        // fails for any value, so there must be no ticks at all.
        Require(value >= std::min(low, high) && value <= std::max(low, high), "ticks: in range");
        Require(scale == AxisScale::Linear || value > 0, "ticks: above 0 on a log scale");
        Require(i == 0 || value > ticks[i - 1].value, "ticks: ascending");
        Require(!ticks[i].text.empty() && ticks[i].text.size() <= kLongestLabel,
                "ticks: a short label");
    }
}

void RequireCells(const AxisCells& cells, const AxisRange& range, int count) {
    const auto size = static_cast<std::size_t>(count);
    Require(
        cells.texts.size() == size && cells.values.size() == size && cells.edges.size() == size + 1,
        "cells: as many as asked");
    Require(std::is_sorted(cells.edges.begin(), cells.edges.end()) ||
                std::is_sorted(cells.edges.rbegin(), cells.edges.rend()),
            "cells: edges in order");
    // CheckMap takes the ends of a drawn axis from its outermost edges, so these must pass the
    // same test as the range itself.
    Require(IsUsableRange({cells.edges.front(), cells.edges.back(), range.scale}),
            "cells: drawable ends");
    Require(std::all_of(cells.values.begin(), cells.values.end(),
                        [](double value) { return std::isfinite(value); }),
            "cells: finite values");
    Require(!cells.current || *cells.current < size, "cells: the current one among them");
}

void CheckAxis(const Input& input) {
    const auto& n = input.numbers;
    const AxisScale tickScale = ScaleOf(input.flags & kLogTicks);
    RequireTicks(AxisTicks(tickScale, n[0], n[1], input.most), tickScale, n[0], n[1], input.most);
    // A label's size is its bytes times n[3], so the fitting also meets negative, infinite and NaN
    // sizes.
    const auto room = [&](const std::string& label) {
        return static_cast<double>(label.size()) * n[3];
    };
    RequireTicks(FittingTicks(tickScale, n[0], n[1], input.most, n[2], room), tickScale, n[0], n[1],
                 input.most);
    // A NaN fails both orders; equal or infinite ends are left out below, as they give no defined
    // share.
    const bool between = (n[0] <= n[2] && n[2] <= n[1]) || (n[1] <= n[2] && n[2] <= n[0]);
    if (between && n[0] != n[1] && std::isfinite(n[0]) && std::isfinite(n[1])) {
        const double share = AxisShare(n[0], n[1], n[2]);
        Require(share >= 0 && share <= 1, "share: within the ends");
    }

    const AxisRange range{n[2], n[3], ScaleOf(input.flags & kLogRange)};
    const std::string current = AxisValueText(n[4]);
    if (IsUsableRange(range)) {
        RequireCells(AxisCellsOf(range, current, input.cells), range, input.cells);
        RequireCells(AxisCellsOf(range, input.text, input.cells), range, input.cells);
    }
    // On a log scale n[4] lies in the middle of this range: 8 gives 2 to 32.
    if (const AxisRange around{n[4] / 4, n[4] * 4, AxisScale::Logarithmic}; IsUsableRange(around)) {
        RequireCells(AxisCellsOf(around, current, input.cells), around, input.cells);
    }
    Require(!std::isfinite(n[4]) || std::isfinite(ReadNumber(current)), "value text: finite");
    if (const auto end = ReadRangeEnd(input.text)) {
        Require(std::isfinite(*end), "range end: finite");
    }
}

// to_chars without a format writes the shortest text that reads back as the same double, at most
// 24 characters, so the 32 suffice. NaN and infinities become words that the option parser then
// meets.
std::string NumberText(double value) {
    std::array<char, 32> text{};
    return std::string(text.data(),
                       std::to_chars(text.data(), text.data() + text.size(), value).ptr);
}

// --map FILE --map-x (or --map-y) with a range of two of the doubles, or the bytes' text.
Expected<CalcOptions, std::string> MapOptions(const Input& input) {
    std::string axis = input.text;
    // Without kRawOption the text is replaced: 0.5 and 20 with kLogOption give accel:0.5:20:log.
    if (!(input.flags & kRawOption)) {
        axis = "accel:" + NumberText(input.numbers[5]) + ":" + NumberText(input.numbers[6]) +
               (input.flags & kLogOption ? ":log" : "");
    }
    const std::array<std::string_view, 6> args{
        "--rms", "--map", "map.png", input.flags & kMapY ? "--map-y" : "--map-x", axis, "case.tvx"};
    auto options = ParseCalcOptions(args);
    if (options) {
        // An axis may be chosen without a range, so from is tested first; the parser must set to
        // whenever it sets from.
        for (const auto& chosen : {options->mapX, options->mapY}) {
            Require(!chosen || !chosen->from ||
                        (std::isfinite(*chosen->from) && std::isfinite(*chosen->to)),
                    "options: finite range ends");
        }
    }
    return options;
}

// What torvex-calc --map draws for the case: a request it accepts has a cell at every point.
void CheckMap(const CalculationInputs& inputs, const CalcOptions& options, const Input& input) {
    auto request = MapRequestFor(inputs, options, res::JapaneseResources());
    if (!request) {
        return;
    }
    Require(IsUsableRange(request->x.range) && IsUsableRange(request->y.range),
            "map: an accepted request can be drawn");
    // The grid is cut to the decoded size, which bounds the cost of one run: at most 8 * 8 = 64
    // cells.
    request->columns = input.cells;
    request->rows = input.cells;
    const std::optional<VerdictMap> map = ComputeVerdictMap(*request);
    const auto cells = static_cast<std::size_t>(input.cells);
    Require(map && map->columns() == cells && map->rows() == cells &&
                map->cells.size() == cells * cells,
            "map: never empty");
    const VerdictMapPicture picture =
        res::VerdictMapPictureOf(res::JapaneseResources(), *request, *map);
    // The ticks are asked for between the outermost cell edges, not the ends of the requested
    // range.
    for (const auto& [scale, axis] :
         {std::pair{picture.xScale, &picture.map.x}, std::pair{picture.yScale, &picture.map.y}}) {
        const double low = axis->edges.front();
        const double high = axis->edges.back();
        RequireTicks(AxisTicks(scale, low, high, input.most), scale, low, high, input.most);
    }
}

void CheckCase(const Input& input) {
    static const LanguageMessages messages = VerdictMessagesFor(res::Language::Japanese);
    const auto options = MapOptions(input);
    // A refused option still leaves the other reports to check, with default options; only the map
    // is skipped.
    const CalcOptions used = options ? *options : CalcOptions{};
    CaseModel model(messages.verdict, GraphGeometriesOf(used));
    const auto file = input.caseFile.first(std::min(input.caseFile.size(), kCaseFileBytes));
    if (!OpenCaseBytes("case.tvx", file, model)) {
        return;
    }
    // This comes before the test for completeness, so the motors are compared for incomplete cases
    // too.
    const MotorsReport motors = CompareOpenedCase("case.tvx", model, messages.verdict, used);
    Require(IsCleanJsonLine(MotorsJsonReport(motors)), "all motors: one line of UTF-8");
    MotorsTextReport(motors, res::JapaneseResources());
    const CaseReport report = ReportOpenedCase("case.tvx", model);
    if (!report.complete) {
        return;
    }
    Require(IsCleanJsonLine(WithRmsMember(JsonReport(report), report.speedTorque)),
            "rms: one line of UTF-8");
    RmsTextReport(report.speedTorque, res::JapaneseResources());
    if (options) {
        CheckMap(model.CalculationInputsNow(), *options, input);
    }
}

}  // namespace

// Each run decodes once and hands the same const Input to both checks. A broken property aborts
// inside Require, so CheckCase runs only when CheckAxis found nothing. Returning 0 lets libFuzzer
// keep the input in its corpus.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input input = Decode(std::span<const unsigned char>(data, size));
    CheckAxis(input);
    CheckCase(input);
    return 0;
}
