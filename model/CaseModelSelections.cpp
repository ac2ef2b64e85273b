// The lists' handlers of the case model: the motor, the reducers, the mechanism with its modes,
// the motion basis and the unit lists with what each mechanism remembers of them.
#include "engine/CaseInputs.h"
#include "engine/SelectionLists.h"
#include "model/CaseModel.h"

namespace torvex {

namespace {

// Each constant is a field's index into kCaseInputs, worked out at compile time from the control's
// name, so the handler table and the Select calls below name the same fields.
constexpr int kMotorField = CaseFieldOf("IDC_MOTOR_MODEL");
constexpr int kMechanismField = CaseFieldOf("IDC_MECHANISM");
constexpr int kFrictionModeField = CaseFieldOf("IDC_FRICTION_MODE");
constexpr int kMechMassModeField = CaseFieldOf("IDC_MECH_MASS_MODE");
constexpr int kMotionBasisField = CaseFieldOf("IDC_MOTION_BASIS");
constexpr int kSpeedUnitList = CaseFieldOf("IDC_SPEED_UNIT");
constexpr int kAccelModeField = CaseFieldOf("IDC_ACCEL_MODE");
constexpr int kAccelUnitList = CaseFieldOf("IDC_ACCEL_UNIT");
constexpr int kDistanceUnitList = CaseFieldOf("IDC_DISTANCE_UNIT");
constexpr int kSpeedGraphField = CaseFieldOf("IDC_SPEED_GRAPH_UNIT");
constexpr int kTorqueGraphField = CaseFieldOf("IDC_TORQUE_GRAPH_UNIT");
constexpr int kField5 = CaseFieldOf("IDC_MECH_FIELD5");

// The fields of one reducer whose readiness follows its kind.
struct ReducerFields {
    int type;
    std::array<int, 3> ready;  // ratio in, ratio out, efficiency
};

// The position here is the reducer number OnReducerType takes: 0 for reducer 1, 1 for reducer 2.
// The reset of the second by the first relies on this order.
constexpr std::array<ReducerFields, 2> kReducers{{
    {CaseFieldOf("IDC_RED1_TYPE"),
     {CaseFieldOf("IDC_RED1_IN"), CaseFieldOf("IDC_RED1_OUT"), CaseFieldOf("IDC_RED1_EFFICIENCY")}},
    {CaseFieldOf("IDC_RED2_TYPE"),
     {CaseFieldOf("IDC_RED2_IN"), CaseFieldOf("IDC_RED2_OUT"), CaseFieldOf("IDC_RED2_EFFICIENCY")}},
}};

constexpr bool IsReducerKind(int kind) {
    return kind >= kReducerNone && kind <= kReducerPulley;
}

// The field must be a list's. A text input has no selection member, and going through its null
// member pointer would be undefined.
int& SelectionOf(SizingCase& form, int field) {
    return form.*kCaseInputs[static_cast<std::size_t>(field)].selection;
}

}  // namespace

// Puts an item into the form without running the list's handler; a caller that needs the follow-up
// work calls the handler itself. With a known size of 3, index 2 is kept and 3 becomes -1; with no
// known size, the index goes in unchecked. Selecting a list's own current item again therefore
// tests it against the list as it is now.
void CaseModel::Select(int field, int index, std::optional<Mechanism> listsOf) {
    const std::optional<int> size = SelectionListSize(field, m_form, listsOf);
    const bool held = !size || (index >= 0 && index < *size);
    SelectionOf(m_form, field) = held ? index : -1;
}

// The item must already be in the form, since the handlers read it from there. A field without a
// handler passes through with nothing done.
void CaseModel::RunSelectionHandler(int field) {
    using Handler = void (CaseModel::*)();
    static constexpr std::pair<int, Handler> kHandlers[] = {
        {kMotorField, &CaseModel::OnMotor},
        {kMechanismField, &CaseModel::OnMechanism},
        {kFrictionModeField, &CaseModel::OnFrictionMode},
        {kMechMassModeField, &CaseModel::OnMechMassMode},
        {kMotionBasisField, &CaseModel::OnMotionBasis},
        {kSpeedUnitList, &CaseModel::OnSpeedUnit},
        {kAccelModeField, &CaseModel::OnAccelMode},
        {kAccelUnitList, &CaseModel::OnAccelUnit},
        {kDistanceUnitList, &CaseModel::OnDistanceUnit},
        {kSpeedGraphField, &CaseModel::OnGraphUnit},
        {kTorqueGraphField, &CaseModel::OnGraphUnit},
    };
    // The reducers share one handler that needs the reducer's number, so they are matched apart
    // from the table of handlers without arguments.
    for (std::size_t reducer = 0; reducer < kReducers.size(); ++reducer) {
        if (kReducers[reducer].type == field) {
            OnReducerType(static_cast<int>(reducer));
        }
    }
    for (const auto& [handled, handler] : kHandlers) {
        if (handled == field) {
            (this->*handler)();
        }
    }
}

void CaseModel::OnMotor() {
    m_unknownMotorName.reset();
    SetReady(ReadyBit::Motor, m_form.motorModel >= 0);
}

void CaseModel::OnReducerType(int reducer) {
    const ReducerFields& fields = kReducers[static_cast<std::size_t>(reducer)];
    const int kind = SelectionOf(m_form, fields.type);
    const bool present = kind == kReducerGear || kind == kReducerPulley;
    // A kind outside the range leaves the bits as they were. For none, all three fields count as
    // ready because nothing is asked of them; for a gear or pulley, each needs a nonzero number,
    // so 1 in and 0 out leaves the output ratio unready.
    if (IsReducerKind(kind)) {
        for (const int field : fields.ready) {
            SetReady(ReadyBitOf(kCaseInputs[static_cast<std::size_t>(field)]),
                     !present || IsNonZero(field));
        }
    }
    // Reducer 2 exists only behind reducer 1; without reducer 1 it is reset to none.
    if (reducer == 0 && kind == kReducerNone) {
        Select(kReducers[1].type, kReducerNone);
        // Select alone would leave reducer 2's ready bits as its former kind set them. The call
        // goes no deeper, as only reducer 0 enters this branch.
        OnReducerType(1);
    }
}

// Runs while currentMechanism still names the mechanism being left, so the new one is passed to
// each list and label. The modes go into the form first because the unit texts are made from the
// form.
void CaseModel::ApplyMechanismLayout(Mechanism mechanism) {
    const std::size_t family = ColumnOf(FamilyOf(mechanism));
    const MechanismMemory& memory = MemoryOf(mechanism);
    Select(kFrictionModeField, memory.frictionMode, mechanism);
    if (ModeListSizesOf(mechanism).massMode > 0) {
        Select(kMechMassModeField, memory.massMode, mechanism);
    }
    for (std::size_t i = 0; i < kValuesWithUnits.size(); ++i) {
        const CaseInput& input = kCaseInputs[static_cast<std::size_t>(kValuesWithUnits[i])];
        if (input.decidedBy == DecidedBy::Family && !input.meanings[family].key.empty() &&
            UnitFollowsChoice(input)) {
            WriteUnitLabel(kValuesWithUnits[i], mechanism);
        }
    }
    // A belt's readiness waits for the pulley diameter; the other families set the bit.
    const unsigned field5Bit = kCaseInputs[kField5].meanings[family].readyBit;
    SetReady(ReadyBit::MechField5, field5Bit == 0 || IsNonZero(kField5));
}

void CaseModel::OnMechanism() {
    // Taken before any list or label changes, as the shown units depend on both. CurrentMemory is
    // still that of the mechanism being left, which keeps these values for its return.
    const ValuesWithUnits before = ShownValuesWithUnits();
    if (MechanismMemory* left = CurrentMemory()) {
        left->values = before;
    }
    const std::optional<Mechanism> mechanism = MechanismOfIndex(m_form.mechanism);
    SetReady(ReadyBit::Mechanism, mechanism.has_value());
    if (mechanism) {
        m_state->sizing.profile.verticalMechanism = IsVertical(*mechanism) ? 1 : 0;
        ApplyMechanismLayout(*mechanism);
    }
    // From here CurrentMemory is the new mechanism's. Switching earlier would store the old values
    // under it; switching later would make the handlers below read and write the old one's memory.
    m_state->currentMechanism = mechanism;
    if (mechanism) {
        MechanismMemory& memory = *CurrentMemory();
        Select(kMotionBasisField, memory.motionBasis);
        OnMotionBasis();
        const BasisMemory& remembered = memory.ForBasis(memory.motionBasis);
        Select(kSpeedUnitList, remembered.speedUnit);
        Select(kAccelModeField, remembered.accelMode);
        // The OnMotionBasis call above still saw the former acceleration mode. This runs it again,
        // when acceleration is given, so that the remembered acceleration unit comes back.
        OnAccelMode();
    }
    OnSpeedUnit();
    OnMechMassMode();
    // A case being opened brings its own texts, which remembered ones must not replace.
    if (!m_replaying) {
        RestoreValuesWithUnits(before);
    }
}

void CaseModel::OnFrictionMode() {
    if (IsLinear(m_state->currentMechanism)) {
        WriteUnitLabel(CaseFieldOf("IDC_FRICTION"), m_state->currentMechanism);
    }
    if (MechanismMemory* memory = CurrentMemory()) {
        memory->frictionMode = m_form.frictionMode;
    }
}

void CaseModel::OnMechMassMode() {
    const int mode = m_form.mechMassMode;
    // A mode outside the range writes no label but is still remembered below.
    if (mode >= kMassInertia && mode <= kMassSpecificGravity &&
        IsLinear(m_state->currentMechanism)) {
        WriteUnitLabel(CaseFieldOf("IDC_MECH_FIELD4"), m_state->currentMechanism);
    }
    if (MechanismMemory* memory = CurrentMemory()) {
        memory->massMode = mode;
    }
}

void CaseModel::OnMotionBasis() {
    SizingCase& form = m_form;
    MechanismMemory* memory = CurrentMemory();
    if (!memory) {
        // Without a mechanism the unit lists are empty.
        form.speedUnit = form.accelUnit = form.distanceUnit = -1;
        return;
    }
    const int basis = form.motionBasis;
    const BasisMemory& remembered = memory->ForBasis(basis);
    const RestoredUnits& restored =
        kRestoredUnits[static_cast<std::size_t>(*UnitListSetFor(basis, m_state->currentMechanism))];
    // Unless acceleration is given, its unit list shows item 0 while the memory keeps its own. A
    // remembered 1 thus shows as 0 and, where the basis restores that unit, returns as 1 once
    // acceleration is given again.
    const bool given = form.accelMode == kAccelerationGiven;
    Select(kSpeedUnitList, restored.speed ? remembered.speedUnit : 0);
    Select(kAccelUnitList, restored.accel && given ? remembered.accelUnit : 0);
    Select(kDistanceUnitList, restored.distance ? remembered.distanceUnit : 0);
    memory->motionBasis = basis;
}

void CaseModel::OnAccelMode() {
    const int mode = m_form.accelMode;
    if (mode == kAccelerationGiven) {
        // This also sets the speed and distance units from memory, so a choice its handler has not
        // yet remembered would be lost.
        OnMotionBasis();
    } else {
        Select(kAccelUnitList, 0);
    }
    RememberForBasis(&BasisMemory::accelMode, mode);
}

void CaseModel::OnSpeedUnit() {
    // The speed graph's list is filled again for the display speed unit, keeping its item.
    Select(kSpeedGraphField, m_form.speedGraphUnit);
    RememberForBasis(&BasisMemory::speedUnit, m_form.speedUnit);
}

void CaseModel::OnAccelUnit() {
    RememberForBasis(&BasisMemory::accelUnit, m_form.accelUnit);
}

void CaseModel::OnDistanceUnit() {
    RememberForBasis(&BasisMemory::distanceUnit, m_form.distanceUnit);
}

void CaseModel::OnGraphUnit() {
    // A file's graph lists only take their item; a user's choice reads the readouts anew.
    if (!m_replaying) {
        RefreshReadouts();
    }
}

// Files the item under the current mechanism and the basis now in the form, so the basis must be
// selected first. Without a mechanism nothing is kept.
void CaseModel::RememberForBasis(int BasisMemory::*item, int selection) {
    if (MechanismMemory* memory = CurrentMemory()) {
        memory->ForBasis(m_form.motionBasis).*item = selection;
    }
}

}  // namespace torvex
