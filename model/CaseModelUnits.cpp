// The case model's display units and the values each mechanism keeps with their units.
#include <algorithm>
#include <vector>

#include "engine/CaseInputs.h"
#include "model/CaseModel.h"
#include "model/CaseModelNotice.h"
#include "model/NumberConversion.h"

namespace torvex {

namespace {

constexpr int kDistanceUnitList = CaseFieldOf("IDC_DISTANCE_UNIT");

// Whether the unit of `input` is the chosen item of a list (else a label shows it).
bool UnitIsListed(const CaseInput& input) {
    return std::ranges::any_of(kCaseInputs, [&](const CaseInput& list) {
        return list.selection != nullptr && list.control == input.unitControl;
    });
}

std::size_t RememberedIndex(int field) {
    return static_cast<std::size_t>(std::ranges::find(kValuesWithUnits, field) -
                                    kValuesWithUnits.begin());
}

}  // namespace

void CaseModel::WriteUnitLabel(int field, std::optional<Mechanism> mechanism) {
    if (const std::size_t i = RememberedIndex(field); i < m_unitLabels.size()) {
        m_unitLabels[i] = InputUnitText(m_form, mechanism, m_state->displayUnits, field);
    }
}

std::string CaseModel::ShownUnit(int field) const {
    if (field < 0 || static_cast<std::size_t>(field) >= kCaseInputs.size()) {
        return {};
    }
    const CaseInput& input = kCaseInputs[static_cast<std::size_t>(field)];
    // Only a remembered value may show a unit other than its meaning's.
    if (const std::size_t i = RememberedIndex(field);
        i < m_unitLabels.size() && !UnitIsListed(input)) {
        return m_unitLabels[i];
    }
    return InputUnitText(m_form, m_state->currentMechanism, m_state->displayUnits, field);
}

ValuesWithUnits CaseModel::ShownValuesWithUnits() const {
    ValuesWithUnits values;
    for (std::size_t i = 0; i < kValuesWithUnits.size(); ++i) {
        const CaseInput& input = kCaseInputs[static_cast<std::size_t>(kValuesWithUnits[i])];
        values[i] = {m_form.*input.text, ShownUnit(kValuesWithUnits[i])};
    }
    return values;
}

// After a mechanism change, each value whose unit changed comes back as the mechanism now shown
// last held it in that unit, so no typed value is read in another unit.
void CaseModel::RestoreValuesWithUnits(const ValuesWithUnits& before) {
    const MechanismMemory* memory = CurrentMemory();
    if (!memory || !memory->values) {
        return;
    }
    for (std::size_t i = 0; i < kValuesWithUnits.size(); ++i) {
        const int field = kValuesWithUnits[i];
        const CaseInput& input = kCaseInputs[static_cast<std::size_t>(field)];
        const RememberedValue& kept = (*memory->values)[i];
        const std::string unit = ShownUnit(field);
        if (unit == before[i].unit || unit != kept.unit) {
            continue;
        }
        m_form.*input.text = kept.text;
        if (const unsigned bit = ReadyBitOf(input); bit != 0) {
            SetReady(bit, IsNonZero(field));
        }
    }
}

void CaseModel::ChooseDisplayUnit(DisplayQuantity quantity, int unit) {
    struct Command {
        int DisplayUnits::*current;
        int DisplayUnits::*previous;
        void (CaseModel::*apply)();
    };
    static constexpr Command kCommands[] = {
        {&DisplayUnits::speed, &DisplayUnits::previousSpeed, &CaseModel::ApplySpeedUnit},
        {&DisplayUnits::torque, &DisplayUnits::previousTorque, &CaseModel::ApplyTorqueUnit},
        {&DisplayUnits::angle, &DisplayUnits::previousAngle, &CaseModel::ApplyAngleUnit},
    };
    const Command& command = kCommands[static_cast<std::size_t>(quantity)];
    const Notice notice(*this);
    // The command converts what it relabels: a text read as meant stays so in the new unit.
    std::vector<int> meant;
    for (std::size_t field = 0; field < kCaseInputs.size(); ++field) {
        if (kCaseInputs[field].text && !TypedReading(static_cast<int>(field))) {
            meant.push_back(static_cast<int>(field));
        }
    }
    DisplayUnits& units = m_state->displayUnits;
    units.*command.previous = units.*command.current;
    units.*command.current = unit;
    (this->*command.apply)();
    for (const int field : meant) {
        RebaseReading(field);
    }
}

void CaseModel::RecalculateWhenComplete() {
    // A case being opened is calculated once, when all of it is in.
    if (CanCalculate() && !m_replaying) {
        Calculate();
    }
}

void CaseModel::ApplySpeedUnit() {
    SizingCase& form = m_form;
    const DisplayUnits& units = m_state->displayUnits;
    if (SpeedInputIsRotational(form.motionBasis, form.speedUnit, m_state->currentMechanism)) {
        ConvertNumberText(form.speed, SpeedConversion(units.previousSpeed, units.speed));
    }
    OnSpeedUnit();
    OnMotionBasis();
    RecalculateWhenComplete();
}

void CaseModel::ApplyTorqueUnit() {
    SizingCase& form = m_form;
    const DisplayUnits& units = m_state->displayUnits;
    // The torque graph's list names the unit; it keeps its item.
    Select(CaseFieldOf("IDC_TORQUE_GRAPH_UNIT"), form.torqueGraphUnit);
    // The inputs the mechanism takes as torques (the rotary table's friction and external force)
    // follow the unit.
    const SizingCase before = form;
    const auto conversion = TorqueConversion(units.previousTorque, units.torque);
    for (std::size_t field = 0; field < kCaseInputs.size(); ++field) {
        const CaseInput& input = kCaseInputs[field];
        if (input.text &&
            MeaningOf(static_cast<int>(field), before, m_state->currentMechanism).quantity ==
                Quantity::Torque) {
            WriteUnitLabel(static_cast<int>(field), m_state->currentMechanism);
            ConvertNumberText(form.*input.text, conversion);
        }
    }
    RecalculateWhenComplete();
}

void CaseModel::ApplyAngleUnit() {
    SizingCase& form = m_form;
    const auto conversion =
        AngleConversion(m_state->displayUnits.previousAngle, m_state->displayUnits.angle);
    // The distance is an angle under motor motion while the angle item (not "pulse") is chosen,
    // and on the rotary table under application motion.
    const bool motor = form.motionBasis == kMotorMotion;
    if ((motor && form.distanceUnit == 0) || (!motor && IsRotary(m_state->currentMechanism))) {
        ConvertNumberText(form.distance, conversion);
    }
    if (motor || IsRotary(m_state->currentMechanism)) {
        Select(kDistanceUnitList, form.distanceUnit);
    }
    RecalculateWhenComplete();
}

}  // namespace torvex
