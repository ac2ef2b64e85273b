#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Expected.h"
#include "casefile/CaseFileError.h"
#include "casefile/CaseRecord.h"
#include "engine/Calculate.h"
#include "engine/CalculationInputs.h"
#include "engine/SizingResult.h"
#include "model/CaseChanges.h"
#include "model/CaseState.h"
#include "model/MechanismMemory.h"
#include "model/ResultsFreshness.h"
#include "model/TextReading.h"
#include "simulation/GraphGeometry.h"
#include "simulation/SimulationDrawing.h"

namespace torvex {

// The sizes of the two graphs the motion is drawn on; the torque graph's decides its scale and
// so the load factor.
struct GraphGeometries {
    GraphGeometry speed;
    GraphGeometry torque;
};

// The last Calculate of a case and the motion drawn from it.
struct CaseResults {
    CalculationInputs calculated;  // the inputs as Calculate read them
    SizingState before;            // the records as Calculate found them
    SizingResult result;
    MotionProfile profile;        // the move as Calculate left it, before the graphs' scales
    SimulationInputs simulation;  // what the graphs were last drawn from
    SimulationOutputs motion;     // load factor, pulse readouts, the profile with its scales
};

// The parts of a case an operation may change; observers hear a combination of them.
namespace CaseAspect {
// A text, a selection or the mechanism shown.
inline constexpr unsigned Inputs = 1u << 0;
// The mask, or whether Calculate or Update is offered.
inline constexpr unsigned Readiness = 1u << 1;
inline constexpr unsigned DisplayUnits = 1u << 2;
// A Calculate, an Update or new pulse readouts.
inline constexpr unsigned Results = 1u << 3;
inline constexpr unsigned Freshness = 1u << 4;
// Whether the case differs from the one opened or saved.
inline constexpr unsigned Changed = 1u << 5;
// What a mechanism remembers.
inline constexpr unsigned Memory = 1u << 6;
}  // namespace CaseAspect

// Why an operation named by an input's key was refused.
enum class OperationError {
    UnknownKey,  // no input has the key
    NotAText,    // typed into a list
    NotAList,    // an item chosen from a text input
};

// Why bytes were not opened as a case: a field the case cannot take, or no field at all.
struct OpenRefused {
    std::optional<CaseFileError> fault;  // none: the bytes hold no field
};

// The display units a View > Units command chooses.
enum class DisplayQuantity { Speed, Torque, Angle };

// One case as the user edits it: the inputs as typed with their selections, the display units,
// what each mechanism remembers, the readiness of Calculate, the results of the last Calculate
// with their motion, whether those still belong to the inputs, and whether the case changed
// since it was opened or saved. Its operations are what a user does, in the order and with the
// rules of the form's handlers; observers hear what each one changed.
class CaseModel {
  public:
    using Observer = std::function<void(unsigned aspects)>;
    using Subscription = int;

    // A new case in a state of its own.
    CaseModel(VerdictMessages messages, GraphGeometries graphs);
    // A new case in `state`, which the owner shares and which outlives the model; its memory
    // stays, the rest starts anew.
    CaseModel(CaseState& state, VerdictMessages messages, GraphGeometries graphs);
    CaseModel(CaseModel&&) = default;
    CaseModel& operator=(CaseModel&&) = default;

    // The words of the verdicts from now on; the results shown take them too.
    void UseMessages(VerdictMessages messages);
    // The graphs the motion is drawn on from now on (the next drawing uses them).
    void UseGraphs(GraphGeometries graphs) { m_graphs = graphs; }
    const GraphGeometries& Graphs() const { return m_graphs; }

    // ---- The case -----------------------------------------------------------------------------
    CaseRecord Record() const { return {m_form, m_state->inputReadyMask, m_state->displayUnits}; }
    const SizingCase& Inputs() const { return m_form; }
    unsigned ReadyMask() const { return m_state->inputReadyMask; }
    const DisplayUnits& Units() const { return m_state->displayUnits; }
    std::optional<Mechanism> ShownMechanism() const { return m_state->currentMechanism; }
    const SizingState& Sizing() const { return m_state->sizing; }
    const MechanismMemory& MemoryOf(Mechanism mechanism) const {
        return m_state->MemoryOf(mechanism);
    }
    // The unit that case field `field`'s label shows: the unit of its meaning, or the one it
    // kept while the mechanism shown leaves the field unused.
    std::string ShownUnit(int field) const;
    // The text typed into the motor list while it names no motor of the catalogue (the case then
    // has none); nullopt while the list names the motor chosen.
    const std::optional<std::string>& UnknownMotorName() const { return m_unknownMotorName; }
    // How text input `field` was read when it was typed (or last taken as meant), while the
    // case's choices now read the same number otherwise: it now means something else.
    std::optional<TextReading> TypedReading(int field) const;
    ResultsFreshness Freshness() const { return m_freshness; }
    // Whether the simulation's readout in `control` (the load factor, a command readout) shows
    // what a Calculate now would show: always while the results are not out of date, else when
    // an Update since the last input change drew it anew as a Calculate would give it.
    bool ReadoutCurrent(std::string_view control) const;
    const std::optional<CaseResults>& Results() const { return m_results; }
    // How often the motion has been drawn anew (by Calculate or Update); the readouts may also
    // change without a drawing.
    int MotionDrawings() const { return m_motionDrawings; }
    // What a Calculate would read now.
    CalculationInputs CalculationInputsNow() const {
        return {Inputs(), m_state->currentMechanism, Units()};
    }
    bool CanCalculate() const { return ReadyMask() == INPUT_READY_ALL; }
    bool CanUpdate() const { return m_updateOffered; }
    // The case differs from the one last opened or saved (a new case before either).
    bool Changed() const { return SnapshotOf(Record()) != m_saved; }
    const CaseSnapshot& SavedCase() const { return m_saved; }

