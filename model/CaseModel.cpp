// The case model's core: the notices to observers, typing, choosing, Calculate and Update, and
// the motion drawn from the last results.
#include "model/CaseModel.h"

#include "engine/CaseInputs.h"
#include "engine/NumberText.h"
#include "model/CaseModelNotice.h"
#include "model/CaseSimulation.h"
#include "simulation/RecordingCanvas.h"

namespace torvex {

namespace {

bool SameUnits(const DisplayUnits& a, const DisplayUnits& b) {
    return a.speed == b.speed && a.torque == b.torque && a.angle == b.angle &&
           a.previousSpeed == b.previousSpeed && a.previousTorque == b.previousTorque &&
           a.previousAngle == b.previousAngle;
}

}  // namespace

CaseModel::Notice::Notice(CaseModel& model) : m_model(model) {
    if (model.m_noticeOpen) {
        return;
    }
    model.m_noticeOpen = true;
    m_outermost = true;
    // Without observers there is no one to tell.
    if (model.m_observers.empty()) {
        return;
    }
    m_before = Before{model.m_record.form,  model.m_mechanism,     model.m_record.inputReadyMask,
                      model.m_record.units, model.m_updateOffered, model.m_resultsDrawn,
                      model.m_freshness,    model.Changed(),       model.m_memory};
}

CaseModel::Notice::~Notice() {
    if (!m_outermost) {
        return;
    }
    m_model.m_noticeOpen = false;
    // Update is withdrawn whenever Calculate is.
    if (!m_model.CanCalculate()) {
        m_model.m_updateOffered = false;
    }
    if (!m_before) {
        return;
    }
    const Before& before = *m_before;
    const std::pair<bool, unsigned> aspects[] = {
        {before.form != m_model.m_record.form || before.mechanism != m_model.m_mechanism,
         CaseAspect::Inputs},
        {before.mask != m_model.m_record.inputReadyMask ||
             before.updateOffered != m_model.m_updateOffered,
         CaseAspect::Readiness},
        {!SameUnits(before.units, m_model.m_record.units), CaseAspect::DisplayUnits},
        {before.drawn != m_model.m_resultsDrawn, CaseAspect::Results},
        {before.freshness != m_model.m_freshness, CaseAspect::Freshness},
        {before.changed != m_model.Changed(), CaseAspect::Changed},
        {before.memory != m_model.m_memory, CaseAspect::Memory},
    };
    unsigned changed = 0;
    for (const auto& [differs, aspect] : aspects) {
        if (differs) {
            changed |= aspect;
        }
    }
    if (changed != 0) {
        for (const Observer& observer : m_model.m_observers) {
            observer(changed);
        }
    }
}

CaseModel::CaseModel(VerdictMessages messages, GraphGeometries graphs)
    : m_messages(std::move(messages)), m_graphs(graphs), m_saved(SnapshotOf(m_record)) {
    for (std::size_t i = 0; i < kValuesWithUnits.size(); ++i) {
        m_unitLabels[i] =
            InputUnitText(m_record.form, std::nullopt, m_record.units, kValuesWithUnits[i]);
    }
}

const MechanismMemory& CaseModel::MemoryOf(Mechanism mechanism) const {
    return m_memory[static_cast<std::size_t>(IndexOf(mechanism))];
}

MechanismMemory* CaseModel::CurrentMemory() {
    return m_mechanism ? &m_memory[static_cast<std::size_t>(IndexOf(m_mechanism))] : nullptr;
}

void CaseModel::Subscribe(Observer observer) {
    m_observers.push_back(std::move(observer));
}

bool CaseModel::IsNonZero(int field) const {
    return ReadNumber(m_record.form.*kCaseInputs[static_cast<std::size_t>(field)].text) != 0;
}

Expected<void, OperationError> CaseModel::Type(std::string_view key, std::string text) {
    const std::optional<int> field = FieldOfKey(key);
    if (!field) {
        return Unexpected(OperationError::UnknownKey);
    }
    const CaseInput& input = kCaseInputs[static_cast<std::size_t>(*field)];
    if (!input.text) {
        return Unexpected(OperationError::NotAText);
    }
    const Notice notice(*this);
    m_record.form.*input.text = std::move(text);
    if (const unsigned bit = ReadyBitOf(input); bit != 0) {
        SetReady(bit, IsNonZero(*field));
    }
    MarkOutOfDate();
    return {};
}

Expected<void, OperationError> CaseModel::Choose(std::string_view key, int item) {
    const std::optional<int> field = FieldOfKey(key);
    if (!field) {
        return Unexpected(OperationError::UnknownKey);
    }
    const CaseInput& input = kCaseInputs[static_cast<std::size_t>(*field)];
    if (!input.selection) {
        return Unexpected(OperationError::NotAList);
    }
    const Notice notice(*this);
    Select(*field, item);
    RunSelectionHandler(*field);
    if (!IsDisplayOnly(input.control)) {
        MarkOutOfDate();
    }
    return {};
}

void CaseModel::MarkOutOfDate() {
    if (m_freshness == ResultsFreshness::Current) {
        m_freshness = ResultsFreshness::OutOfDate;
    }
}

bool CaseModel::Calculate() {
    if (!CanCalculate()) {
        return false;
    }
    const Notice notice(*this);
    SizingResult result =
        torvex::Calculate(m_record.form, m_mechanism, m_record.units, m_messages, m_sizing);
    m_results = CaseResults{CalculationInputsNow(), std::move(result), m_sizing.profile, {}, {}};
    m_freshness = ResultsFreshness::Current;
    DrawMotion();
    m_updateOffered = true;
    return true;
}

bool CaseModel::Update() {
    if (!m_updateOffered || !CanCalculate()) {
        return false;
    }
    const Notice notice(*this);
    DrawMotion();
    return true;
}

void CaseModel::DrawMotion() {
    CaseResults& results = *m_results;
    results.simulation = SimulationInputsOf(m_record.form, results.result, m_record.units,
                                            m_sizing.profile, std::string());
    RecordingCanvas speed;
    RecordingCanvas torque;
    results.motion =
        DrawSimulation(speed, m_graphs.speed, torque, m_graphs.torque, results.simulation);
    m_sizing.profile = results.motion.profile;
    // Only results of what is typed give commands back to the inputs: results of earlier inputs
    // would overwrite what the user typed since.
    if (m_freshness == ResultsFreshness::Current) {
        ApplyWrittenBackInputs(results.motion.readouts, m_record.form);
    }
    ++m_resultsDrawn;
}

void CaseModel::RefreshReadouts() {
    if (!CanCalculate() || !m_results) {
        return;
    }
    const SizingCase& form = m_record.form;
    const MotionChoices choices{form.motionBasis, form.speedUnit, form.accelUnit,
                                form.distanceUnit};
    const DriveSettings drive{ReadNumber(form.resolution), ReadNumber(form.ppsUnit)};
    m_results->motion.readouts = ComputePulseReadouts(drive, m_sizing.profile, choices);
    if (m_freshness == ResultsFreshness::Current) {
        ApplyWrittenBackInputs(m_results->motion.readouts, m_record.form);
    }
    ++m_resultsDrawn;
}

}  // namespace torvex
