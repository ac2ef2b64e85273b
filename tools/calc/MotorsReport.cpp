/*
 * Sizes one opened case with the motors CompareMotors returns and renders the outcome as a text
 * table or a JSON object. CompareOpenedCase fills a MotorsReport, and the two writers only read
 * it, so one report can serve both. A shared column table drives both forms: each entry carries
 * the function that turns a row into text, so a figure reads the same in the table and in JSON.
 * For a case that lacks inputs both writers stop after saying so, and no row is looked at.
 */
#include "tools/calc/MotorsReport.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/NumberText.h"
#include "res/MessageIds.h"
#include "res/MotorsTexts.h"
#include "tools/calc/JsonReport.h"
#include "tools/calc/TextColumns.h"
#include "units/UnitNames.h"

namespace torvex::calc {

namespace {

// Goes before the model name of the row flagged smallestPassing. DisplayWidth counts the star,
// whose first UTF-8 byte is 0xE2, as one column, so the mark widens its cell by two.
constexpr std::string_view kSmallestMark = "★ ";

// A column of the table: its title (string id; %1 is the speed unit), its text in a row, its
// key in JSON, and whether it is a number set to the right.
struct MotorColumn {
    int title;
    std::string (*text)(const MotorSizing&);
    // Empty for a column the JSON loop has to skip: the motor column, because MotorsJsonReport
    // writes the bare model itself, without the mark.
    std::string_view jsonKey;
    bool number;
};

// The order here is the order of the columns in the text and of the members in JSON. A new column
// means raising the array size too; the widths in MotorsTextReport follow by themselves.
const std::array<MotorColumn, 7> kColumns{{
    {res::IDS_MOTORS_MOTOR,
     [](const MotorSizing& r) {
         return std::string(r.smallestPassing ? kSmallestMark : "") +
                std::string(MotorRow(r.motor).model);
     },
     "", false},
    {res::IDS_MOTORS_INERTIA_RATIO, [](const MotorSizing& r) { return r.result.inertiaRatio; },
     "inertiaRatio", true},
    {res::IDS_MOTORS_TOP_SPEED, [](const MotorSizing& r) { return r.result.maxSpeed; }, "topSpeed",
     true},
    {res::IDS_MOTORS_MAX_SPEED, [](const MotorSizing& r) { return r.motorMaxSpeed; },
     "motorMaxSpeed", true},
    {res::IDS_MOTORS_TORQUE_RATIO, [](const MotorSizing& r) { return r.result.torqueRatio; },
     "torqueRatio", true},
    {res::IDS_MOTORS_LOAD_FACTOR, [](const MotorSizing& r) { return r.loadFactor; }, "loadFactor",
     true},
    {res::IDS_MOTORS_VERDICT, [](const MotorSizing& r) { return r.result.verdictMark; }, "verdict",
     false},
}};

// The JSON name of each limit, in the order of Limit.
constexpr std::array<std::string_view, 3> kLimitKeys{"inertiaRatio", "topSpeed", "torqueRatio"};

// The limits a row exceeds as a JSON array of objects: the limit, its figure, the limit's value,
// whether it only leaves no margin.
std::string ExceededJson(const MotorSizing& row) {
    std::string out = "[";
    const char* separator = "";
    for (const LimitExcess& excess : row.exceeded) {
        out += separator;
        // The enum value is the index into kLimitKeys, so a new limit needs its key at the
        // matching place. "over" is value minus bound: 12 against a bound of 10 leaves 2.
        out += "{\"limit\": " + JsonString(kLimitKeys[static_cast<std::size_t>(excess.limit)]) +
               ", \"value\": " + JsonString(FormatResult(excess.value)) +
               ", \"bound\": " + JsonString(FormatResult(excess.bound)) +
               ", \"over\": " + JsonString(FormatFigure(excess.value - excess.bound)) +
               ", \"caution\": " + (excess.caution ? "true" : "false") + "}";
        separator = ", ";
    }
    return out + "]";
}

}  // namespace

MotorsReport CompareOpenedCase(std::string file, const CaseModel& model,
                               const VerdictMessages& messages, const CalcOptions& options) {
    MotorsReport report;
    report.file = std::move(file);
    report.inputReadyMask = model.ReadyMask();
    report.units = model.Units();
    // The inputs are taken from the model only when the mask allows it; otherwise rows stays empty
    // and complete stays false, which both writers test first.
    report.complete = CanCompareMotors(model.ReadyMask());
    if (report.complete) {
        report.rows =
            CompareMotors(model.CalculationInputsNow(), messages,
                          MakeGraphGeometry(options.graphSize.width, options.graphSize.height));
    }
    return report;
}

std::string MotorsTextReport(const MotorsReport& report, const res::ResourceSet& resources) {
    const auto text = [&resources](int id) { return std::string(resources.string(id)); };
    std::string out = report.file + "\n";
    if (!report.complete) {
        return out + "  " + text(res::IDS_MOTORS_INCOMPLETE) + " (InputReadyMask " +
               std::to_string(report.inputReadyMask) + ")\n";
    }
    // Each column as wide as its widest text, two spaces apart; why a row is not "OK" last.
    const int speedUnit = report.units.speed;
    // Entry 0 holds the titles and entry r holds report.rows[r - 1]. The reasons list grows in
    // step with it, so one index reads both when printing.
    std::vector<std::vector<std::string>> cells(1);
    for (const MotorColumn& column : kColumns) {
        cells[0].push_back(res::MotorsColumnTitle(resources, column.title, speedUnit));
    }
    std::vector<std::string> reasons{text(res::IDS_MOTORS_REASON)};
    for (const MotorSizing& row : report.rows) {
        cells.emplace_back();
        for (const MotorColumn& column : kColumns) {
            cells.back().push_back(column.text(row));
        }
        reasons.push_back(res::MotorReasonText(resources, row, speedUnit));
    }
    // Widths are terminal columns, not bytes, and can be settled only after every cell, titles
    // included, has been built.
    std::array<std::size_t, kColumns.size()> widths{};
    for (const auto& line : cells) {
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            widths[c] = std::max(widths[c], DisplayWidth(line[c]));
        }
    }
    out += "  " + text(res::IDS_MOTORS_TITLE) + "\n";
    for (std::size_t r = 0; r < cells.size(); ++r) {
        std::string printed = "    ";
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            printed +=
                (c > 0 ? "  " : "") + (kColumns[c].number ? RightAligned(cells[r][c], widths[c])
                                                          : Padded(cells[r][c], widths[c]));
        }
        printed += "  " + reasons[r];
        // An empty reason would leave trailing spaces. Were the line nothing but spaces, npos + 1
        // would wrap to 0 and erase all of it.
        printed.erase(printed.find_last_not_of(' ') + 1);
        out += printed + "\n";
    }
    if (const std::string none = res::NoMotorPassesText(resources, report.rows, speedUnit);
        !none.empty()) {
        out += "  " + none + "\n";
    }
    return out + "  " + text(res::IDS_MOTORS_SMALLEST) + "\n";
}