    // Adds an observer, told after each operation which aspects it changed (none: not told),
    // until it is unsubscribed.
    Subscription Subscribe(Observer observer);
    void Unsubscribe(Subscription subscription);

    // ---- What a user does ---------------------------------------------------------------------
    // Chooses item `item` of the list that `key` names (-1 or an item the list does not hold
    // leaves it without a selection), with the list's handler.
    Expected<void, OperationError> Choose(std::string_view key, int item);
    // Types `text` (UTF-8) into the input that `key` names.
    Expected<void, OperationError> Type(std::string_view key, std::string text);
    // Types `text` (UTF-8) into the motor list's text part: a motor's whole model name, in any
    // letter case, chooses it as the list does; any other text leaves the case without a motor.
    void TypeMotorName(std::string text);
    // Takes the number in text input `field` as meant under its reading now.
    void ConfirmReading(int field);
    // View > Units: converts the inputs measured in that unit and calculates a ready case again.
    void ChooseDisplayUnit(DisplayQuantity quantity, int unit);
    // Runs `operations`, calls of this model's operations, as one: observers hear once, when all
    // of them are done.
    void Together(const std::function<void()>& operations);
    // Calculate, offered while every readiness bit is set; false when it is not.
    bool Calculate();
    // Update: the motion drawn again from the last results and the inputs now; false when not
    // offered.
    bool Update();
    // The same as a window's events ask it: while the case can be calculated and has results,
    // offered or not; false otherwise.
    bool Redraw();
    // Opens the bytes of a case file as File > Open does: every field checked first, then put
    // into the case with the lists' handlers, and a complete case calculated once. Refused, the
    // case is left as it was.
    Expected<void, OpenRefused> Open(std::span<const unsigned char> bytes);
    // The same from the fields of a decoded file.
    Expected<void, CaseFileError> OpenFields(std::span<const std::string> fields);
    // The case file image of the case now; refused when a text cannot be stored.
    Expected<CaseFileImage, CaseFileError> SaveBytes() const;
    // The case as it is now counts as saved (the image of SaveBytes was written).
    void NoteSaved();

  private:
    class Notice;

    // The lists' handlers, by case field; each applies what the form's handler does.
    void RunSelectionHandler(int field);
    void OnMotor();
    void OnReducerType(int reducer);
    void OnMechanism();
    void ApplyMechanismLayout(Mechanism mechanism);
    void OnFrictionMode();
    void OnMechMassMode();
    void OnMotionBasis();
    void OnAccelMode();
    void OnSpeedUnit();
    void OnAccelUnit();
    void OnDistanceUnit();
    void OnGraphUnit();
    void RememberForBasis(int BasisMemory::*item, int selection);

    // A list filled and `index` selected: no selection when the list does not hold it.
    void Select(int field, int index, std::optional<Mechanism> listsOf);
    void Select(int field, int index) { Select(field, index, m_state->currentMechanism); }
    // A file's mask is taken as it stores it (kept from the case before when the file ends
    // first): the lists' handlers leave it alone while the file's fields go in.
    void SetReady(unsigned bit, bool on) {
        if (!m_replaying) {
            SetReadyBit(m_state->inputReadyMask, bit, on);
        }
    }
    bool IsNonZero(int field) const;
    MechanismMemory* CurrentMemory();
    void StartUnitLabels();

    // Values with their units across a change of mechanism.
    ValuesWithUnits ShownValuesWithUnits() const;
    void RestoreValuesWithUnits(const ValuesWithUnits& before);
    // The unit label of a remembered value shows the input's unit under `mechanism` now.
    void WriteUnitLabel(int field, std::optional<Mechanism> mechanism);

    // Display units.
    void ApplySpeedUnit();
    void ApplyTorqueUnit();
    void ApplyAngleUnit();
    void RecalculateWhenComplete();

    // Readings of the texts.
    std::optional<TextReading> ReadingNow(int field) const;
    void RebaseReading(int field);
    void RebaseReadings();
    void FollowReadings();

    // Results.
    void MarkOutOfDate();
    void DrawMotion();
    void RefreshReadouts();
    // Notes the readouts that an Update of out-of-date results drew as a Calculate would.
    void NoteCurrentReadouts();
    void ReplayField(int field, std::string_view text, CaseRecord& scratch);

    std::unique_ptr<CaseState> m_ownState;  // none while the owner shares the state
    CaseState* m_state;                     // never null
    VerdictMessages m_messages;
    GraphGeometries m_graphs;
    SizingCase m_form;
    // The texts of the unit labels of the remembered values (empty for a list's unit).
    std::array<std::string, kValuesWithUnits.size()> m_unitLabels;
    std::optional<std::string> m_unknownMotorName;
    // How each text input was read when it was typed or taken as meant (none for a selection, or
    // a text not read since).
    std::array<std::optional<TextReading>, kCaseInputs.size()> m_readings;
    ResultsFreshness m_freshness = ResultsFreshness::None;
    std::optional<CaseResults> m_results;
    // While the results are out of date: the readouts redrawn since as a Calculate would draw them.
    std::vector<std::string_view> m_currentReadouts;
    bool m_updateOffered = false;
    bool m_replaying = false;   // a file's fields are going in, uncalculated
    bool m_noticeOpen = false;  // an operation is under way; the outermost one notifies
    CaseSnapshot m_saved;
    unsigned m_resultsDrawn = 0;  // counts drawings of the motion and readouts, for the observers
    int m_motionDrawings = 0;
    std::vector<std::pair<Subscription, Observer>> m_observers;
    Subscription m_nextSubscription = 0;
};

}  // namespace torvex
