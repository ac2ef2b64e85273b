#include "tools/calc/TextReport.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/SizingResult.h"
#include "units/Mechanism.h"
#include "units/UnitNames.h"

namespace torvex::calc {

namespace {

// A text in both languages, Japanese first.
struct Words {
    std::string_view ja;
    std::string_view en;
};

enum class Unit { None, Inertia, Torque, Percent, Speed, Accel, Seconds };

// Which mechanisms show a row.
enum class Shown { Always, Linear, Belts, Vertical };

constexpr Shown kAll = Shown::Always;
constexpr Shown kBelts = Shown::Belts;
constexpr Shown kLinear = Shown::Linear;
constexpr Shown kVertical = Shown::Vertical;

// Labels that change with the mechanism family: one per column of MechanismFamily.
struct ResultRow {
    std::string_view control;
    std::array<Words, kMechanismFamilyCount> label;
    Unit unit;
    Shown shownFor;
};

constexpr std::array<Words, kMechanismFamilyCount> Same(Words words) {
    return {words, words, words};
}

struct Group {
    Words title;
    std::array<ResultRow, 7> rows;
    std::size_t count;
};

constexpr std::array<Group, 3> kGroups{{
    {{"モータ軸換算イナーシャ", "Inertia at the motor shaft"},
     {{
         {"IDC_R_MOTOR_INERTIA", Same({"モータイナーシャ", "Motor inertia"}), Unit::Inertia, kAll},
         {"IDC_R_REDUCER_INERTIA", Same({"減速機分", "Reducers"}), Unit::Inertia, kAll},
         {"IDC_R_TABLE_INERTIA",
          {{{"テーブル分", "Table"}, {"テーブル分", "Table"}, {"負荷分", "Load"}}},
          Unit::Inertia,
          kAll},
         {"IDC_R_PULLEY_SCREW_INERTIA",
          {{{"プーリ分", "Pulleys"}, {"ボールネジ分", "Ball screw"}, {"", ""}}},
          Unit::Inertia,
          kLinear},
         {"IDC_R_BELT_INERTIA", Same({"ベルト分", "Belt"}), Unit::Inertia, kBelts},
         {"IDC_R_TOTAL_INERTIA", Same({"合計", "Total"}), Unit::Inertia, kAll},
         {"IDC_R_INERTIA_RATIO", Same({"イナーシャ比", "Inertia ratio"}), Unit::None, kAll},
     }},
     7},
    {{"モータ軸トルク", "Torque at the motor shaft"},
     {{
         {"IDC_R_EXT_TORQUE", Same({"外力分", "External force"}), Unit::Torque, kAll},
         {"IDC_R_ACCEL_TORQUE", Same({"加速分", "Acceleration"}), Unit::Torque, kAll},
         {"IDC_R_FRICTION_TORQUE", Same({"摩擦分", "Friction"}), Unit::Torque, kAll},
         {"IDC_R_GRAVITY_TORQUE", Same({"テーブル自重分", "Table weight"}), Unit::Torque,
          kVertical},
         {"IDC_R_TOTAL_TORQUE", Same({"合計", "Total"}), Unit::Torque, kAll},
         {"IDC_R_TORQUE_RATIO", Same({"最大トルク比", "Max. torque ratio"}), Unit::Percent, kAll},
     }},
     6},
    {{"モータ動作", "Motor motion"},
     {{
         {"IDC_R_MAX_SPEED", Same({"最高速度", "Max. speed"}), Unit::Speed, kAll},
         {"IDC_R_ACCEL", Same({"加速度", "Acceleration"}), Unit::Accel, kAll},
         {"IDC_R_ACCEL_TIME", Same({"加速時間", "Acceleration time"}), Unit::Seconds, kAll},
         {"IDC_R_CONST_TIME", Same({"一定速時間", "Constant speed time"}), Unit::Seconds, kAll},
         {"IDC_R_DECEL_TIME", Same({"減速時間", "Deceleration time"}), Unit::Seconds, kAll},
         {"IDC_R_TOTAL_TIME", Same({"総移動時間", "Total move time"}), Unit::Seconds, kAll},
         {"IDC_R_LOAD_FACTOR", Same({"負荷率", "Load factor"}), Unit::Percent, kAll},
     }},
     7},
}};

constexpr Words kVerdictTitle{"判定", "Verdict"};
constexpr Words kIncomplete{"入力が揃っていないため計算していません",
                            "Inputs are incomplete: not calculated"};

std::string_view In(Words words, OutputLanguage language) {
    return language == OutputLanguage::Japanese ? words.ja : words.en;
}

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

// Columns a terminal gives a UTF-8 text: two for East Asian wide characters, one otherwise.
std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) {
            continue;
        }
        width += byte >= 0xE3 ? 2 : 1;  // lead bytes of U+3000 and above
    }
    return width;
}

std::string Padded(std::string_view text, std::size_t width) {
    std::string out(text);
    const std::size_t used = DisplayWidth(text);
    out.append(used < width ? width - used : 0, ' ');
    return out;
}

std::string_view ResultText(const CaseReport& report, std::string_view control) {
    for (const auto& [name, text] : report.results) {
        if (name == control) {
            return text;
        }
    }
    return "";
}

constexpr std::size_t kLabelWidth = 20;
constexpr std::size_t kValueWidth = 12;

}  // namespace

std::string TextReport(const CaseReport& report, OutputLanguage language) {
    std::string out = report.file + "\n";
    if (!report.complete) {
        out += "  " + std::string(In(kIncomplete, language)) + " (InputReadyMask " +
               std::to_string(report.inputReadyMask) + ")\n";
        return out;
    }
    const std::size_t kind =
        ColumnOf(report.mechanism ? FamilyOf(*report.mechanism) : MechanismFamily::Belt);
    for (const Group& group : kGroups) {
        out += "  " + std::string(In(group.title, language)) + "\n";
        for (std::size_t i = 0; i < group.count; ++i) {
            const ResultRow& row = group.rows[i];
            if (!RowShown(row.shownFor, report.mechanism)) {
                continue;
            }
            const std::string_view value = ResultText(report, row.control);
            out += "    " + Padded(In(row.label[kind], language), kLabelWidth) +
                   std::string(kValueWidth > value.size() ? kValueWidth - value.size() : 0, ' ') +
                   std::string(value) + "  " + std::string(UnitName(row.unit, report.units));
            while (!out.empty() && out.back() == ' ') {
                out.pop_back();
            }
            out += "\n";
        }
    }
    out += "  " + std::string(In(kVerdictTitle, language)) + "  " +
           std::string(ResultText(report, "IDC_VERDICT_MARK")) + "\n";
    std::string_view verdict = ResultText(report, "IDC_VERDICT_TEXT");
    while (!verdict.empty()) {
        const auto end = verdict.find("\r\n");
        out += "    " + std::string(verdict.substr(0, end)) + "\n";
        verdict = end == std::string_view::npos ? std::string_view() : verdict.substr(end + 2);
    }
    return out;
}

}  // namespace torvex::calc
