// The case model's core: the notices to observers, typing, choosing, Calculate and Update, and
// the motion drawn from the last results.
#include "model/CaseModel.h"

#include <algorithm>

#include "engine/CaseInputs.h"
#include "engine/MotorCatalogue.h"
#include "engine/NumberText.h"
#include "model/CaseModelNotice.h"
#include "model/CaseSimulation.h"
#include "simulation/RecordingCanvas.h"

namespace torvex {

namespace {

// The previous units count too, so a notice tells DisplayUnits even when only they differ.
bool SameUnits(const DisplayUnits& a, const DisplayUnits& b) {
    return a.speed == b.speed && a.torque == b.torque && a.angle == b.angle &&
           a.previousSpeed == b.previousSpeed && a.previousTorque == b.previousTorque &&
           a.previousAngle == b.previousAngle;
}

}  // namespace

// A Notice brackets one operation: the constructor keeps the state before it, the destructor
// compares and tells the observers. Only the outermost one does so; a Notice opened inside another
// finds m_noticeOpen set and stays passive, so operations that call each other are told once.
CaseModel::Notice::Notice(CaseModel& model) : m_model(model) {
    if (model.m_noticeOpen) {
        return;
    }
    model.m_noticeOpen = true;
    m_outermost = true;
    // Without observers there is no one to tell.
    if (model.m_observers.empty()) {
        // m_outermost is already set, so the destructor still clears the flag and settles the
        // readings and Update.
        return;
    }
    m_before = Before{model.m_form,
                      model.m_unknownMotorName,
                      model.m_readings,
                      model.m_state->currentMechanism,
                      model.m_state->inputReadyMask,
                      model.m_state->displayUnits,
                      model.m_updateOffered,
                      model.m_resultsDrawn,
                      model.m_freshness,
                      model.m_currentReadouts,
                      model.Changed(),
                      model.m_state->mechanismMemory};
}

CaseModel::Notice::~Notice() {
    if (!m_outermost) {
        return;
    }
    // Cleared before the observers run, so an operation that an observer calls opens an outermost
    // Notice of its own.
    m_model.m_noticeOpen = false;
    // Comes before the comparison so that a reading changed here is told under Inputs.
    m_model.FollowReadings();
    // Update is withdrawn whenever Calculate is.
    if (!m_model.CanCalculate()) {
        m_model.m_updateOffered = false;
    }
    if (!m_before) {
        return;
    }
    const Before& before = *m_before;
    // Comparing values rather than noting calls means that an input changed and put back within
    // the operation is not told. The first new value typed after a Calculate gives at least Inputs
    // and Freshness, 1 | 16 = 17.
    const std::pair<bool, unsigned> aspects[] = {
        {before.form != m_model.m_form || before.mechanism != m_model.m_state->currentMechanism ||
             before.unknownMotorName != m_model.m_unknownMotorName ||
             before.readings != m_model.m_readings,
         CaseAspect::Inputs},
        {before.mask != m_model.m_state->inputReadyMask ||
             before.updateOffered != m_model.m_updateOffered,
         CaseAspect::Readiness},
        {!SameUnits(before.units, m_model.m_state->displayUnits), CaseAspect::DisplayUnits},
        {before.drawn != m_model.m_resultsDrawn, CaseAspect::Results},
        {before.freshness != m_model.m_freshness ||
             before.currentReadouts != m_model.m_currentReadouts,
         CaseAspect::Freshness},
        {before.changed != m_model.Changed(), CaseAspect::Changed},
        {before.memory != m_model.m_state->mechanismMemory, CaseAspect::Memory},
    };
    unsigned changed = 0;
    for (const auto& [differs, aspect] : aspects) {
        if (differs) {
            changed |= aspect;
        }
    }
    if (changed != 0) {
        // An observer may unsubscribe while it is told.
        const auto observers = m_model.m_observers;
        // The loop runs over the copy: an observer unsubscribed meanwhile is still told this once,
        // and one added meanwhile is not.
        for (const auto& [subscription, observer] : observers) {
            observer(changed);
        }
    }
}

CaseModel::CaseModel(VerdictMessages messages, GraphGeometries graphs)
    : m_ownState(std::make_unique<CaseState>()),
      m_state(m_ownState.get()),
      m_messages(std::move(messages)),
      m_graphs(graphs),
      m_saved(SnapshotOf(Record())) {
    StartUnitLabels();
    RebaseReadings();
}

CaseModel::CaseModel(CaseState& state, VerdictMessages messages, GraphGeometries graphs)
    : m_state(&state), m_messages(std::move(messages)), m_graphs(graphs) {
    // The reset comes before the snapshot: units left in the shared state would otherwise be saved
    // as this case's, and the reset would then make it count as changed.
    m_state->ResetForNewCase();
    m_saved = SnapshotOf(Record());
    StartUnitLabels();
    RebaseReadings();
}

void CaseModel::StartUnitLabels() {
    for (std::size_t i = 0; i < kValuesWithUnits.size(); ++i) {
        m_unitLabels[i] =
            InputUnitText(m_form, std::nullopt, m_state->displayUnits, kValuesWithUnits[i]);
    }
}

MechanismMemory* CaseModel::CurrentMemory() {
    return m_state->CurrentMemory();
}

void CaseModel::UseMessages(VerdictMessages messages) {
    m_messages = std::move(messages);
    if (!m_results) {
        return;
    }
    // The verdict of the same calculation in the new words; every figure stays.
    const CalculationInputs& calculated = m_results->calculated;
    // Calculate changes the records it is given, so it gets a copy of those it found the first
    // time: the verdict is reached the same way and the case's own records stay.
    SizingState records = m_results->before;
    const SizingResult reworded = torvex::Calculate(calculated.form, calculated.currentMechanism,
                                                    calculated.units, m_messages, records);
    m_results->result.verdictText = reworded.verdictText;
}

CaseModel::Subscription CaseModel::Subscribe(Observer observer) {
    m_observers.emplace_back(m_nextSubscription, std::move(observer));
    return m_nextSubscription++;
}

void CaseModel::Unsubscribe(Subscription subscription) {
    std::erase_if(m_observers, [&](const auto& entry) { return entry.first == subscription; });
}

bool CaseModel::IsNonZero(int field) const {
    return ReadNumber(m_form.*kCaseInputs[static_cast<std::size_t>(field)].text) != 0;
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
    // Opened after the checks, so a refused call tells nothing; it closes after MarkOutOfDate,
    // when all changes are in.
    const Notice notice(*this);
    m_form.*input.text = std::move(text);
    // An input without a ready bit leaves the mask alone; for the others a text that reads as 0
    // withdraws Calculate.
    if (const unsigned bit = ReadyBitOf(input); bit != 0) {
        SetReady(bit, IsNonZero(*field));
    }
    RebaseReading(*field);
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

void CaseModel::TypeMotorName(std::string text) {
    const Notice notice(*this);
    const std::optional<int> named = MotorNamed(text);
    Select(CaseFieldOf("IDC_MOTOR_MODEL"), named.value_or(-1));
    OnMotor();
    if (!named) {
        // Set after Select and OnMotor, so it stands whatever they leave in it.
        m_unknownMotorName = std::move(text);
    }
    MarkOutOfDate();
}

void CaseModel::Together(const std::function<void()>& operations) {
    const Notice notice(*this);
    operations();
}

void CaseModel::MarkOutOfDate() {
    // None stays None, as there are no results to go out of date.
    if (m_freshness == ResultsFreshness::Current) {
        m_freshness = ResultsFreshness::OutOfDate;
    }
    m_currentReadouts.clear();
}

bool CaseModel::ReadoutCurrent(std::string_view control) const {
    return m_freshness != ResultsFreshness::OutOfDate ||
           std::ranges::find(m_currentReadouts, control) != m_currentReadouts.end();
}

void CaseModel::NoteCurrentReadouts() {
    m_currentReadouts.clear();
    if (m_freshness != ResultsFreshness::OutOfDate) {
        return;
    }
    // The readouts of a Calculate now, worked out on copies of the records.
    SizingState records = m_state->sizing;
    const SizingResult result = torvex::Calculate(m_form, m_state->currentMechanism,
                                                  m_state->displayUnits, m_messages, records);
    RecordingCanvas speed;
    RecordingCanvas torque;
    const SimulationOutputs fresh = DrawSimulation(
        speed, m_graphs.speed, torque, m_graphs.torque,
        SimulationInputsOf(m_form, result, m_state->displayUnits, records.profile, std::string()));
    const auto shown = SimulationTextsOf(m_results->motion).results;
    const auto calculated = SimulationTextsOf(fresh).results;
    // Entries are compared by position, name and text together, which relies on SimulationTextsOf
    // listing the readouts in a fixed order. The list keeps views of the names, so these must
    // outlive shown.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == calculated[i]) {
            m_currentReadouts.push_back(shown[i].first);
        }
    }
}

