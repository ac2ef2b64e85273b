/*
 * Describes the reducer groups as constant tables, so that one set of rules serves both reducers.
 * kReducer1 and kReducer2 hold the control ids of each group, while kReducerRows names controls by
 * pointer to member, so the same row applied to either object yields that group's ids.
 * ReducerRowShown decides from the row, the kind and the mass mode alone and touches no control.
 */
#pragma once

#include <array>

#include "engine/CaseInputs.h"
#include "res/ControlIds.h"
#include "res/ResourceIds.h"

// Which controls of a reducer group show for each reducer kind, as data.
namespace torvex::layout {

// The controls and readiness bits of one reducer group.
struct ReducerControls {
    // The initialisers below fill these members by position, so a changed order here would still
    // compile but give controls the wrong ids.
    int type, inHead, outHead, ratioLabel, in, colon, out, ratioUnit;
    int massMode, inMass, outMass, massUnit;
    int pcdLabel, inPcd, outPcd, pcdUnit;
    int beltLabel, belt, beltUnit;
    int efficiencyLabel, efficiency, efficiencyUnit;
    unsigned bitIn, bitOut, bitEfficiency;
};

inline constexpr ReducerControls kReducer1{
    res::IDC_RED1_TYPE,
    res::IDC_RED1_IN_HEAD,
    res::IDC_RED1_OUT_HEAD,
    res::IDC_RED1_RATIO_LABEL,
    res::IDC_RED1_IN,
    res::IDC_RED1_RATIO_COLON,
    res::IDC_RED1_OUT,
    res::IDC_RED1_RATIO_UNIT,
    res::IDC_RED1_MASS_MODE,
    res::IDC_RED1_IN_MASS,
    res::IDC_RED1_OUT_MASS,
    res::IDC_RED1_MASS_UNIT,
    res::IDC_RED1_PCD_LABEL,
    res::IDC_RED1_IN_PCD,
    res::IDC_RED1_OUT_PCD,
    res::IDC_RED1_PCD_UNIT,
    res::IDC_RED1_BELT_WEIGHT_LABEL,
    res::IDC_RED1_BELT_WEIGHT,
    res::IDC_RED1_BELT_WEIGHT_UNIT,
    res::IDC_RED1_EFFICIENCY_LABEL,
    res::IDC_RED1_EFFICIENCY,
    res::IDC_RED1_EFFICIENCY_UNIT,
    ReadyBitOf(kCaseInputs[CaseFieldOf("IDC_RED1_IN")]),
    ReadyBitOf(kCaseInputs[CaseFieldOf("IDC_RED1_OUT")]),
    ReadyBitOf(kCaseInputs[CaseFieldOf("IDC_RED1_EFFICIENCY")]),
};

// Has to match kReducer1 place for place: an entry left out would move every later value up one
// member and leave the last bit 0.
inline constexpr ReducerControls kReducer2{
    res::IDC_RED2_TYPE,
    res::IDC_RED2_IN_HEAD,
    res::IDC_RED2_OUT_HEAD,
    res::IDC_RED2_RATIO_LABEL,
    res::IDC_RED2_IN,
    res::IDC_RED2_RATIO_COLON,
    res::IDC_RED2_OUT,
    res::IDC_RED2_RATIO_UNIT,
    res::IDC_RED2_MASS_MODE,
    res::IDC_RED2_IN_MASS,
    res::IDC_RED2_OUT_MASS,
    res::IDC_RED2_MASS_UNIT,
    res::IDC_RED2_PCD_LABEL,
    res::IDC_RED2_IN_PCD,
    res::IDC_RED2_OUT_PCD,
    res::IDC_RED2_PCD_UNIT,
    res::IDC_RED2_BELT_WEIGHT_LABEL,
    res::IDC_RED2_BELT_WEIGHT,
    res::IDC_RED2_BELT_WEIGHT_UNIT,
    res::IDC_RED2_EFFICIENCY_LABEL,
    res::IDC_RED2_EFFICIENCY,
    res::IDC_RED2_EFFICIENCY_UNIT,
    ReadyBitOf(kCaseInputs[CaseFieldOf("IDC_RED2_IN")]),
    ReadyBitOf(kCaseInputs[CaseFieldOf("IDC_RED2_OUT")]),
    ReadyBitOf(kCaseInputs[CaseFieldOf("IDC_RED2_EFFICIENCY")]),
};

// How a row shows for one reducer kind: hidden, shown, or shown only in the weight mode.
enum class Show { No, Yes, ForWeight };

using ReducerControl = int ReducerControls::*;

struct ReducerRow {
    // Test each place for nullptr before applying it to a group object; the colon's row, for one,
    // fills a single place of the four.
    std::array<ReducerControl, 4> controls;  // unused places are nullptr
    // The kind number is itself the index, so the order of the columns is fixed.
    std::array<Show, 3> byKind;              // none, gear, pulley
};

// The first column is No throughout, so a reducer of kind none hides all these rows. The type
// control stands in no row, so these rules never hide it. The colon and the ratio unit exclude
// each other: a gear shows the first, a pulley the second.
inline constexpr std::array<ReducerRow, 9> kReducerRows{{
    {{&ReducerControls::inHead, &ReducerControls::outHead}, {Show::No, Show::Yes, Show::Yes}},
    {{&ReducerControls::ratioLabel}, {Show::No, Show::Yes, Show::Yes}},
    {{&ReducerControls::in, &ReducerControls::out}, {Show::No, Show::Yes, Show::Yes}},
    {{&ReducerControls::colon}, {Show::No, Show::Yes, Show::No}},
    {{&ReducerControls::ratioUnit}, {Show::No, Show::No, Show::Yes}},
    {{&ReducerControls::massMode, &ReducerControls::inMass, &ReducerControls::outMass,
      &ReducerControls::massUnit},
     {Show::No, Show::Yes, Show::Yes}},
    {{&ReducerControls::pcdLabel, &ReducerControls::inPcd, &ReducerControls::outPcd,
      &ReducerControls::pcdUnit},
     {Show::No, Show::ForWeight, Show::No}},
    {{&ReducerControls::beltLabel, &ReducerControls::belt, &ReducerControls::beltUnit},
     {Show::No, Show::No, Show::Yes}},
    {{&ReducerControls::efficiencyLabel, &ReducerControls::efficiency,
      &ReducerControls::efficiencyUnit},
     {Show::No, Show::Yes, Show::Yes}},
}};

// Label of the ratio row per kind (0: left as it is): the caption of the ratio's sides.
inline constexpr std::array<int, 3> kRatioLabelString{
    CaptionsOf(CaseFieldOf("IDC_RED1_IN"), kReducerNone)[0],
    CaptionsOf(CaseFieldOf("IDC_RED1_IN"), kReducerGear)[0],
    CaptionsOf(CaseFieldOf("IDC_RED1_IN"), kReducerPulley)[0]};

// True when `row` shows for a reducer of `kind` in mass mode `massMode`.
constexpr bool ReducerRowShown(const ReducerRow& row, int kind, int massMode) {
    // Tested before the cast below, which would turn -1 into a huge index.
    if (kind < 0 || kind > 2)
        return false;
    const Show show = row.byKind[static_cast<std::size_t>(kind)];
    // The mass mode matters only to a ForWeight row. The PCD row with kind 1 shows in kMassWeight
    // and hides in other modes; with kind 2 it stays hidden whatever the mode.
    return show == Show::Yes || (show == Show::ForWeight && massMode == kMassWeight);
}

}  // namespace torvex::layout
