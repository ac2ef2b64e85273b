#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/InputReadyMask.h"
#include "engine/MotorCatalogue.h"
#include "engine/SizingCase.h"
#include "res/ResourceIds.h"
#include "units/DisplayUnits.h"
#include "units/ListContents.h"
#include "units/Mechanism.h"

// What each input of a case is: one row per input and list selection, in the order of the case
// file (fields 0-45). A row gives
//   - the case field: the control that holds it in the dialog and its member of SizingCase;
//   - where its plain name stands in the dialog template, and the control that shows its unit;
//   - its meanings, one per column of the choice that decides what the field means: the
//     mechanism family (belt, ball screw, rotary table) for the mechanism group's fields, the
//     reducer's kind (none, gear, pulley) for a reducer's fields, else the same in all three;
//   - for selections, where the list's items come from; for texts, the text of a new case;
//   - its place among the inputs a verdict map runs along.
// A meaning gives the input's stable key, what the number measures (its unit follows from
// that), its captions, its domain, when the formulas read it and the readiness bit it decides.
//
// Keys are lower case words joined by hyphens. A field keeps one key where it means one thing
// (a rotary table's friction is a torque, a belt's a force: both `friction`). Where a field
// means different things by the mechanism family, each meaning has its key, valid only for its
// families: field 3 is `belt-weight`, `screw-lead` or `load-inertia`. A meaning without a key is
// a field the choice leaves unused (hidden, read by no formula); a text typed into it is still
// checked against its domain, as the form marks hidden fields too.
namespace torvex {

// The values a text input of the case may physically take.
enum class InputDomain {
    AnyNumber,      // any finite number: the external force or torque, which may push or pull
    AtLeastZero,    // >= 0: masses, inertias, friction, belt weights, specific gravity
    AboveZero,      // > 0: pitch, diameters, lengths, teeth, speed, acceleration, travel ...
    Percentage,     // 0 < x <= 100: efficiencies
    PositiveWhole,  // a whole number > 0: the encoder resolution
};

// What a number typed into an input measures, and so its unit.
enum class Quantity {
    None,            // a list selection
    Mass,            // kg
    Inertia,         // kgcm^2
    MassByMode,      // as the mass mode says: an inertia (kgcm^2), a mass (kg), a specific gravity
    Length,          // mm
    Percent,         // %
    RatioTerm,       // one side of a gear ratio, no unit
    Force,           // N
    FrictionByMode,  // as the friction mode says: a force (N) or a coefficient (no unit)
    Torque,          // in the display torque unit
    Speed,           // in the unit chosen in the speed unit list
    AccelOrTime,     // an acceleration or its time, in the unit chosen in the acceleration list
    Travel,          // in the unit chosen in the distance unit list
    PulsesPerTurn,   // ppr
    PulseRate,       // pps
};

// The mass modes (of the mechanism or of a reducer) in which the formulas read an input.
enum ReadIn : unsigned {
    kReadAsInertia = 1,
    kReadAsWeight = 2,
    kReadAsDensity = 4,
    kReadAlways = kReadAsInertia | kReadAsWeight | kReadAsDensity,
};

// The mode bit of a mass-mode selection: any other than the weight or specific gravity is read
// as the inertia.
constexpr unsigned ReadInBit(int massMode) {
    return massMode == kMassWeight            ? kReadAsWeight
           : massMode == kMassSpecificGravity ? kReadAsDensity
                                              : kReadAsInertia;
}

// What an input means under one choice of the case.
struct InputMeaning {
    std::string_view key;  // empty: the choice leaves the field unused
    Quantity quantity = Quantity::None;
    // The caption per item of the row's caption list (the first alone when it has none);
    // 0: the caption list's item as the template gives it, else the plain name.
    std::array<int, 3> captions{};
    InputDomain domain = InputDomain::AnyNumber;
    unsigned readIn = 0;    // mass modes in which the formulas read it
    unsigned readyBit = 0;  // the readiness bit it decides; 0: none, or it stays set

