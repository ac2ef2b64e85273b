/*
 * Renders a sized case as indented text: the file, three groups of results, then the verdict. A
 * constant table lists the rows, and each row finds its value in the report by control name, its
 * label by mechanism family and its unit by the case's display units. Rows that do not apply to
 * the mechanism are left out. An incomplete case ends after one line that gives the input mask.
 */
#include "tools/calc/TextReport.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/ResultCaptions.h"
#include "engine/SizingResult.h"
#include "res/MessageIds.h"
#include "res/ResourceIds.h"
#include "tools/calc/TextColumns.h"
#include "units/Mechanism.h"
#include "units/UnitNames.h"

namespace torvex::calc {

namespace {

enum class Unit { None, Inertia, Torque, Percent, Speed, Accel, Seconds };

// Which mechanisms show a row.
enum class Shown { Always, Linear, Belts, Vertical };

constexpr Shown kAll = Shown::Always;
constexpr Shown kBelts = Shown::Belts;
constexpr Shown kLinear = Shown::Linear;
constexpr Shown kVertical = Shown::Vertical;

// Labels (string numbers) that change with the mechanism family: one per column of
// MechanismFamily; 0 for a row with no label.
struct ResultRow {
    // Must equal a name in report.results exactly; a name that is not found prints as a row with
    // an empty value.
    std::string_view control;
    std::array<int, kMechanismFamilyCount> label;
    Unit unit;
    Shown shownFor;
};

// Repeats one label for every family. The three values must match kMechanismFamilyCount, in step
// with the columns ColumnOf returns.
constexpr std::array<int, kMechanismFamilyCount> Same(int label) {
    return {label, label, label};
}

struct Group {
    int title;
    std::array<ResultRow, 7> rows;
    // How many of the seven slots are filled. The torque group uses 6; its last slot is an empty
    // row that must not be printed.
    std::size_t count;
};

// Groups and rows are printed in this order. When adding a row, raise the group's count as well,
// or the row is never reached.
constexpr std::array<Group, 3> kGroups{{
    {res::IDS_REPORT_INERTIA_GROUP,
     {{
         {"IDC_R_MOTOR_INERTIA", Same(res::IDS_REPORT_MOTOR_INERTIA), Unit::Inertia, kAll},
         {"IDC_R_REDUCER_INERTIA", Same(res::IDS_REPORT_REDUCER_INERTIA), Unit::Inertia, kAll},
         {"IDC_R_TABLE_INERTIA", ResultCaptionsOf("IDC_R_TABLE_INERTIA"), Unit::Inertia, kAll},
         {"IDC_R_PULLEY_SCREW_INERTIA", ResultCaptionsOf("IDC_R_PULLEY_SCREW_INERTIA"),
          Unit::Inertia, kLinear},
         {"IDC_R_BELT_INERTIA", Same(res::IDS_REPORT_BELT_INERTIA), Unit::Inertia, kBelts},
         {"IDC_R_TOTAL_INERTIA", Same(res::IDS_REPORT_TOTAL), Unit::Inertia, kAll},
         {"IDC_R_INERTIA_RATIO", Same(res::IDS_REPORT_INERTIA_RATIO), Unit::None, kAll},
     }},
     7},
    {res::IDS_REPORT_TORQUE_GROUP,
     {{
         {"IDC_R_EXT_TORQUE", Same(res::IDS_REPORT_EXT_TORQUE), Unit::Torque, kAll},
         {"IDC_R_ACCEL_TORQUE", Same(res::IDS_REPORT_ACCEL_TORQUE), Unit::Torque, kAll},
         {"IDC_R_FRICTION_TORQUE", Same(res::IDS_REPORT_FRICTION_TORQUE), Unit::Torque, kAll},
         {"IDC_R_GRAVITY_TORQUE", Same(res::IDS_REPORT_GRAVITY_TORQUE), Unit::Torque, kVertical},
         {"IDC_R_TOTAL_TORQUE", Same(res::IDS_REPORT_TOTAL), Unit::Torque, kAll},
         {"IDC_R_TORQUE_RATIO", Same(res::IDS_REPORT_TORQUE_RATIO), Unit::Percent, kAll},
     }},
     6},
    {res::IDS_REPORT_MOTION_GROUP,
     {{
         {"IDC_R_MAX_SPEED", Same(res::IDS_REPORT_MAX_SPEED), Unit::Speed, kAll},
         {"IDC_R_ACCEL", Same(res::IDS_REPORT_ACCEL), Unit::Accel, kAll},
         {"IDC_R_ACCEL_TIME", Same(res::IDS_REPORT_ACCEL_TIME), Unit::Seconds, kAll},
         {"IDC_R_CONST_TIME", Same(res::IDS_REPORT_CONST_TIME), Unit::Seconds, kAll},
         {"IDC_R_DECEL_TIME", Same(res::IDS_REPORT_DECEL_TIME), Unit::Seconds, kAll},
         {"IDC_R_TOTAL_TIME", Same(res::IDS_REPORT_TOTAL_TIME), Unit::Seconds, kAll},
         {"IDC_R_LOAD_FACTOR", Same(res::IDS_REPORT_LOAD_FACTOR), Unit::Percent, kAll},
     }},
     7},
}};

// While no mechanism is shown, every row is.
bool RowShown(Shown shown, std::optional<Mechanism> mechanism) {
    if (!mechanism) {
        return true;
    }
    switch (shown) {
        case Shown::Linear:
            return IsLinear(mechanism);
        case Shown::Belts:
            return FamilyOf(*mechanism) == MechanismFamily::Belt;
        case Shown::Vertical:
            return IsVertical(*mechanism);
        case Shown::Always:
            break;
    }
    return true;
}

// Torque and speed follow the units chosen for display; the other names are fixed, so those
// results have to arrive already in these units.
std::string_view UnitName(Unit unit, const DisplayUnits& units) {
    switch (unit) {
        case Unit::Inertia:
            return "kgcm^2";
        case Unit::Torque:
            return TorqueUnitName(units.torque);
        case Unit::Percent:
            return "%";
        case Unit::Speed:
            return SpeedUnitName(units.speed);
        case Unit::Accel:
            return "rad/s^2";
        case Unit::Seconds:
            return "sec";
        case Unit::None:
            break;
    }
    return "";
}

// Returns a view into the report's own strings, so the report has to outlive it.
std::string_view ResultText(const CaseReport& report, std::string_view control) {
    for (const auto& [name, text] : report.results) {
        if (name == control) {
            return text;
        }
    }
    return "";
}

constexpr std::size_t kLabelWidth = 20;
// Values are right-aligned by byte count: "12.34" gets 7 spaces before it. One of 12 bytes or more
// gets none and starts right after the label's padding.
constexpr std::size_t kValueWidth = 12;

}  // namespace

std::string TextReport(const CaseReport& report, const res::ResourceSet& resources) {
    const auto text = [&resources](int id) {
        // Label 0 stands for no label and must not reach the string table.
        return id == 0 ? std::string_view{} : resources.string(id);
    };
    std::string out = report.file + "\n";
    if (!report.complete) {
        out += "  " + std::string(text(res::IDS_REPORT_INCOMPLETE)) + " (InputReadyMask " +
               std::to_string(report.inputReadyMask) + ")\n";
        return out;
    }
    // Without a mechanism the labels come from the belt column, matching RowShown, which then
    // shows every row, those for belts included.
    const std::size_t kind =
        ColumnOf(report.mechanism ? FamilyOf(*report.mechanism) : MechanismFamily::Belt);
    for (const Group& group : kGroups) {
        out += "  " + std::string(text(group.title)) + "\n";
        for (std::size_t i = 0; i < group.count; ++i) {
            const ResultRow& row = group.rows[i];
            if (!RowShown(row.shownFor, report.mechanism)) {
                continue;
            }
            const std::string_view value = ResultText(report, row.control);
            out += "    " + Padded(text(row.label[kind]), kLabelWidth) +
                   std::string(kValueWidth > value.size() ? kValueWidth - value.size() : 0, ' ') +
                   std::string(value) + "  " + std::string(UnitName(row.unit, report.units));
            // A row without a unit ends in the two separating spaces, and an empty value leaves
            // still more. Only spaces are removed, so the loop stops at the previous line break at
            // the latest.
            while (!out.empty() && out.back() == ' ') {
                out.pop_back();
            }
            out += "\n";
        }
    }
    out += "  " + std::string(text(res::IDS_REPORT_VERDICT)) + "  " +
           std::string(ResultText(report, "IDC_VERDICT_MARK")) + "\n";
    // The verdict text separates its lines with CR LF; each is printed with its own indent. An
    // empty verdict prints nothing here.
    std::string_view verdict = ResultText(report, "IDC_VERDICT_TEXT");
    while (!verdict.empty()) {
        const auto end = verdict.find("\r\n");
        out += "    " + std::string(verdict.substr(0, end)) + "\n";
        // The + 2 skips the CR LF pair: for "A\r\nB" end is 1 and the rest starts at 3. With no
        // pair left, substr above has already taken the whole remainder, and the empty view ends
        // the loop. A closing CR LF adds no blank line.
        verdict = end == std::string_view::npos ? std::string_view() : verdict.substr(end + 2);
    }
    return out;
}

}  // namespace torvex::calc
