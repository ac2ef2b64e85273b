// Selection handlers of the motor, the reducers, the mechanism and its modes.
#include <QComboBox>

#include "engine/ResultCaptions.h"
#include "form/MechanismLayout.h"
#include "form/ReducerLayout.h"
#include "form/TorvexDlg.h"
#include "form/UnitLists.h"
#include "res/ControlIds.h"
#include "res/ResourceIds.h"
#include "units/UnitNames.h"

namespace torvex {

using namespace res;

namespace {

// Reacts to a new motor, reducer or mechanism by adjusting the lists, captions, units and rows
// that depend on it, and the readiness bits where the choice affects them. Both reducers share two
// handlers and differ in the ReducerControls passed in. A mechanism change is the longest path: it
// stores the old values, applies the new layout, switches m_state.currentMechanism, and then runs
// the motion, speed and mass mode handlers. Those handlers read their choices from the controls,
// so each selection must be made before its handler is called.
constexpr bool IsReducerKind(int kind) {
    return kind >= 0 && kind <= 2;
}

}  // namespace

void CTorvexDlg::OnCbnSelchangeMotorModel() {
    UpdateData(true);
    const int model = Selection(IDC_MOTOR_MODEL);
    // A negative selection means no motor: its bit is cleared, the reducer 1 and mechanism lists
    // are disabled and the box shows the prompt text instead of an item.
    const bool chosen = model >= 0;
    SetReady(ReadyBit::Motor, chosen);
    EnableControl(IDC_RED1_TYPE, chosen);
    EnableControl(IDC_MECHANISM, chosen);
    Text(IDC_MOTOR_MODEL) =
        chosen ? Combo(IDC_MOTOR_MODEL)->itemText(model) : LoadString(IDS_SELECT_MOTOR);
    RefreshCalculateButton();
    UpdateData(false);
}

// ---- Reducers ---------------------------------------------------------------------------------

void CTorvexDlg::OnCbnSelchangeRed1Type() {
    OnCbnSelchangeReducerType(layout::kReducer1);
}
void CTorvexDlg::OnCbnSelchangeRed2Type() {
    OnCbnSelchangeReducerType(layout::kReducer2);
}
void CTorvexDlg::OnCbnSelchangeRed1MassMode() {
    OnCbnSelchangeReducerMassMode(layout::kReducer1);
}
void CTorvexDlg::OnCbnSelchangeRed2MassMode() {
    OnCbnSelchangeReducerMassMode(layout::kReducer2);
}

// Brings one reducer's readiness bits, rows, ratio label and mass unit in line with its type. A
// type outside 0 to 2 leaves bits and rows as they are.
void CTorvexDlg::OnCbnSelchangeReducerType(const layout::ReducerControls& reducer) {
    UpdateData(true);
    const int kind = Selection(reducer.type);
    const bool first = reducer.type == layout::kReducer1.type;
    const bool present = kind == kReducerGear || kind == kReducerPulley;
    const int massMode = Selection(reducer.massMode);
    if (IsReducerKind(kind)) {
        // Without a reducer its three inputs count as ready, or fields that do not apply would
        // block Calculate. With one, the bits follow the text already there, so an input that
        // reads 0 blocks at once.
        SetReady(reducer.bitIn, !present || IsNonZero(reducer.in));
        SetReady(reducer.bitOut, !present || IsNonZero(reducer.out));
        SetReady(reducer.bitEfficiency, !present || IsNonZero(reducer.efficiency));
        for (const layout::ReducerRow& row : layout::kReducerRows)
            for (layout::ReducerControl control : row.controls)
                if (control)
                    ShowControl(reducer.*control, layout::ReducerRowShown(row, kind, massMode));
    }
    if (present) {
        Text(reducer.ratioLabel) =
            LoadString(layout::kRatioLabelString[static_cast<std::size_t>(kind)]);
        if (massMode == kMassInertia || massMode == kMassWeight)
            Text(reducer.massUnit) = UnitName(MassModeUnit(massMode));
    }
    if (first) {
        // Reducer 2 exists only behind reducer 1; without reducer 1 it is reset to none.
        ShowControl(IDC_RED2_GROUP, present);
        ShowControl(IDC_RED2_TYPE, present);
        // Reducer 2's handler is called after the reset so that its bits become ready; otherwise a
        // zero left in one of its fields would keep Calculate off. The nested call does not come
        // back here, because first is false for reducer 2.
        if (kind == kReducerNone) {
            Select(IDC_RED2_TYPE, kReducerNone);
            OnCbnSelchangeRed2Type();
        }
    }
    RefreshCalculateButton();
    UpdateData(false);
}

void CTorvexDlg::OnCbnSelchangeReducerMassMode(const layout::ReducerControls& reducer) {
    UpdateData(true);
    const int massMode = Selection(reducer.massMode);
    const bool gear = Selection(reducer.type) == kReducerGear;
    if (massMode == kMassInertia || massMode == kMassWeight) {
        Text(reducer.massUnit) = UnitName(MassModeUnit(massMode));
        const bool pcdShown = massMode == kMassWeight && gear;
        // Inertia hides the four controls and weight with a gear shows them. Weight with any other
        // type does neither, so they stay as they were.
        if (massMode == kMassInertia || pcdShown)
            for (int id : {reducer.pcdLabel, reducer.inPcd, reducer.outPcd, reducer.pcdUnit})
                ShowControl(id, pcdShown);
    }
    UpdateData(false);
}

// ---- Mechanism --------------------------------------------------------------------------------

QString CTorvexDlg::InputUnit(const SizingCase& form, std::optional<Mechanism> mechanism,
                              int field) const {
    // The mechanism is passed in because ApplyMechanismLayout runs while m_state.currentMechanism
    // still names the one being left.
    return UnitName(InputUnitText(form, mechanism, m_state.displayUnits, field));
}

QString CTorvexDlg::LayoutText(const layout::TextValue& value) const {
    const DisplayUnits& units = m_state.displayUnits;
    switch (value.from) {
        case layout::TextFrom::Literal:
            return QString::fromLatin1(value.literal);
        case layout::TextFrom::AngleUnit:
            return UnitName(AngleUnitName(units.angle));
        case layout::TextFrom::SpeedUnit:
            return UnitName(SpeedUnitName(units.speed));
    }
    return QString();
}

// Sets up the form for a mechanism that is not current yet, which is why its memory is fetched
// with MemoryOf and not with CurrentMemory. Apart from the list lengths and the remembered modes,
// what is shown depends on the family.
void CTorvexDlg::ApplyMechanismLayout(Mechanism mechanism) {
    const std::size_t family = ColumnOf(FamilyOf(mechanism));
    const MechanismMemory& memory = m_state.MemoryOf(mechanism);
    const ModeListSizes& sizes = ModeListSizesOf(mechanism);

    QStringList frictionItems;
    for (int i = 0; i < sizes.frictionMode; ++i)
        frictionItems << LoadString(layout::kFrictionItems[family][static_cast<std::size_t>(i)]);
    FillList(IDC_FRICTION_MODE, frictionItems);
    // The remembered modes are selected before CaptureCase below, since the unit texts are worked
    // out from the captured case.
    Select(IDC_FRICTION_MODE, memory.frictionMode);

    if (sizes.massMode > 0) {
        QStringList massItems;
        for (int i = 0; i < sizes.massMode; ++i)
            massItems << LoadString(layout::kMassModeItems[family][static_cast<std::size_t>(i)]);
        FillList(IDC_MECH_MASS_MODE, massItems);
        Select(IDC_MECH_MASS_MODE, memory.massMode);
    }

    // The captions and units of the inputs whose meaning follows the family, as the lists
    // chosen above make them; a field the family leaves unused keeps its texts.
    const SizingCase form = CaptureCase();
    for (std::size_t field = 0; field < kCaseInputs.size(); ++field) {
        const CaseInput& input = kCaseInputs[field];
        const InputMeaning& meaning = input.meanings[family];
        if (input.decidedBy != DecidedBy::Family || meaning.key.empty())
            continue;
        if (input.name.from == NameFrom::Label && meaning.captions[0] != 0)
            Text(ControlId(input.name.control)) = LoadString(meaning.captions[0]);
        if (UnitFollowsChoice(input))
            Text(ControlId(input.unitControl)) =
                InputUnit(form, mechanism, static_cast<int>(field));
    }
    for (const ResultCaption& caption : kResultCaptions) {
        if (caption.byFamily[family] != 0)
            Text(ControlId(caption.label)) = LoadString(caption.byFamily[family]);
    }
    for (const layout::TextRow& row : layout::kMechanismTexts)
        Text(row.control) = LayoutText(row.byFamily[family]);
    Text(layout::kAppSpeedUnitText.control) =
        LayoutText(layout::kAppSpeedUnitText.byFamily[family]);

    for (const layout::ShowRow& row : layout::kMechanismRows) {
        const layout::Row show = row.byFamily[family];
        // Keep leaves the row as the previous mechanism had it.
        if (show == layout::Row::Keep)
            continue;
        for (int id : row.controls)
            ShowControl(id, show == layout::Row::Shown);
    }

    // Where the family requires field 5 its bit follows the text; elsewhere the bit is set, so
    // that an unused field cannot hold back Calculate.
    if (layout::kField5Required[family]) {
        SetReady(ReadyBit::MechField5, IsNonZero(IDC_MECH_FIELD5));
    } else {
        SetReady(ReadyBit::MechField5, true);
        if (FamilyOf(mechanism) == MechanismFamily::BallScrew)
            RefreshCalculateButton();
    }
}

void CTorvexDlg::OnCbnSelchangeMechanism() {
    UpdateData(true);
    // Read before the layout touches a unit text. The copy goes into the memory of the mechanism
    // being left, and RestoreValuesWithUnits later uses it to tell which units have changed.
    const ValuesWithUnits before = ShownValuesWithUnits();
    if (MechanismMemory* left = m_state.CurrentMemory())
        left->values = before;
    ShowControl(IDC_MECH_PICTURE, true);
    SetReady(ReadyBit::Mechanism, true);
    const std::optional<Mechanism> mechanism = MechanismOfIndex(Selection(IDC_MECHANISM));
    RefreshMechanismView();
    if (mechanism)
        ApplyMechanismLayout(*mechanism);
    UpdateData(false);
    UpdateData(true);
    // From here on the handlers below work for the new mechanism; switching earlier would have
    // stored the old values under it.
    m_state.currentMechanism = mechanism;
    if (mechanism) {
        MechanismMemory& memory = m_state.MemoryOf(*mechanism);
        // The basis is selected first because the handler reads it from the list to choose the
        // units and the remembered record.
        Select(IDC_MOTION_BASIS, memory.motionBasis);
        OnCbnSelchangeMotionBasis();
        const BasisMemory& remembered = memory.ForBasis(memory.motionBasis);
        Select(IDC_SPEED_UNIT, remembered.speedUnit);
        // The handler below reads the mode from the list, so it is selected first. If it is the
        // given acceleration, the unit lists are filled a second time, now with this mechanism's
        // own mode.
        Select(IDC_ACCEL_MODE, remembered.accelMode);
        OnCbnSelchangeAccelMode();
    }
    RefreshCalculateButton();
    UpdateData(false);
    OnCbnSelchangeSpeedUnit();
    OnCbnSelchangeMechMassMode();
    // Comes last because it compares the units as finally shown. With m_replayingCase set it is
    // skipped, so remembered values do not replace those in the fields.
    if (!m_replayingCase)
        RestoreValuesWithUnits(before);
}

void CTorvexDlg::OnCbnSelchangeFrictionMode() {
    UpdateData(true);
    const int mode = Selection(IDC_FRICTION_MODE);
    // Friction can change its unit with the mode when the mechanism is linear; otherwise the label
    // is left alone.
    if (IsLinear(m_state.currentMechanism))
        Text(IDC_FRICTION_UNIT) =
            InputUnit(CaptureCase(), m_state.currentMechanism, CaseFieldOf("IDC_FRICTION"));
    if (MechanismMemory* memory = m_state.CurrentMemory())
        memory->frictionMode = mode;
    UpdateData(false);
}

void CTorvexDlg::OnCbnSelchangeMechMassMode() {
    UpdateData(true);
    const int mode = Selection(IDC_MECH_MASS_MODE);
    const std::optional<Mechanism> mechanism = m_state.currentMechanism;
    // The mode indexes kMassModeRules and the mechanism gives the column, so both must be valid
    // before the lookup.
    if (mode >= 0 && mode <= 2 && mechanism) {
        const layout::MassModeRule& rule =
            layout::kMassModeRules[static_cast<std::size_t>(mode)][ColumnOf(FamilyOf(*mechanism))];
        if (IsLinear(mechanism))
            Text(IDC_MECH_FIELD4_UNIT) =
                InputUnit(CaptureCase(), mechanism, CaseFieldOf("IDC_MECH_FIELD4"));
        const std::pair<layout::Row, const std::array<int, 3>&> rows[] = {
            {rule.field5, layout::kField5Row}, {rule.field6, layout::kField6Row}};
        for (const auto& [show, ids] : rows)
            if (show != layout::Row::Keep)
                for (int id : ids)
                    ShowControl(id, show == layout::Row::Shown);
    }
    // Stored even if the mode is outside 0 to 2 and no rows were changed.
    if (MechanismMemory* memory = m_state.CurrentMemory())
        memory->massMode = mode;
    UpdateData(false);
}

}  // namespace torvex