    constexpr InputMeaning Caption(int caption) const {
        InputMeaning meaning = *this;
        meaning.captions = {caption, 0, 0};
        return meaning;
    }
    constexpr InputMeaning Captions(std::array<int, 3> byItem) const {
        InputMeaning meaning = *this;
        meaning.captions = byItem;
        return meaning;
    }
    constexpr InputMeaning ReadOnlyIn(unsigned modes) const {
        InputMeaning meaning = *this;
        meaning.readIn = modes;
        return meaning;
    }
    constexpr InputMeaning Ready(unsigned bit) const {
        InputMeaning meaning = *this;
        meaning.readyBit = bit;
        return meaning;
    }
};

// The choice whose item picks the meaning: the columns of CaseInput::meanings (for a reducer,
// its kind: ReducerKind).
enum class DecidedBy { Nothing, Family, Reducer1Kind, Reducer2Kind };

// Where the plain name of a field stands in the dialog template: the text of a label or group
// box, the plain label or group box before a control, or the first item of a list.
enum class NameFrom { Label, PlainBefore, FirstItem };

struct InputName {
    NameFrom from = NameFrom::Label;
    std::string_view control{};
};

// Where a list's items come from.
enum class ListFrom {
    None,           // a text input
    Catalogue,      // the motors of the catalogue
    Template,       // the dialog template's items
    FrictionModes,  // the friction's captions, as many as the mechanism family uses
    MassModes,      // the pulleys' or screw's mass captions, as many as the family uses
    SpeedUnits,     // the unit lists of the motion basis and the mechanism shown
    AccelUnits,
    DistanceUnits,
};

struct CaseInput {
    std::string_view control{};
    int SizingCase::*selection = nullptr;  // exactly one of the two is set
    std::string SizingCase::*text = nullptr;
    InputName name{};
    std::string_view unitControl{};  // the label or list beside it that shows its unit
    DecidedBy decidedBy = DecidedBy::Nothing;
    std::array<InputMeaning, 3> meanings{};
    std::string_view captionList{};  // the list whose chosen item picks the caption
    ListFrom list = ListFrom::None;
    int listSize = 0;  // items of a catalogue or template list (the template's for a mode list)
    std::string_view defaultText{};  // in a new case
    int defaultSelection = -1;
    int mapAxis = 0;  // order among the inputs a verdict map can run along; 0 none

