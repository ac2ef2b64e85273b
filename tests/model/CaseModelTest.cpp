// The rules of the form's handlers as the case model applies them, without a widget: each table
// starts from the worked belt case opened as a file and ready to calculate.
#include "model/CaseModel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/CaseChanges.h"
#include "tests/model/ModelFixture.h"

namespace torvex {
namespace {

// One thing a user does: types a text, chooses an item, switches a display unit or calculates.
struct Action {
    // Type uses key and text, Choose uses key and item, and Unit packs two numbers into item.
    // Calculate and Update need nothing more, which is why the other fields have defaults.
    enum Kind { Type, Choose, Unit, Calculate, Update };
    Kind kind;
    // Only the pointer is kept, so the key must outlive the action; the tables pass string
    // literals.
    const char* key = "";
    std::string text{};
    int item = 0;
};

Action Typed(const char* key, std::string text) {
    return {Action::Type, key, std::move(text)};
}
Action Chosen(const char* key, int item) {
    return {Action::Choose, key, {}, item};
}
// Packs both numbers into one item, which Apply splits again with / 10 and % 10: quantity 2 with
// unit 1 becomes 21. This holds for units from 0 to 9.
Action UnitOf(DisplayQuantity quantity, int unit) {
    return {Action::Unit, "", {}, static_cast<int>(quantity) * 10 + unit};
}
const Action kCalculate{Action::Calculate};
const Action kUpdate{Action::Update};

// Runs the actions in order. A failed assertion leaves only this function: the remaining actions
// are skipped, but the calling test goes on, so its later checks may fail as well.
void Apply(CaseModel& model, const std::vector<Action>& actions) {
    for (const Action& action : actions) {
        switch (action.kind) {
            case Action::Type:
                // Success means that the key names a text input, not that the text is usable: a
                // speed of "fast" is taken here and shows up as lost readiness.
                ASSERT_TRUE(model.Type(action.key, action.text).has_value()) << action.key;
                break;
            case Action::Choose:
                ASSERT_TRUE(model.Choose(action.key, action.item).has_value()) << action.key;
                break;
            case Action::Unit:
                model.ChooseDisplayUnit(static_cast<DisplayQuantity>(action.item / 10),
                                        action.item % 10);
                break;
            case Action::Calculate:
                // The result is left unchecked, as a refused calculation is no failure of the
                // table; the tests judge the model's state afterwards.
                model.Calculate();
                break;
            case Action::Update:
                model.Update();
                break;
        }
    }
}

// The worked belt case opened from its file: calculated once, unchanged.
CaseModel OpenedBeltCase() {
    CaseModel model = test::NewModel();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has to
    // return the model.
    EXPECT_TRUE(model.OpenFields(CaseFieldsOf(test::CompleteBeltRecord())).has_value());
    return model;
}

// ---- Readiness ---------------------------------------------------------------------------------

struct ReadinessCase {
    const char* name;
    std::vector<Action> actions;
    unsigned cleared;  // the readiness bits off afterwards
};

void PrintTo(const ReadinessCase& c, std::ostream* os) {
    *os << c.name;
}

class Readiness : public testing::TestWithParam<ReadinessCase> {};

// The whole mask is compared, so a bit that goes off without being listed in the row fails just
// like a listed bit that stays on.
TEST_P(Readiness, FollowsTheInputsAsTheHandlersSetIt) {
    CaseModel model = OpenedBeltCase();
    // Starting from full readiness ties the bits missing later to the row's actions.
    ASSERT_EQ(model.ReadyMask(), INPUT_READY_ALL);
    Apply(model, GetParam().actions);
    EXPECT_EQ(model.ReadyMask(), INPUT_READY_ALL & ~GetParam().cleared);
    // A single missing bit is enough to withdraw Calculate.
    EXPECT_EQ(model.CanCalculate(), GetParam().cleared == 0);
    // Update is offered only with Calculate.
    if (GetParam().cleared != 0) {
        EXPECT_FALSE(model.CanUpdate());
    }
}

// Choosing a reducer makes its ratio required: a gear turns off the two ratio bits until both
// numbers are typed, while its efficiency is missed only once it is set to zero. The motor choices
// -1 and 15 are accepted as choices; the readiness bit alone tells that no motor stands behind
// them. Rows with 0 show that a requirement goes away again, by a valid text or by a choice that
// no longer needs the input.
INSTANTIATE_TEST_SUITE_P(
    Handlers, Readiness,
    testing::Values(
        ReadinessCase{"speed_zero", {Typed("speed", "0")}, ReadyBit::Speed},
        ReadinessCase{"speed_not_a_number", {Typed("speed", "fast")}, ReadyBit::Speed},
        ReadinessCase{"speed_typed_again", {Typed("speed", ""), Typed("speed", "5")}, 0},
        ReadinessCase{"no_motor", {Chosen("motor", -1)}, ReadyBit::Motor},
        ReadinessCase{"motor_beyond_catalogue", {Chosen("motor", 15)}, ReadyBit::Motor},
        ReadinessCase{"gear_without_ratio",
                      {Chosen("red1-type", kReducerGear)},
                      ReadyBit::Red1In | ReadyBit::Red1Out},
        ReadinessCase{
            "gear_with_ratio",
            {Chosen("red1-type", kReducerGear), Typed("red1-in", "3"), Typed("red1-out", "1")},
            0},
        ReadinessCase{
            "gear_taken_away", {Chosen("red1-type", kReducerGear), Chosen("red1-type", 0)}, 0},
        ReadinessCase{"second_reducer_without_ratio",
                      {Chosen("red1-type", kReducerGear), Typed("red1-in", "3"),
                       Typed("red1-out", "1"), Chosen("red2-type", kReducerPulley)},
                      ReadyBit::Red2In | ReadyBit::Red2Out},
        // Without reducer 1, reducer 2 is reset to none, and so needs nothing.
        ReadinessCase{"first_reducer_taken_resets_second",
                      {Chosen("red1-type", kReducerGear), Chosen("red2-type", kReducerPulley),
                       Chosen("red1-type", kReducerNone)},
                      0},
        ReadinessCase{
            "pulley_diameter_zero", {Typed("pulley-diameter", "0")}, ReadyBit::MechField5},
        // A ball screw has no pulley diameter to wait for.
        ReadinessCase{"screw_needs_no_pulley_diameter",
                      {Typed("pulley-diameter", "0"), Chosen("mechanism", 2)},
                      0},
        ReadinessCase{"no_mechanism", {Chosen("mechanism", -1)}, ReadyBit::Mechanism},
        ReadinessCase{"efficiency_zero",
                      {Chosen("red1-type", kReducerGear), Typed("red1-in", "3"),
                       Typed("red1-out", "1"), Typed("red1-efficiency", "0")},
                      ReadyBit::Red1Efficiency}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Remembered values and lists ---------------------------------------------------------------

TEST(RememberedValues, ComeBackWithTheMechanismWhenTheirUnitChangedWithIt) {
    CaseModel model = OpenedBeltCase();
    // On the rotary table the friction is a torque and the speed a rotational speed: the belt's
    // values go with the belt.
    Apply(model, {Chosen("mechanism", IndexOf(Mechanism::RotaryTable)), Typed("friction", "0.5"),
                  Typed("speed", "30")});
    // The table's 0.5 and 30 are put aside here and must not reach the belt, which gets back the 0
    // and 100 it was left with.
    Apply(model, {Chosen("mechanism", IndexOf(Mechanism::BeltHorizontal))});
    EXPECT_EQ(model.Inputs().friction, "0");
    EXPECT_EQ(model.Inputs().speed, "100");
    // Back on the table, its own values return; the load weight means the same on both.
    Apply(model, {Typed("load-weight", "7"), Chosen("mechanism", IndexOf(Mechanism::RotaryTable))});
    EXPECT_EQ(model.Inputs().friction, "0.5");
    EXPECT_EQ(model.Inputs().speed, "30");
    // The 7 was typed on the belt after the table had been left, so an older weight remembered for
    // the table must not replace it.
    EXPECT_EQ(model.Inputs().loadWeight, "7");
}

// A value whose unit the change leaves as it was stays as typed.
TEST(RememberedValues, StayAsTypedWhenTheUnitStays) {
    CaseModel model = OpenedBeltCase();
    // Both mechanisms take the speed in mm/s, so the 40 typed on the screw is carried over and the
    // belt's earlier 100 does not return.
    Apply(model, {Chosen("mechanism", IndexOf(Mechanism::BallScrewHorizontal)),
                  Typed("speed", "40"), Chosen("mechanism", IndexOf(Mechanism::BeltHorizontal))});
    EXPECT_EQ(model.Inputs().speed, "40");
}

// Every input's unit can be asked for, remembered value or not; a field outside the case has none.
TEST(ShownUnit, NamesTheUnitOfEveryInput) {
    const CaseModel model = OpenedBeltCase();
    EXPECT_EQ(model.ShownUnit(CaseFieldOf("IDC_LOAD_WEIGHT")), "kg");
    // On the belt this field is the pulley diameter.
    EXPECT_EQ(model.ShownUnit(CaseFieldOf("IDC_MECH_FIELD5")), "mm");
    EXPECT_EQ(model.ShownUnit(CaseFieldOf("IDC_FRICTION")), "N");
    EXPECT_EQ(model.ShownUnit(CaseFieldOf("IDC_SPEED")), "mm/s");
    // The indexes just outside the table on either side, -1 and its size, give an empty unit
    // instead of reading past the table.
    EXPECT_EQ(model.ShownUnit(-1), "");
    EXPECT_EQ(model.ShownUnit(static_cast<int>(kCaseInputs.size())), "");
}

struct ListMemoryCase {
    const char* name;
    // Run while the belt is shown, so the choices belong to the belt's memory.
    std::vector<Action> onBelt;
    // A pointer to member lets one test body read whichever selection the row is about.
    int SizingCase::*selection;
    // Has to differ from back for the row to tell anything: a selection that was simply carried
    // along would otherwise pass.
    int onScrew;  // the selection while the ball screw is shown
    int back;     // the selection once the belt is chosen again
};

void PrintTo(const ListMemoryCase& c, std::ostream* os) {
    *os << c.name;
}

class ListMemory : public testing::TestWithParam<ListMemoryCase> {};

TEST_P(ListMemory, EachMechanismKeepsItsListItems) {
    CaseModel model = OpenedBeltCase();
    Apply(model, GetParam().onBelt);
    Apply(model, {Chosen("mechanism", IndexOf(Mechanism::BallScrewHorizontal))});
    // Member access and calls bind tighter than the pointer-to-member operator, so this reads the
    // row's selection out of the inputs without parentheses.
    EXPECT_EQ(model.Inputs().*GetParam().selection, GetParam().onScrew);
    Apply(model, {Chosen("mechanism", IndexOf(Mechanism::BeltHorizontal))});
    EXPECT_EQ(model.Inputs().*GetParam().selection, GetParam().back);
}

// In the row for pulses the motion basis is chosen before the unit, because the unit's item is
// remembered under the basis in force. Coming back to the belt must then restore the basis and,
// with it, item 1 of the unit list.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListMemory,
    testing::Values(
        ListMemoryCase{"friction_coefficient",
                       {Chosen("friction-mode", kFrictionCoefficient)},
                       &SizingCase::frictionMode,
                       kFrictionForce,
                       kFrictionCoefficient},
        ListMemoryCase{"pulleys_by_weight",
                       {Chosen("pulley-mass-mode", kMassWeight)},
                       &SizingCase::mechMassMode,
                       kMassInertia,
                       kMassWeight},
        ListMemoryCase{"motor_motion",
                       {Chosen("motion-basis", kMotorMotion)},
                       &SizingCase::motionBasis,
                       kApplicationMotion,
                       kMotorMotion},
        // The unit lists remember their item per motion basis.
        ListMemoryCase{"speed_in_pulses",
                       {Chosen("motion-basis", kMotorMotion), Chosen("speed-unit", 1)},
                       &SizingCase::speedUnit,
                       0,
                       1},
        ListMemoryCase{
            "acceleration_in_g", {Chosen("accel-unit", 1)}, &SizingCase::accelUnit, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Freshness of the results -----------------------------------------------------------------

struct FreshnessCase {
    const char* name;
    std::vector<Action> actions;
    ResultsFreshness expected;
};

void PrintTo(const FreshnessCase& c, std::ostream* os) {
    *os << c.name;
}

class FreshnessAfter : public testing::TestWithParam<FreshnessCase> {};

TEST_P(FreshnessAfter, ResultsBelongToTheInputsUntilAUserChangesOne) {
    CaseModel model = OpenedBeltCase();
    // Opening a complete case calculates it, so the results are current before the first action.
    ASSERT_EQ(model.Freshness(), ResultsFreshness::Current);
    Apply(model, GetParam().actions);
    EXPECT_EQ(model.Freshness(), GetParam().expected);
}

// Freshness follows the act of changing an input, not the value: typing 100 over 100 already puts
// the results out of date. Update leaves them so, while Calculate makes them current again. A unit
// command does that only when the case is ready; with a speed of zero nothing is calculated and
// the old results stay behind.
INSTANTIATE_TEST_SUITE_P(
    Actions, FreshnessAfter,
    testing::Values(
        FreshnessCase{"opened_complete", {}, ResultsFreshness::Current},
        FreshnessCase{"text_typed", {Typed("speed", "120")}, ResultsFreshness::OutOfDate},
        FreshnessCase{"same_text_typed", {Typed("speed", "100")}, ResultsFreshness::OutOfDate},
        FreshnessCase{"direction_chosen", {Chosen("direction", 1)}, ResultsFreshness::OutOfDate},
        // The graph lists only choose what the value axes show.
        FreshnessCase{"speed_graph_chosen", {Chosen("speed-graph", 1)}, ResultsFreshness::Current},
        FreshnessCase{
            "torque_graph_chosen", {Chosen("torque-graph", 1)}, ResultsFreshness::Current},
        FreshnessCase{
            "calculated_again", {Typed("speed", "120"), kCalculate}, ResultsFreshness::Current},
        FreshnessCase{"update_keeps_them_out_of_date",
                      {Typed("speed", "120"), kUpdate},
                      ResultsFreshness::OutOfDate},
        // A display unit converts the inputs and calculates a ready case again.
        FreshnessCase{"torque_unit_switched",
                      {UnitOf(DisplayQuantity::Torque, kTorqueKgfcm)},
                      ResultsFreshness::Current},
        FreshnessCase{"unit_switched_with_a_case_not_ready",
                      {Typed("speed", "0"), UnitOf(DisplayQuantity::Speed, kSpeedRpm)},
                      ResultsFreshness::OutOfDate}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Freshness, ANewCaseHasNoResultsAndAnIncompleteFileLeavesTheLastOnesOutOfDate) {
    CaseModel model = test::NewModel();
    EXPECT_EQ(model.Freshness(), ResultsFreshness::None);
    // A new case is not ready, so Calculate refuses and reports it through its result.
    EXPECT_FALSE(model.Calculate());
    model = OpenedBeltCase();
    // An empty record is a file that can be opened, only not a complete one. The belt's results
    // are still held, so the state is out of date and not none.
    ASSERT_TRUE(model.OpenFields(CaseFieldsOf(CaseRecord{})).has_value());
    EXPECT_EQ(model.Freshness(), ResultsFreshness::OutOfDate);
    EXPECT_FALSE(model.CanUpdate());
}

// ---- Changed since opened or saved ------------------------------------------------------------

struct ChangedCase {
    const char* name;
    std::vector<Action> actions;
    // Lets a row check that saving makes the present inputs the new point of comparison.
    bool saved;  // the case is saved after the actions
    bool changed;
};

void PrintTo(const ChangedCase& c, std::ostream* os) {
    *os << c.name;
}

class ChangedState : public testing::TestWithParam<ChangedCase> {};

TEST_P(ChangedState, ComparesTheInputsAndDisplayUnitsWithTheOpenedOrSavedCase) {
    CaseModel model = OpenedBeltCase();
    Apply(model, GetParam().actions);
    if (GetParam().saved) {
        // The bytes themselves are not looked at here; it is NoteSaved that tells the model the
        // case was saved, after which a speed of 120 counts as unchanged.
        ASSERT_TRUE(model.SaveBytes().has_value());
        model.NoteSaved();
    }
    EXPECT_EQ(model.Changed(), GetParam().changed);
}

// Here the values decide, unlike for freshness: 100 typed to 120 and back to 100 is no change. A
// display unit counts as part of the case, so switching it alone is a change.
INSTANTIATE_TEST_SUITE_P(
    Actions, ChangedState,
    testing::Values(
        ChangedCase{"opened", {}, false, false},
        ChangedCase{"text_typed", {Typed("speed", "120")}, false, true},
        ChangedCase{"typed_back", {Typed("speed", "120"), Typed("speed", "100")}, false, false},
        ChangedCase{"item_chosen", {Chosen("direction", 1)}, false, true},
        ChangedCase{"display_unit", {UnitOf(DisplayQuantity::Angle, kAngleRad)}, false, true},
        // Calculating again writes no command back on application motion.
        ChangedCase{"calculated", {kCalculate}, false, false},
        ChangedCase{"saved", {Typed("speed", "120")}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Observers and keys ------------------------------------------------------------------------

struct NoticeCase {
    const char* name;
    // One action at most in each row, since the test expects a single notice.
    std::vector<Action> actions;
    unsigned heard;  // the aspects told, once per action that changed any
};

void PrintTo(const NoticeCase& c, std::ostream* os) {
    *os << c.name;
}

class Notices : public testing::TestWithParam<NoticeCase> {};

TEST_P(Notices, TellWhatTheOperationChanged) {
    CaseModel model = OpenedBeltCase();
    std::vector<unsigned> heard;
    // Subscribed after the case was opened, so the notices of opening are not counted.
    model.Subscribe([&heard](unsigned aspects) { heard.push_back(aspects); });
    Apply(model, GetParam().actions);
    if (GetParam().heard == 0) {
        EXPECT_TRUE(heard.empty());
    } else {
        // ASSERT, because the next line reads the first element and needs it to exist.
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0], GetParam().heard);
    }
}

namespace aspect = CaseAspect;

// An aspect is told only when it really changed. Calculating a current case again reports the
// results alone, as freshness stays current. Switching the torque unit leaves the inputs out,
// because the belt has none in that unit, but it does change the case. Leaving the belt adds the
// memory, where its values are put aside, and no readiness, because the case stays complete on the
// screw.
INSTANTIATE_TEST_SUITE_P(
    Actions, Notices,
    testing::Values(
        NoticeCase{"text_typed",
                   {Typed("speed", "120")},
                   aspect::Inputs | aspect::Freshness | aspect::Changed},
        NoticeCase{"readiness_lost",
                   {Typed("speed", "0")},
                   aspect::Inputs | aspect::Readiness | aspect::Freshness | aspect::Changed},
        NoticeCase{"calculated", {kCalculate}, aspect::Results},
        NoticeCase{"display_unit",
                   {UnitOf(DisplayQuantity::Torque, kTorqueKgfcm)},
                   aspect::DisplayUnits | aspect::Results | aspect::Changed},
        NoticeCase{"mechanism_left",
                   {Chosen("mechanism", 2)},
                   aspect::Inputs | aspect::Freshness | aspect::Changed | aspect::Memory},
        // Nothing changes: nobody is told.
        NoticeCase{"update_refused_without_a_case", {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Keys, NameTheInputAndItsKind) {
    CaseModel model = test::NewModel();
    // An unknown key and a key of the wrong kind are told apart: the motor is a list and takes no
    // text, the speed is a text and takes no item.
    EXPECT_EQ(model.Type("no-such-input", "1").error(), OperationError::UnknownKey);
    EXPECT_EQ(model.Type("motor", "1").error(), OperationError::NotAText);
    EXPECT_EQ(model.Choose("speed", 1).error(), OperationError::NotAList);
    // A key of another family names the same field.
    ASSERT_TRUE(model.Type("screw-lead", "10").has_value());
    EXPECT_EQ(model.Inputs().mechField3, "10");
}

// ---- One model shared by several views ------------------------------------------------------

TEST(SharedState, TheModelWorksInTheStateItIsGivenAndANewCaseKeepsOnlyTheMemory) {
    CaseState state;
    // The state is filled with values a new case does not have, so that the checks below can tell
    // what the constructor reset from what it kept.
    state.displayUnits.speed = kSpeedRpm;
    state.inputReadyMask = INPUT_READY_ALL;
    state.mechanismMemory[2].motionBasis = 1;
    // The model works on this very object instead of a copy, so the state must outlive it;
    // declaring it first ensures that.
    CaseModel model(state, testing_cases::JapaneseMessages(), {});
    EXPECT_EQ(state.displayUnits.speed, kSpeedMin);
    EXPECT_EQ(state.inputReadyMask, INPUT_READY_INITIAL);
    EXPECT_EQ(state.mechanismMemory[2].motionBasis, 1);
    ASSERT_TRUE(model.OpenFields(CaseFieldsOf(test::CompleteBeltRecord())).has_value());
    // Read through the state and not through the model, to show that another view of the same
    // state sees the opened case.
    EXPECT_EQ(state.inputReadyMask, INPUT_READY_ALL);
    EXPECT_EQ(state.currentMechanism, Mechanism::BeltHorizontal);
    EXPECT_EQ(state.sizing.profile.accelTime, model.Sizing().profile.accelTime);
    // Guards the comparison above, which two zeros would satisfy as well.
    EXPECT_GT(state.sizing.profile.accelTime, 0);
}

TEST(Observers, HearOperationsRunTogetherOnceAndNothingOnceUnsubscribed) {
    CaseModel model = OpenedBeltCase();
    std::vector<unsigned> heard;
    // The returned value is the handle that Unsubscribe needs later.
    const CaseModel::Subscription subscription =
        model.Subscribe([&](unsigned aspects) { heard.push_back(aspects); });
    // Three actions inside Together give one notice at its end, which joins the aspects of them
    // all.
    model.Together([&] { Apply(model, {Chosen("motor", 3), Typed("speed", "120"), kCalculate}); });
    ASSERT_EQ(heard.size(), 1u);
    // Tests single bits rather than the whole mask: what matters is that the typed input and the
    // calculation ended up in the same notice.
    EXPECT_NE(heard[0] & CaseAspect::Inputs, 0u);
    EXPECT_NE(heard[0] & CaseAspect::Results, 0u);
    model.Unsubscribe(subscription);
    Apply(model, {Typed("speed", "90")});
    // The count stays at 1 although the speed was typed again.
    EXPECT_EQ(heard.size(), 1u);
}

// The window events draw the motion again whenever the case can be calculated and has results,
// also after Update was withdrawn; Update waits for the next Calculate.
TEST(Redraw, DrawsTheLastResultsWhileTheCaseIsCompleteWhetherOrNotUpdateIsOffered) {
    CaseModel fresh = test::NewModel();
    EXPECT_FALSE(fresh.Redraw());
    CaseModel model = OpenedBeltCase();
    // Going through zero takes readiness away and the 100 brings it back. Calculate is offered
    // again with it, but Update is not until a calculation has run.
    Apply(model, {Typed("speed", "0"), Typed("speed", "100")});
    ASSERT_TRUE(model.CanCalculate());
    EXPECT_FALSE(model.Update());
    // The counter is taken after the refused Update, so the one drawing added below can come from
    // Redraw alone.
    const int drawings = model.MotionDrawings();
    EXPECT_TRUE(model.Redraw());
    EXPECT_EQ(model.MotionDrawings(), drawings + 1);
    Apply(model, {Typed("speed", "0")});
    // The old results are still there, but an incomplete case is not drawn.
    EXPECT_FALSE(model.Redraw());
}

// A view of another language words the verdict of the same results in its language.
TEST(UseMessages, TheResultsTakeTheNewWordsAndKeepEveryFigure) {
    CaseModel model = OpenedBeltCase();
    Apply(model, {Typed("load-weight", "40"), kCalculate});
    // A copy, not a reference, because the model's own result is worded anew below.
    const SizingResult before = model.Results()->result;
    VerdictMessages words = testing_cases::JapaneseMessages();
    // Each of these texts gets the same mark, so the check does not depend on which verdict the
    // case leads to.
    for (std::string* text :
         {&words.inertiaNG, &words.speedNG, &words.torqueNG, &words.usable, &words.torqueCaution})
        text->insert(0, "[other words] ");
    model.UseMessages(words);
    // Fetched again after the change of words, with no calculation in between.
    const SizingResult& after = model.Results()->result;
    EXPECT_NE(after.verdictText, before.verdictText);
    EXPECT_NE(after.verdictText.find("[other words] "), std::string::npos) << after.verdictText;
    // Walks the table of result fields and compares each text but the verdict, so a figure altered
    // by the new words would be reported with its control.
    for (const ResultField& field : kResultFields) {
        if (field.text != &SizingResult::verdictText) {
            EXPECT_EQ(after.*field.text, before.*field.text) << field.control;
        }
    }
}

}  // namespace
}  // namespace torvex