// An incomplete case gives only "file" and "complete". Column figures are written as JSON strings,
// the same texts the table shows, while the flags are bare numbers or booleans.
std::string MotorsJsonReport(const MotorsReport& report) {
    std::string out = "{\"file\": " + JsonString(report.file) +
                      ", \"complete\": " + (report.complete ? "true" : "false");
    if (report.complete) {
        out += ", \"speedUnit\": " + JsonString(SpeedUnitName(report.units.speed));
        out += ", \"motors\": [";
        const char* separator = "";
        for (const MotorSizing& row : report.rows) {
            const MotorSpec& motor = MotorRow(row.motor);
            out += separator;
            out += "{\"motor\": " + JsonString(motor.model) +
                   ", \"family\": " + JsonString(MotorFamily(motor));
            for (const MotorColumn& column : kColumns) {
                if (!column.jsonKey.empty()) {
                    out += ", " + JsonString(column.jsonKey) + ": " + JsonString(column.text(row));
                }
            }
            out += ", \"verdictText\": " + JsonString(row.result.verdictText) +
                   ", \"verdictFlags\": " + std::to_string(row.verdictFlags) +
                   ", \"smallestPassing\": " + (row.smallestPassing ? "true" : "false") +
                   ", \"unusable\": " + (row.unusable ? "true" : "false") +
                   ", \"exceeded\": " + ExceededJson(row) + "}";
            separator = ", ";
        }
        out += "]";
        // An index into rows, negative when there is none. The sign has to be tested before the
        // cast, since -1 would turn into a huge index.
        const int closest = ClosestToPassing(report.rows);
        out += ", \"closestToPassing\": " +
               (closest < 0
                    ? std::string("null")
                    : JsonString(
                          MotorRow(report.rows[static_cast<std::size_t>(closest)].motor).model));
    }
    return out + "}";
}

}  // namespace torvex::calc