    constexpr CaseInput Default(std::string_view text) const {
        CaseInput input = *this;
        input.defaultText = text;
        return input;
    }
    constexpr CaseInput CaptionFrom(std::string_view list) const {
        CaseInput input = *this;
        input.captionList = list;
        return input;
    }
    constexpr CaseInput MapAxis(int order) const {
        CaseInput input = *this;
        input.mapAxis = order;
        return input;
    }
};

// The builders of the table's rows.
namespace inputs {

// A text input read in every mass mode.
constexpr InputMeaning Is(std::string_view key, Quantity quantity, InputDomain domain) {
    return {key, quantity, {}, domain, kReadAlways, 0};
}
// A list selection.
constexpr InputMeaning Choice(std::string_view key) {
    return {key, Quantity::None, {}, InputDomain::AnyNumber, 0, 0};
}
// A field the choice leaves unused; its text must still lie in `domain`.
constexpr InputMeaning Unused(InputDomain domain = InputDomain::AnyNumber) {
    return {{}, Quantity::None, {}, domain, 0, 0};
}

constexpr InputName Label(std::string_view control) {
    return {NameFrom::Label, control};
}
constexpr InputName Before(std::string_view control) {
    return {NameFrom::PlainBefore, control};
}
constexpr InputName FirstItem(std::string_view control) {
    return {NameFrom::FirstItem, control};
}

// The columns of an input that means the same whatever the case chooses, one that follows the
// mechanism family, and one that follows the kind of reducer 1 or 2 (no reducer: unused, with
// the domain of the reducer's meanings).
struct Meanings {
    DecidedBy by;
    std::array<InputMeaning, 3> columns;
};
constexpr Meanings Same(InputMeaning meaning) {
    return {DecidedBy::Nothing, {meaning, meaning, meaning}};
}
constexpr Meanings ByFamily(InputMeaning belt, InputMeaning screw, InputMeaning rotary) {
    return {DecidedBy::Family, {belt, screw, rotary}};
}
constexpr Meanings ByReducer(int reducer, InputMeaning gear, InputMeaning pulley) {
    const InputDomain domain = gear.key.empty() ? pulley.domain : gear.domain;
    Meanings meanings{reducer == 1 ? DecidedBy::Reducer1Kind : DecidedBy::Reducer2Kind,
                      {Unused(domain), gear, pulley}};
    for (InputMeaning& meaning : meanings.columns) {
        if (meaning.key.empty()) {
            meaning.domain = domain;
        }
    }
    return meanings;
}
constexpr Meanings BothKinds(int reducer, InputMeaning meaning) {
    return ByReducer(reducer, meaning, meaning);
}

constexpr CaseInput Txt(std::string_view control, std::string SizingCase::*text, InputName name,
                        std::string_view unitControl, Meanings meanings) {
    return {.control = control,
            .text = text,
            .name = name,
            .unitControl = unitControl,
            .decidedBy = meanings.by,
            .meanings = meanings.columns};
}
constexpr CaseInput Sel(std::string_view control, int SizingCase::*selection, InputName name,
                        Meanings meanings, ListFrom list, int listSize, int defaultSelection) {
    return {.control = control,
            .selection = selection,
            .name = name,
            .decidedBy = meanings.by,
            .meanings = meanings.columns,
            .list = list,
            .listSize = listSize,
            .defaultSelection = defaultSelection};
}

using enum InputDomain;
using enum Quantity;
using namespace res;

// clang-format off
inline constexpr std::array<CaseInput, 46> kCaseInputs{{
    Sel("IDC_MOTOR_MODEL", &SizingCase::motorModel, Before("IDC_MOTOR_MODEL"),
        Same(Choice("motor").Ready(ReadyBit::Motor)), ListFrom::Catalogue, kMotorCount, -1),

    // Reducer 1, then reducer 2 (chosen only behind reducer 1). Columns: none, gear, pulley.
    Sel("IDC_RED1_TYPE", &SizingCase::red1Type, Before("IDC_RED1_TYPE"),
        Same(Choice("red1-type")), ListFrom::Template, 3, kReducerNone),
    Txt("IDC_RED1_IN", &SizingCase::red1In, Label("IDC_RED1_RATIO_LABEL"), "IDC_RED1_RATIO_UNIT",
        ByReducer(1,
                  Is("red1-in", RatioTerm, AboveZero).Caption(IDS_REDUCTION_RATIO)
                      .Ready(ReadyBit::Red1In),
                  Is("red1-in", Length, AboveZero).Caption(IDS_PULLEY_DIAMETER)
                      .Ready(ReadyBit::Red1In)))
        .MapAxis(14),
    Txt("IDC_RED1_OUT", &SizingCase::red1Out, Label("IDC_RED1_RATIO_LABEL"), "IDC_RED1_RATIO_UNIT",
        ByReducer(1,
                  Is("red1-out", RatioTerm, AboveZero).Caption(IDS_REDUCTION_RATIO)
                      .Ready(ReadyBit::Red1Out),
                  Is("red1-out", Length, AboveZero).Caption(IDS_PULLEY_DIAMETER)
                      .Ready(ReadyBit::Red1Out)))
        .MapAxis(13),
    Sel("IDC_RED1_MASS_MODE", &SizingCase::red1MassMode, Before("IDC_RED1_TYPE"),
        BothKinds(1, Choice("red1-mass-mode")), ListFrom::Template, 2, kMassInertia),
    Txt("IDC_RED1_IN_MASS", &SizingCase::red1InMass, Before("IDC_RED1_TYPE"),
        "IDC_RED1_MASS_UNIT", BothKinds(1, Is("red1-in-mass", MassByMode, AtLeastZero)))
        .MapAxis(16),
    Txt("IDC_RED1_OUT_MASS", &SizingCase::red1OutMass, Before("IDC_RED1_TYPE"),
        "IDC_RED1_MASS_UNIT", BothKinds(1, Is("red1-out-mass", MassByMode, AtLeastZero)))
        .MapAxis(17),
    Txt("IDC_RED1_IN_PCD", &SizingCase::red1InPcd, Label("IDC_RED1_PCD_LABEL"),
        "IDC_RED1_PCD_UNIT",
        ByReducer(1, Is("red1-in-pcd", Length, AboveZero).ReadOnlyIn(kReadAsWeight), Unused()))
        .MapAxis(18),
    Txt("IDC_RED1_OUT_PCD", &SizingCase::red1OutPcd, Label("IDC_RED1_PCD_LABEL"),
        "IDC_RED1_PCD_UNIT",
        ByReducer(1, Is("red1-out-pcd", Length, AboveZero).ReadOnlyIn(kReadAsWeight), Unused()))
        .MapAxis(19),
    Txt("IDC_RED1_BELT_WEIGHT", &SizingCase::red1BeltWeight, Label("IDC_RED1_BELT_WEIGHT_LABEL"),
        "IDC_RED1_BELT_WEIGHT_UNIT",
        ByReducer(1, Unused(), Is("red1-belt-weight", Mass, AtLeastZero)))
        .MapAxis(20),
    Txt("IDC_RED1_EFFICIENCY", &SizingCase::red1Efficiency, Label("IDC_RED1_EFFICIENCY_LABEL"),
        "IDC_RED1_EFFICIENCY_UNIT",
        BothKinds(1, Is("red1-efficiency", Percent, Percentage)
                         .Ready(ReadyBit::Red1Efficiency))).Default("90").MapAxis(15),
    Sel("IDC_RED2_TYPE", &SizingCase::red2Type, Label("IDC_RED2_GROUP"),
        Same(Choice("red2-type")), ListFrom::Template, 3, kReducerNone),
    Txt("IDC_RED2_IN", &SizingCase::red2In, Label("IDC_RED2_RATIO_LABEL"), "IDC_RED2_RATIO_UNIT",
        ByReducer(2,
                  Is("red2-in", RatioTerm, AboveZero).Caption(IDS_REDUCTION_RATIO)
                      .Ready(ReadyBit::Red2In),
                  Is("red2-in", Length, AboveZero).Caption(IDS_PULLEY_DIAMETER)
                      .Ready(ReadyBit::Red2In)))
        .MapAxis(22),
    Txt("IDC_RED2_OUT", &SizingCase::red2Out, Label("IDC_RED2_RATIO_LABEL"), "IDC_RED2_RATIO_UNIT",
        ByReducer(2,
                  Is("red2-out", RatioTerm, AboveZero).Caption(IDS_REDUCTION_RATIO)
                      .Ready(ReadyBit::Red2Out),
                  Is("red2-out", Length, AboveZero).Caption(IDS_PULLEY_DIAMETER)
                      .Ready(ReadyBit::Red2Out)))
        .MapAxis(21),
    Sel("IDC_RED2_MASS_MODE", &SizingCase::red2MassMode, Label("IDC_RED2_GROUP"),
        BothKinds(2, Choice("red2-mass-mode")), ListFrom::Template, 2, kMassInertia),
    Txt("IDC_RED2_IN_MASS", &SizingCase::red2InMass, Label("IDC_RED2_GROUP"),
        "IDC_RED2_MASS_UNIT", BothKinds(2, Is("red2-in-mass", MassByMode, AtLeastZero)))
        .MapAxis(24),
    Txt("IDC_RED2_OUT_MASS", &SizingCase::red2OutMass, Label("IDC_RED2_GROUP"),
        "IDC_RED2_MASS_UNIT", BothKinds(2, Is("red2-out-mass", MassByMode, AtLeastZero)))
        .MapAxis(25),
    Txt("IDC_RED2_IN_PCD", &SizingCase::red2InPcd, Label("IDC_RED2_PCD_LABEL"),
        "IDC_RED2_PCD_UNIT",
        ByReducer(2, Is("red2-in-pcd", Length, AboveZero).ReadOnlyIn(kReadAsWeight), Unused()))
        .MapAxis(26),
    Txt("IDC_RED2_OUT_PCD", &SizingCase::red2OutPcd, Label("IDC_RED2_PCD_LABEL"),
        "IDC_RED2_PCD_UNIT",
        ByReducer(2, Is("red2-out-pcd", Length, AboveZero).ReadOnlyIn(kReadAsWeight), Unused()))
        .MapAxis(27),
    Txt("IDC_RED2_BELT_WEIGHT", &SizingCase::red2BeltWeight, Label("IDC_RED2_BELT_WEIGHT_LABEL"),
        "IDC_RED2_BELT_WEIGHT_UNIT",
        ByReducer(2, Unused(), Is("red2-belt-weight", Mass, AtLeastZero)))
        .MapAxis(28),
    Txt("IDC_RED2_EFFICIENCY", &SizingCase::red2Efficiency, Label("IDC_RED2_EFFICIENCY_LABEL"),
        "IDC_RED2_EFFICIENCY_UNIT",
        BothKinds(2, Is("red2-efficiency", Percent, Percentage)
                         .Ready(ReadyBit::Red2Efficiency))).Default("90").MapAxis(23),

    // The mechanism. Columns: belt, ball screw, rotary table.
    Sel("IDC_MECHANISM", &SizingCase::mechanism, Before("IDC_MECHANISM"),
        Same(Choice("mechanism").Ready(ReadyBit::Mechanism)), ListFrom::Template,
        kMechanismCount, -1),
    // The rotary table shows a load weight, but no formula reads it.
    Txt("IDC_LOAD_WEIGHT", &SizingCase::loadWeight, Label("IDC_LOAD_WEIGHT_LABEL"),
        "IDC_LOAD_WEIGHT_UNIT",
        ByFamily(Is("load-weight", Mass, AtLeastZero).Caption(IDS_TABLE_WEIGHT),
                 Is("load-weight", Mass, AtLeastZero).Caption(IDS_TABLE_WEIGHT),
                 Is("load-weight", Mass, AtLeastZero).Caption(IDS_LOAD_WEIGHT).ReadOnlyIn(0)))
        .MapAxis(2),
    Sel("IDC_FRICTION_MODE", &SizingCase::frictionMode, FirstItem("IDC_FRICTION_MODE"),
        Same(Choice("friction-mode")), ListFrom::FrictionModes, 2, kFrictionForce),
    Txt("IDC_FRICTION", &SizingCase::friction, FirstItem("IDC_FRICTION_MODE"), "IDC_FRICTION_UNIT",
        ByFamily(Is("friction", FrictionByMode, AtLeastZero)
                     .Captions({IDS_FRICTION_FORCE, IDS_FRICTION_COEFFICIENT, 0}),
                 Is("friction", FrictionByMode, AtLeastZero)
                     .Captions({IDS_FRICTION_FORCE, IDS_FRICTION_COEFFICIENT, 0}),
                 Is("friction", Torque, AtLeastZero)
                     .Captions({IDS_FRICTION_TORQUE, IDS_FRICTION_TORQUE, 0})))
        .CaptionFrom("IDC_FRICTION_MODE").MapAxis(7),
    Txt("IDC_MECH_FIELD3", &SizingCase::mechField3, Label("IDC_MECH_FIELD3_LABEL"),
        "IDC_MECH_FIELD3_UNIT",
        ByFamily(Is("belt-weight", Mass, AtLeastZero).Caption(IDS_BELT_WEIGHT),
                 Is("screw-lead", Length, AboveZero).Caption(IDS_SCREW_PITCH),
                 Is("load-inertia", Inertia, AtLeastZero).Caption(IDS_LOAD_INERTIA)))
        .MapAxis(8),
    // The rotary table has no mass mode; its list keeps the items of the mechanism before.
    Sel("IDC_MECH_MASS_MODE", &SizingCase::mechMassMode, Before("IDC_MECH_DETAIL"),
        ByFamily(Choice("pulley-mass-mode"), Choice("screw-mass-mode"), Unused()),
        ListFrom::MassModes, 0, -1),
    Txt("IDC_MECH_FIELD4", &SizingCase::mechField4, Before("IDC_MECH_DETAIL"),
        "IDC_MECH_FIELD4_UNIT",
        ByFamily(Is("pulley-mass", MassByMode, AtLeastZero)
                     .Captions({IDS_PULLEY_INERTIA, IDS_PULLEY_WEIGHT,
                                IDS_PULLEY_SPECIFIC_GRAVITY}),
                 Is("screw-mass", MassByMode, AtLeastZero)
                     .Captions({IDS_SCREW_INERTIA, IDS_SCREW_WEIGHT, IDS_SCREW_SPECIFIC_GRAVITY}),
                 Unused(AtLeastZero)))
        .CaptionFrom("IDC_MECH_MASS_MODE")
        .MapAxis(10),
    // A belt's readiness waits for the pulley diameter; the other families set the bit.
    Txt("IDC_MECH_FIELD5", &SizingCase::mechField5, Label("IDC_MECH_FIELD5_LABEL"),
        "IDC_MECH_FIELD5_UNIT",
        ByFamily(Is("pulley-diameter", Length, AboveZero).Caption(IDS_PULLEY_DIAMETER)
                     .Ready(ReadyBit::MechField5),
                 Is("screw-diameter", Length, AboveZero).Caption(IDS_SCREW_DIAMETER)
                     .ReadOnlyIn(kReadAsWeight | kReadAsDensity),
                 Unused(AboveZero)))
        .MapAxis(9),
    Txt("IDC_MECH_FIELD6", &SizingCase::mechField6, Label("IDC_MECH_FIELD6_LABEL"),
        "IDC_MECH_FIELD6_UNIT",
        ByFamily(Is("pulley-length", Length, AboveZero).Caption(IDS_PULLEY_LENGTH)
                     .ReadOnlyIn(kReadAsDensity),
                 Is("screw-length", Length, AboveZero).Caption(IDS_SCREW_LENGTH)
                     .ReadOnlyIn(kReadAsDensity),
                 Unused(AboveZero)))
        .MapAxis(11),
    Txt("IDC_MECH_FIELD7", &SizingCase::mechField7, Label("IDC_MECH_FIELD7_LABEL"),
        "IDC_MECH_FIELD7_UNIT",
        ByFamily(Unused(Percentage), Is("screw-efficiency", Percent, Percentage),
                 Unused(Percentage))).Default("90").MapAxis(12),

    // The move.
    Sel("IDC_MOTION_BASIS", &SizingCase::motionBasis, Before("IDC_COND_DETAIL"),
        Same(Choice("motion-basis")), ListFrom::Template, 2, kApplicationMotion),
    Txt("IDC_EXT_FORCE", &SizingCase::extForce, Label("IDC_EXT_FORCE_LABEL"),
        "IDC_EXT_FORCE_UNIT",
        ByFamily(Is("ext-force", Force, AnyNumber).Caption(IDS_EXT_FORCE),
                 Is("ext-force", Force, AnyNumber).Caption(IDS_EXT_FORCE),
                 Is("ext-force", Torque, AnyNumber).Caption(IDS_EXT_TORQUE)))
        .MapAxis(6),
    Txt("IDC_SPEED", &SizingCase::speed, Label("IDC_SPEED_LABEL"), "IDC_SPEED_UNIT",
        Same(Is("speed", Speed, AboveZero).Ready(ReadyBit::Speed))).MapAxis(3),
    Sel("IDC_SPEED_UNIT", &SizingCase::speedUnit, Label("IDC_SPEED_LABEL"),
        Same(Choice("speed-unit")), ListFrom::SpeedUnits, 0, -1),
    Sel("IDC_ACCEL_MODE", &SizingCase::accelMode, FirstItem("IDC_ACCEL_MODE"),
        Same(Choice("accel-mode")), ListFrom::Template, 2, kAccelerationGiven),
    // The acceleration, or the time to reach the speed, as the acceleration mode says.
    Txt("IDC_ACCEL", &SizingCase::accel, FirstItem("IDC_ACCEL_MODE"), "IDC_ACCEL_UNIT",
        Same(Is("accel", AccelOrTime, AboveZero).Ready(ReadyBit::Accel)))
        .CaptionFrom("IDC_ACCEL_MODE").MapAxis(1),
    Sel("IDC_ACCEL_UNIT", &SizingCase::accelUnit, FirstItem("IDC_ACCEL_MODE"),
        Same(Choice("accel-unit")), ListFrom::AccelUnits, 0, -1),
    Txt("IDC_DECEL_RATIO", &SizingCase::decelRatio, Label("IDC_DECEL_RATIO_LABEL"),
        "IDC_DECEL_RATIO_UNIT",
        Same(Is("decel-ratio", Percent, AboveZero).Ready(ReadyBit::DecelRatio)))
        .Default("100").MapAxis(5),
    Txt("IDC_DISTANCE", &SizingCase::distance, Label("IDC_DISTANCE_LABEL"), "IDC_DISTANCE_UNIT",
        Same(Is("distance", Travel, AboveZero).Ready(ReadyBit::Distance))).MapAxis(4),
    Sel("IDC_DISTANCE_UNIT", &SizingCase::distanceUnit, Label("IDC_DISTANCE_LABEL"),
        Same(Choice("distance-unit")), ListFrom::DistanceUnits, 0, -1),
    // Up or down: read by the vertical mechanisms.
    Sel("IDC_DIRECTION", &SizingCase::direction, Label("IDC_DIRECTION_LABEL"),
        Same(Choice("direction")), ListFrom::Template, 2, 0),

    // The drive settings feed the pulse-train readouts of every case.
    Txt("IDC_RESOLUTION", &SizingCase::resolution, Before("IDC_RESOLUTION"), {},
        Same(Is("resolution", PulsesPerTurn, PositiveWhole))).Default("1000"),
    // The pulse rate of one step of the speed command.
    Txt("IDC_PPS_UNIT", &SizingCase::ppsUnit, Before("IDC_PPS_UNIT"), {},
        Same(Is("pps-step", PulseRate, AboveZero))).Default("100"),
    // What the speed and torque graphs show.
    Sel("IDC_SPEED_GRAPH_UNIT", &SizingCase::speedGraphUnit, FirstItem("IDC_SPEED_GRAPH_UNIT"),
        Same(Choice("speed-graph")), ListFrom::Template, 3, 0),
    Sel("IDC_TORQUE_GRAPH_UNIT", &SizingCase::torqueGraphUnit, FirstItem("IDC_TORQUE_GRAPH_UNIT"),
        Same(Choice("torque-graph")), ListFrom::Template, 2, 0),
}};
// clang-format on

}  // namespace inputs

using inputs::kCaseInputs;

// The case file field (0-45) of the input `control`. Evaluated while compiling, so a name that
// is not among kCaseInputs stops the build.
consteval int CaseFieldOf(std::string_view control) {
    for (std::size_t i = 0; i < kCaseInputs.size(); ++i) {
        if (kCaseInputs[i].control == control) {
            return static_cast<int>(i);
        }
    }
    throw "no case file field stores this control";
}

// The column of a reducer-kind selection: gear, pulley, or none for any other value.
constexpr std::size_t ReducerKindColumn(int kind) {
    return kind == kReducerGear || kind == kReducerPulley ? static_cast<std::size_t>(kind) : 0;
}

// The column of `input` that `form` chooses with `mechanism`'s layout (without a mechanism, the
// belt's).
std::size_t MeaningColumn(const CaseInput& input, const SizingCase& form,
                          std::optional<Mechanism> mechanism);
const InputMeaning& MeaningOf(int field, const SizingCase& form,
                              std::optional<Mechanism> mechanism);

// The mass mode that decides when a field is read: the mechanism's or its reducer's.
int MassModeOf(const CaseInput& input, const SizingCase& form);

// The unit a mass mode gives a mass input: kgcm^2, kg, or none for a specific gravity.
std::string_view MassModeUnit(int massMode);

// The unit of input `field` as the form shows it beside the input for `form` with
// `mechanism`'s layout and `units`; "" for none.
std::string InputUnitText(const SizingCase& form, std::optional<Mechanism> mechanism,
                          const DisplayUnits& units, int field);

// Whether the unit of `input` follows a choice of the case (a mode, a unit list, the display
// torque unit or the mechanism family), so that the form writes it; else it stands fixed.
bool UnitFollowsChoice(const CaseInput& input);

// The field that `key` names under some choice; nullopt for a key of no input.
std::optional<int> FieldOfKey(std::string_view key);

// The keys of `input`, each once, in column order.
std::vector<std::string_view> KeysOf(const CaseInput& input);

// The first key that names case field `field` (empty for no such field).
std::string_view KeyOfField(int field);

// The readiness bit an input decides under any choice (0 for none).
constexpr unsigned ReadyBitOf(const CaseInput& input) {
    unsigned bit = 0;
    for (const InputMeaning& meaning : input.meanings) {
        bit |= meaning.readyBit;
    }
    return bit;
}

// Each readiness bit belongs to exactly one input, and every bit of the complete mask does.
static_assert([] {
    unsigned seen = 0;
    for (const CaseInput& input : kCaseInputs) {
        if ((seen & ReadyBitOf(input)) != 0) {
            return false;
        }
        seen |= ReadyBitOf(input);
    }
    return seen == INPUT_READY_ALL;
}());
static_assert([] {
    for (const CaseInput& input : kCaseInputs) {
        if ((input.selection == nullptr) == (input.text == nullptr)) {
            return false;
        }
    }
    return true;
}());

// The caption strings of `input` under the choice in column `column`, one per caption-list item.
constexpr const std::array<int, 3>& CaptionsOf(int field, std::size_t column) {
    return kCaseInputs[static_cast<std::size_t>(field)].meanings[column].captions;
}

}  // namespace torvex