bool CaseModel::Calculate() {
    if (!CanCalculate()) {
        return false;
    }
    const Notice notice(*this);
    // Kept because Calculate changes the records; UseMessages starts from this copy.
    const SizingState before = m_state->sizing;
    SizingResult result = torvex::Calculate(m_form, m_state->currentMechanism,
                                            m_state->displayUnits, m_messages, m_state->sizing);
    // The inputs and the profile are taken before DrawMotion, which can write commands back into
    // the form and replaces the state's profile with one that has the graphs' scales. It also
    // fills the last two members, empty here.
    m_results = CaseResults{CalculationInputsNow(),  before, std::move(result),
                            m_state->sizing.profile, {},     {}};
    // Must precede DrawMotion, which writes back to the inputs only while the results are Current.
    m_freshness = ResultsFreshness::Current;
    DrawMotion();
    m_updateOffered = true;
    return true;
}

bool CaseModel::Update() {
    return m_updateOffered && Redraw();
}

// Freshness is not touched: results of earlier inputs stay out of date, and only the readouts that
// match a new Calculate are noted.
bool CaseModel::Redraw() {
    if (!CanCalculate() || !m_results) {
        return false;
    }
    const Notice notice(*this);
    DrawMotion();
    NoteCurrentReadouts();
    return true;
}

