#pragma once

#include <algorithm>
#include <array>

#include "engine/CaseInputs.h"
#include "res/ControlIds.h"
#include "res/ResourceIds.h"
#include "units/ListContents.h"
#include "units/Mechanism.h"

// The mechanism group's layout per kind of mechanism, as data.
namespace torvex::layout {

// The tables below have one column per MechanismFamily.

// Where a text comes from: a fixed unit name or a display unit's name.
enum class TextFrom { Literal, AngleUnit, SpeedUnit };

struct TextValue {
    TextFrom from = TextFrom::Literal;
    const char* literal = "";
};

constexpr TextValue Lit(const char* text) {
    return {TextFrom::Literal, text};
}
constexpr TextValue Angle{TextFrom::AngleUnit, ""};
constexpr TextValue Speed{TextFrom::SpeedUnit, ""};

// One text-bound control and its text in the three columns.
struct TextRow {
    int control;
    std::array<TextValue, kMechanismFamilyCount> byFamily;
};

// The unit of the application distance readout follows the family. The inputs' captions and
// units follow it as kCaseInputs says, the results' captions as kResultCaptions says.
inline constexpr std::array<TextRow, 1> kMechanismTexts{{
    {res::IDC_APP_DISTANCE_UNIT, {Lit("mm"), Lit("mm"), Angle}},
}};

// The application speed unit follows the same rule; it is kept apart because the speed-unit
// handler also writes it.
inline constexpr TextRow kAppSpeedUnitText{res::IDC_APP_SPEED_UNIT,
                                           {Lit("mm/s"), Lit("mm/s"), Speed}};

// What a row of controls does: stays as it is, shows or hides.
enum class Row { Keep, Shown, Hidden };

// One row of controls and how it shows in the three columns.
struct ShowRow {
    std::array<int, 3> controls;
    std::array<Row, kMechanismFamilyCount> byFamily;
};

constexpr Row S = Row::Shown;
constexpr Row H = Row::Hidden;

inline constexpr std::array<ShowRow, 10> kMechanismRows{{
    {{res::IDC_LOAD_WEIGHT_LABEL, res::IDC_LOAD_WEIGHT, res::IDC_LOAD_WEIGHT_UNIT}, {S, S, S}},
    {{res::IDC_FRICTION_MODE, res::IDC_FRICTION, res::IDC_FRICTION_UNIT}, {S, S, S}},
    {{res::IDC_MECH_FIELD3_LABEL, res::IDC_MECH_FIELD3, res::IDC_MECH_FIELD3_UNIT}, {S, S, S}},
    {{res::IDC_MECH_MASS_MODE, res::IDC_MECH_FIELD4, res::IDC_MECH_FIELD4_UNIT}, {S, S, H}},
    {{res::IDC_MECH_FIELD5_LABEL, res::IDC_MECH_FIELD5, res::IDC_MECH_FIELD5_UNIT}, {S, H, H}},
    // On the belts and screws the mass-mode handler decides about the field-6 row.
    {{res::IDC_MECH_FIELD6_LABEL, res::IDC_MECH_FIELD6, res::IDC_MECH_FIELD6_UNIT},
     {Row::Keep, Row::Keep, H}},
    {{res::IDC_MECH_FIELD7_LABEL, res::IDC_MECH_FIELD7, res::IDC_MECH_FIELD7_UNIT}, {H, S, H}},
    {{res::IDC_R_TABLE_INERTIA_LABEL, res::IDC_R_TABLE_INERTIA, res::IDC_R_TABLE_INERTIA_UNIT},
     {S, S, S}},
    {{res::IDC_R_SCREW_PART_LABEL, res::IDC_R_PULLEY_SCREW_INERTIA, res::IDC_R_SCREW_PART_UNIT},
     {S, S, H}},
    {{res::IDC_R_BELT_PART_LABEL, res::IDC_R_BELT_INERTIA, res::IDC_R_BELT_PART_UNIT}, {S, H, H}},
}};

// Strings of the friction-mode and mass-mode items: the captions of the friction and of the
// pulleys' or screw's mass; ModeListSizesOf says how many a family uses.
constexpr std::array<std::array<int, 3>, kMechanismFamilyCount> CaptionsByFamily(int field) {
    return {CaptionsOf(field, 0), CaptionsOf(field, 1), CaptionsOf(field, 2)};
}
inline constexpr auto kFrictionItems = CaptionsByFamily(CaseFieldOf("IDC_FRICTION"));
inline constexpr auto kMassModeItems = CaptionsByFamily(CaseFieldOf("IDC_MECH_FIELD4"));
static_assert(std::ranges::all_of(kModeListSizes, [](const ModeListSizes& sizes) {
    return sizes.frictionMode <= static_cast<int>(kFrictionItems[0].size()) &&
           sizes.massMode <= static_cast<int>(kMassModeItems[0].size());
}));

// Whether the pulley diameter decides readiness bit 2 (belts) or the bit is simply set.
inline constexpr std::array<bool, kMechanismFamilyCount> kField5Required = [] {
    std::array<bool, kMechanismFamilyCount> required{};
    for (std::size_t family = 0; family < required.size(); ++family) {
        required[family] =
            kCaseInputs[CaseFieldOf("IDC_MECH_FIELD5")].meanings[family].readyBit != 0;
    }
    return required;
}();

// The mass-mode refinement: the field-5 and field-6 rows per mode and column (the field-4 unit
// follows the mode as kCaseInputs says).

struct MassModeRule {
    Row field5;
    Row field6;
};

inline constexpr std::array<std::array<MassModeRule, kMechanismFamilyCount>, 3> kMassModeRules{{
    // inertia
    {{{Row::Shown, Row::Hidden}, {Row::Hidden, Row::Hidden}, {Row::Hidden, Row::Hidden}}},
    // weight
    {{{Row::Shown, Row::Hidden}, {Row::Shown, Row::Hidden}, {Row::Keep, Row::Keep}}},
    // specific gravity
    {{{Row::Shown, Row::Shown}, {Row::Shown, Row::Shown}, {Row::Keep, Row::Keep}}},
}};

inline constexpr std::array<int, 3> kField5Row{res::IDC_MECH_FIELD5_LABEL, res::IDC_MECH_FIELD5,
                                               res::IDC_MECH_FIELD5_UNIT};
inline constexpr std::array<int, 3> kField6Row{res::IDC_MECH_FIELD6_LABEL, res::IDC_MECH_FIELD6,
                                               res::IDC_MECH_FIELD6_UNIT};

// The picture of each mechanism, in the order of Mechanism.
inline constexpr std::array<int, kMechanismCount> kMechanismPictures{
    res::IDB_BELT_HORIZONTAL, res::IDB_BELT_VERTICAL, res::IDB_BALL_SCREW_HORIZONTAL,
    res::IDB_BALL_SCREW_VERTICAL, res::IDB_ROTARY_TABLE};

// Rows shown only for the vertical mechanisms.
inline constexpr std::array<int, 5> kVerticalRows{
    res::IDC_DIRECTION_LABEL, res::IDC_DIRECTION, res::IDC_R_GRAVITY_TORQUE_LABEL,
    res::IDC_R_GRAVITY_TORQUE, res::IDC_R_GRAVITY_TORQUE_UNIT};

// The operating-condition controls, in the order they are shown once a mechanism is chosen.
inline constexpr std::array<int, 16> kConditionControls{
    res::IDC_EXT_FORCE_LABEL,
    res::IDC_EXT_FORCE,
    res::IDC_MOTION_BASIS,
    res::IDC_SPEED_LABEL,
    res::IDC_SPEED,
    res::IDC_SPEED_UNIT,
    res::IDC_ACCEL_MODE,
    res::IDC_ACCEL,
    res::IDC_ACCEL_UNIT,
    res::IDC_DECEL_RATIO,
    res::IDC_DECEL_RATIO_UNIT,
    res::IDC_DISTANCE_LABEL,
    res::IDC_DISTANCE,
    res::IDC_DISTANCE_UNIT,
    res::IDC_EXT_FORCE_UNIT,
    res::IDC_DECEL_RATIO_LABEL,
};

}  // namespace torvex::layout
