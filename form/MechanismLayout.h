#pragma once

#include <algorithm>
#include <array>

#include "res/ControlIds.h"
#include "res/ResourceIds.h"
#include "units/ListContents.h"
#include "units/Mechanism.h"

// The mechanism group's layout per kind of mechanism, as data.
namespace torvex::layout {

// The tables below have one column per MechanismFamily.

// Where a text comes from: a string of the table, a fixed unit name, a display unit's name, the
// friction force unit of the remembered friction mode, or nothing (the text stays).
enum class TextFrom { Keep, String, Literal, TorqueUnit, AngleUnit, SpeedUnit, FrictionByMode };

struct TextValue {
    TextFrom from = TextFrom::Keep;
    int string = 0;
    const char* literal = "";
};

constexpr TextValue Str(int id) {
    return {TextFrom::String, id, ""};
}
constexpr TextValue Lit(const char* text) {
    return {TextFrom::Literal, 0, text};
}
constexpr TextValue Keep{};
constexpr TextValue Torque{TextFrom::TorqueUnit, 0, ""};
constexpr TextValue Angle{TextFrom::AngleUnit, 0, ""};
constexpr TextValue Speed{TextFrom::SpeedUnit, 0, ""};
constexpr TextValue FrictionUnit{TextFrom::FrictionByMode, 0, ""};

// One text-bound control and its text in the three columns.
struct TextRow {
    int control;
    std::array<TextValue, kMechanismFamilyCount> byFamily;
};

inline constexpr std::array<TextRow, 12> kMechanismTexts{{
    {res::IDC_LOAD_WEIGHT_LABEL,
     {Str(res::IDS_TABLE_WEIGHT), Str(res::IDS_TABLE_WEIGHT), Str(res::IDS_LOAD_WEIGHT)}},
    {res::IDC_FRICTION_UNIT, {FrictionUnit, FrictionUnit, Torque}},
    {res::IDC_MECH_FIELD3_LABEL,
     {Str(res::IDS_BELT_WEIGHT), Str(res::IDS_SCREW_PITCH), Str(res::IDS_LOAD_INERTIA)}},
    {res::IDC_MECH_FIELD3_UNIT, {Lit("kg"), Lit("mm"), Lit("kgcm^2")}},
    {res::IDC_MECH_FIELD4_UNIT, {Lit("kgcm^2"), Lit("kgcm^2"), Keep}},
    {res::IDC_MECH_FIELD5_LABEL,
     {Str(res::IDS_PULLEY_DIAMETER), Str(res::IDS_SCREW_DIAMETER), Keep}},
    {res::IDC_MECH_FIELD6_LABEL, {Str(res::IDS_PULLEY_LENGTH), Str(res::IDS_SCREW_LENGTH), Keep}},
    {res::IDC_EXT_FORCE_LABEL,
     {Str(res::IDS_EXT_FORCE), Str(res::IDS_EXT_FORCE), Str(res::IDS_EXT_TORQUE)}},
    {res::IDC_EXT_FORCE_UNIT, {Lit("N"), Lit("N"), Torque}},
    {res::IDC_R_TABLE_INERTIA_LABEL,
     {Str(res::IDS_TABLE_PART), Str(res::IDS_TABLE_PART), Str(res::IDS_LOAD_PART)}},
    {res::IDC_R_SCREW_PART_LABEL, {Str(res::IDS_PULLEY_PART), Str(res::IDS_SCREW_PART), Keep}},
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

// Strings of the friction-mode and mass-mode items; ModeListSizesOf says how many a family uses.
inline constexpr std::array<std::array<int, 2>, kMechanismFamilyCount> kFrictionItems{{
    {res::IDS_FRICTION_FORCE, res::IDS_FRICTION_COEFFICIENT},
    {res::IDS_FRICTION_FORCE, res::IDS_FRICTION_COEFFICIENT},
    {res::IDS_FRICTION_TORQUE},
}};
inline constexpr std::array<std::array<int, 3>, kMechanismFamilyCount> kMassModeItems{{
    {res::IDS_PULLEY_INERTIA, res::IDS_PULLEY_WEIGHT, res::IDS_PULLEY_SPECIFIC_GRAVITY},
    {res::IDS_SCREW_INERTIA, res::IDS_SCREW_WEIGHT, res::IDS_SCREW_SPECIFIC_GRAVITY},
    {},
}};
static_assert(std::ranges::all_of(kModeListSizes, [](const ModeListSizes& sizes) {
    return sizes.frictionMode <= static_cast<int>(kFrictionItems[0].size()) &&
           sizes.massMode <= static_cast<int>(kMassModeItems[0].size());
}));

// Whether the pulley diameter decides readiness bit 2 (belts) or the bit is simply set.
inline constexpr std::array<bool, kMechanismFamilyCount> kField5Required{true, false, false};

// The mass-mode refinement: field-4 unit and the field-5 and field-6 rows per mode and column.

struct MassModeRule {
    TextValue field4Unit;
    Row field5;
    Row field6;
};

inline constexpr std::array<std::array<MassModeRule, kMechanismFamilyCount>, 3> kMassModeRules{{
    // inertia
    {{{Lit("kgcm^2"), Row::Shown, Row::Hidden},
      {Lit("kgcm^2"), Row::Hidden, Row::Hidden},
      {Keep, Row::Hidden, Row::Hidden}}},
    // weight
    {{{Lit("kg"), Row::Shown, Row::Hidden},
      {Lit("kg"), Row::Shown, Row::Hidden},
      {Keep, Row::Keep, Row::Keep}}},
    // specific gravity
    {{{Lit(""), Row::Shown, Row::Shown},
      {Lit(""), Row::Shown, Row::Shown},
      {Keep, Row::Keep, Row::Keep}}},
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