// Needs m_results. The last result is drawn with the form and units as they are now, which may
// have changed since Calculate.
void CaseModel::DrawMotion() {
    CaseResults& results = *m_results;
    results.simulation = SimulationInputsOf(m_form, results.result, m_state->displayUnits,
                                            m_state->sizing.profile, std::string());
    RecordingCanvas speed;
    RecordingCanvas torque;
    results.motion =
        DrawSimulation(speed, m_graphs.speed, torque, m_graphs.torque, results.simulation);
    m_state->sizing.profile = results.motion.profile;
    // Only results of what is typed give commands back to the inputs: results of earlier inputs
    // would overwrite what the user typed since.
    if (m_freshness == ResultsFreshness::Current) {
        ApplyWrittenBackInputs(results.motion.readouts, m_form);
    }
    // A count, so a redraw with equal figures is still told under Results. RefreshReadouts raises
    // this one but not m_motionDrawings: a Calculate and then a refresh add 2 and 1.
    ++m_resultsDrawn;
    ++m_motionDrawings;
}

// Works out the pulse readouts alone from the present profile; the rest of the motion stays. It
// opens no Notice, so observers hear of it only when the caller holds one.
void CaseModel::RefreshReadouts() {
    if (!CanCalculate() || !m_results) {
        return;
    }
    const SizingCase& form = m_form;
    const MotionChoices choices{form.motionBasis, form.speedUnit, form.accelUnit,
                                form.distanceUnit};
    const DriveSettings drive{ReadNumber(form.resolution), ReadNumber(form.ppsUnit)};
    m_results->motion.readouts = ComputePulseReadouts(drive, m_state->sizing.profile, choices);
    if (m_freshness == ResultsFreshness::Current) {
        ApplyWrittenBackInputs(m_results->motion.readouts, m_form);
    }
    NoteCurrentReadouts();
    ++m_resultsDrawn;
}

}  // namespace torvex
