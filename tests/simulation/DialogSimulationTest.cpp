// The simulation area of the main dialog, driven like a user: Calculate, Update, graph lists,
// repaints, and the rounded commands written back under motor motion.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <ostream>
#include <vector>

#include "dialog/GraphFrame.h"
#include "engine/NumberText.h"
#include "engine/SizingResult.h"
#include "res/ControlIds.h"
#include "simulation/RecordingCanvas.h"
#include "simulation/SimulationDrawing.h"
#include "simulation/qt/ImageCanvas.h"
#include "tests/TorvexDlgTestAccess.h"
#include "tests/form/FormUser.h"

namespace torvex::test {
namespace {

using namespace res;

using TypedField = TypedText;

// List choices are given as item indexes. Tests copy a case and change single members, so the two
// constants below stay as they are.
struct SimulationCase {
    const char* name;
    int motor;
    int mechanism;
    int motionBasis;
    int direction;
    std::vector<TypedField> typed;
    std::vector<TypedField> units;  // list selections after the basis (id, index as text)
};

// Ball screw vertical going down: the self-weight torque enters the constant-speed level.
const SimulationCase kVerticalDown{"ball screw vertical going down",
                                   9,
                                   3,
                                   0,
                                   1,
                                   {{IDC_LOAD_WEIGHT, "12"},
                                    {IDC_MECH_FIELD3, "10"},
                                    {IDC_MECH_FIELD4, "0.3"},
                                    {IDC_FRICTION, "5"},
                                    {IDC_SPEED, "250"},
                                    {IDC_ACCEL, "2000"},
                                    {IDC_DECEL_RATIO, "50"},
                                    {IDC_DISTANCE, "40"}},
                                   {}};

// The worked base case: belt horizontal under application motion.
const SimulationCase kBaseCase{"belt horizontal", 0, 0, 0, 0, kWorkedBaseCaseTexts, {}};

// Choices come first and typed texts last, since the lists decide what the typed fields mean.
void Enter(FormUser& user, const SimulationCase& c) {
    user.Choose(IDC_MOTOR_MODEL, c.motor);
    user.Choose(IDC_MECHANISM, c.mechanism);
    user.Choose(IDC_MOTION_BASIS, c.motionBasis);
    for (const TypedField& unit : c.units)
        user.Choose(unit.id, QString::fromUtf8(unit.text).toInt());
    // The direction is chosen for mechanisms 1 and 3 alone; for the others the member is ignored.
    if (c.mechanism == 1 || c.mechanism == 3)
        user.Choose(IDC_DIRECTION, c.direction);
    for (const TypedField& field : c.typed)
        user.Type(field.id, QString::fromUtf8(field.text));
}

// Reads the text the dialog object holds, which is not the same as user.Shown, the text on the
// screen. The repaint test relies on the difference when it clears one and expects the other to
// stay.
std::string Member(FormUser& user, int id) {
    return user.dialog->Text(id).toStdString();
}

// What the form's texts and the published profile give through the drawing code alone.
SimulationInputs InputsOf(FormUser& user, const ProgramState& state) {
    SimulationInputs in;
    // The profile and the torque texts below are results, so this has to be called after Calculate
    // if they are to describe the entered case.
    in.profile = state.sizing.profile;
    in.drive = {ReadNumber(Member(user, IDC_RESOLUTION)), ReadNumber(Member(user, IDC_PPS_UNIT))};
    in.choices = {user.dialog->Selection(IDC_MOTION_BASIS), user.dialog->Selection(IDC_SPEED_UNIT),
                  user.dialog->Selection(IDC_ACCEL_UNIT),
                  user.dialog->Selection(IDC_DISTANCE_UNIT)};
    // The torques are parsed back from their result texts, so the expected drawing uses the
    // rounded numbers the form holds, not the engine's unrounded ones.
    in.torque = {.total = ReadNumber(Member(user, IDC_R_TOTAL_TORQUE)),
                 .accel = ReadNumber(Member(user, IDC_R_ACCEL_TORQUE)),
                 .external = ReadNumber(Member(user, IDC_R_EXT_TORQUE)),
                 .friction = ReadNumber(Member(user, IDC_R_FRICTION_TORQUE)),
                 .gravity = ReadNumber(Member(user, IDC_R_GRAVITY_TORQUE)),
                 .decelRatio = ReadNumber(Member(user, IDC_DECEL_RATIO)),
                 .direction = user.dialog->Selection(IDC_DIRECTION)};
    in.speedDisplayUnit = state.displayUnits.speed;
    in.torqueDisplayUnit = state.displayUnits.torque;
    in.speedGraphUnit = user.dialog->Selection(IDC_SPEED_GRAPH_UNIT);
    in.torqueGraphUnit = user.dialog->Selection(IDC_TORQUE_GRAPH_UNIT);
    in.timeTitle = "時間 (sec)";
    return in;
}

QImage GraphImage(FormUser& user, GraphKind kind) {
    return user.dialog->Graph(kind)->Image();
}

// Every result text and readout of the form as shown.
QStringList ShownResults(FormUser& user) {
    // The order is fixed, so two lists taken at different times can be compared as a whole.
    QStringList shown;
    for (const ResultField& field : kResultFields)
        shown << user.Shown(user.dialog->ControlId(field.control));
    for (int id : {IDC_R_LOAD_FACTOR, IDC_PARAM_P, IDC_PARAM_S, IDC_PARAM_A, IDC_APP_DISTANCE,
                   IDC_APP_SPEED})
        shown << user.Shown(id);
    return shown;
}

TEST(DialogSimulation, CalculateDrawsWhatTheDrawingCodeDrawsFromTheShownResults) {
    // The two cases differ in what feeds the torque curve: the vertical one going down adds a
    // self-weight torque that the horizontal belt does not have.
    for (const SimulationCase* c : {&kBaseCase, &kVerticalDown}) {
        ProgramState state;
        FormUser user(state);
        Enter(user, *c);
        user.Click(IDC_CALCULATE);

        const SimulationInputs in = InputsOf(user, state);
        // The images must have the size of the dialog's frames, or the final comparisons fail on
        // size alone.
        QImage speed = MakeGraphImage(297, 170);
        QImage torque = MakeGraphImage(297, 164);
        SimulationOutputs expected;
        {
            // The inner scope ends both canvases before their images are compared.
            ImageCanvas speedCanvas(speed);
            ImageCanvas torqueCanvas(torque);
            expected = DrawSimulation(speedCanvas, MakeGraphGeometry(297, 170), torqueCanvas,
                                      MakeGraphGeometry(297, 164), in);
        }
        // An empty load factor would mean nothing was computed, and matching empty texts would
        // then pass unnoticed.
        ASSERT_FALSE(expected.loadFactor.empty()) << c->name;
        EXPECT_EQ(user.Shown(IDC_R_LOAD_FACTOR).toStdString(), expected.loadFactor) << c->name;
        EXPECT_EQ(user.Shown(IDC_PARAM_P).toStdString(), expected.readouts.paramP) << c->name;
        EXPECT_EQ(user.Shown(IDC_PARAM_S).toStdString(), expected.readouts.paramS) << c->name;
        EXPECT_EQ(user.Shown(IDC_PARAM_A).toStdString(), expected.readouts.paramA) << c->name;
        EXPECT_EQ(user.Shown(IDC_APP_DISTANCE).toStdString(), expected.readouts.appDistance);
        EXPECT_EQ(user.Shown(IDC_APP_SPEED).toStdString(), expected.readouts.appSpeed);
        // Drawing also yields a profile: the torque full scale it returns must equal the one the
        // dialog stored in the shared state.
        EXPECT_EQ(state.sizing.profile.torqueFullScale, expected.profile.torqueFullScale);
        EXPECT_EQ(GraphImage(user, GraphKind::Speed), speed) << c->name;
        EXPECT_EQ(GraphImage(user, GraphKind::Torque), torque) << c->name;
    }
}

TEST(DialogSimulation, RepaintBetweenCalculateAndARedrawChangesNothing) {
    ProgramState state;
    FormUser user(state);
    Enter(user, kVerticalDown);
    user.dialog->show();
    user.Click(IDC_CALCULATE);
    // The case has to carry a self-weight torque, otherwise losing it would change nothing and the
    // test could not fail.
    ASSERT_NE(ReadNumber(user.Shown(IDC_R_GRAVITY_TORQUE).toStdString()), 0);
    const QStringList shown = ShownResults(user);
    const QImage torque = GraphImage(user, GraphKind::Torque);

    // Without the self-weight torque the curve and the load factor would differ.
    SimulationInputs withoutGravity = InputsOf(user, state);
    withoutGravity.torque.gravity = 0;
    // Recording canvases are enough here, as only the returned load factor is used and no pixels
    // are compared.
    RecordingCanvas speedCanvas;
    RecordingCanvas torqueCanvas;
    const SimulationOutputs dropped =
        DrawSimulation(speedCanvas, MakeGraphGeometry(297, 170), torqueCanvas,
                       MakeGraphGeometry(297, 164), withoutGravity);
    // Proves that the comparisons below are sensitive: dropping the self-weight torque does alter
    // the displayed load factor.
    ASSERT_NE(QString::fromStdString(dropped.loadFactor), user.Shown(IDC_R_LOAD_FACTOR));

    // A repaint alone may only copy the finished image, so an explicit redraw follows, which would
    // expose an input lost during painting.
    user.dialog->repaint();
    TorvexDlgTestAccess::RedrawSimulation(*user.dialog);
    EXPECT_EQ(ShownResults(user), shown);
    EXPECT_EQ(GraphImage(user, GraphKind::Torque), torque);

    // Even a member reset the way painting once reset it cannot reach the curve or the screen.
    user.dialog->Text(IDC_R_GRAVITY_TORQUE).clear();
    TorvexDlgTestAccess::RedrawSimulation(*user.dialog);
    EXPECT_EQ(ShownResults(user), shown);
    EXPECT_EQ(GraphImage(user, GraphKind::Torque), torque);
}

TEST(DialogSimulation, NothingIsDrawnWhileAnInputIsMissing) {
    ProgramState state;
    FormUser user(state);
    SimulationCase incomplete = kBaseCase;
    // Relies on the shared list ending with the travel. The case is a copy, so the other tests
    // keep the full list.
    incomplete.typed.pop_back();  // no travel
    Enter(user, incomplete);
    ASSERT_NE(state.inputReadyMask, INPUT_READY_ALL);

    // Tries each trigger in turn: a direct redraw, an activation of the window and a change of
    // either graph list. None may draw while the readiness mask is incomplete.
    TorvexDlgTestAccess::RedrawSimulation(*user.dialog);
    QEvent activation(QEvent::ActivationChange);
    // sendEvent runs the handler before it returns and leaves ownership with the caller, which is
    // why the event can live on the stack.
    QCoreApplication::sendEvent(user.dialog.get(), &activation);
    user.Choose(IDC_SPEED_GRAPH_UNIT, 1);
    user.Choose(IDC_TORQUE_GRAPH_UNIT, 1);

    // A null image means that no drawing was ever made, which is stricter than an empty grid.
    EXPECT_TRUE(GraphImage(user, GraphKind::Speed).isNull());
    EXPECT_TRUE(GraphImage(user, GraphKind::Torque).isNull());
    for (int id : {IDC_PARAM_P, IDC_PARAM_S, IDC_PARAM_A, IDC_APP_DISTANCE, IDC_APP_SPEED,
                   IDC_R_LOAD_FACTOR})
        EXPECT_EQ(user.Shown(id), QString()) << id;
}

TEST(DialogSimulation, BeforeTheFirstCalculationARefreshShowsAnEmptyGridAndNoCommands) {
    ProgramState state;
    FormUser user(state);
    SimulationCase motorMotion = kBaseCase;
    motorMotion.motionBasis = 1;
    // Item 1 selects pulse units in all three lists, the one setting in which commands are written
    // back into the inputs. A premature write-back would therefore be visible here.
    motorMotion.units = {{IDC_SPEED_UNIT, "1"}, {IDC_ACCEL_UNIT, "1"}, {IDC_DISTANCE_UNIT, "1"}};
    Enter(user, motorMotion);
    ASSERT_EQ(state.inputReadyMask, INPUT_READY_ALL);

    // Calculate has not been clicked, so this refresh works with a profile that holds no results
    // yet. All inputs are ready, so unlike the previous test it does draw.
    user.Choose(IDC_SPEED_GRAPH_UNIT, 1);
    QEvent activation(QEvent::ActivationChange);
    QCoreApplication::sendEvent(user.dialog.get(), &activation);

    const QImage speed = GraphImage(user, GraphKind::Speed);
    ASSERT_EQ(speed.size(), QSize(297, 170));
    // QImage::pixel returns alpha, red, green and blue in that order, so the value is opaque blue.
    // Row 13 is the height of the topmost value label in a graph of this size.
    for (int x = 0; x < speed.width(); ++x) {
        ASSERT_NE(speed.pixel(x, 13), 0xff0000ffu) << "no speed curve at x " << x;
    }
    // The readouts have to stay blank rather than show zeros, since no command has been computed.
    for (int id : {IDC_PARAM_P, IDC_PARAM_S, IDC_PARAM_A, IDC_R_LOAD_FACTOR})
        EXPECT_EQ(user.Shown(id), QString()) << id;
    EXPECT_EQ(user.Shown(IDC_DISTANCE), u"100");  // the typed travel is not replaced by "0"
}

TEST(DialogSimulation, GraphListRedrawsOnlyTheValueLabels) {
    ProgramState state;
    FormUser user(state);
    Enter(user, kBaseCase);
    user.Click(IDC_CALCULATE);
    const QImage before = GraphImage(user, GraphKind::Speed);
    user.Choose(IDC_SPEED_GRAPH_UNIT, 1);
    const QImage after = GraphImage(user, GraphKind::Speed);

    const GraphGeometry g = MakeGraphGeometry(297, 170);
    // Everything from the left edge of the plot to the right border, over the full height. It has
    // to be identical, because the list changes the numbers on the axis and not the curve.
    const QRect plot(g.left, 0, 297 - g.left, 170);
    // The strip left of the plot and above labelTop, without the outermost row and column. This is
    // where the value labels must differ.
    const QRect labels(1, 1, g.left - 1, g.labelTop - 1);
    EXPECT_EQ(after.copy(plot), before.copy(plot));
    EXPECT_NE(after.copy(labels), before.copy(labels));
    // Su = 1000 x (95.493 / 60) / 100 + 0.5 = 16.4.
    EXPECT_EQ(user.Shown(IDC_PARAM_S), u"16");
}

TEST(DialogSimulation, ANewResolutionTakesEffectAtTheNextRefresh) {
    ProgramState state;
    FormUser user(state);
    Enter(user, kBaseCase);
    user.Click(IDC_CALCULATE);
    const QString pulses = user.Shown(IDC_PARAM_P);
    ASSERT_EQ(pulses, u"1592");  // 1000 x 100 / (20 x pi) + 0.5

    // Typing alone leaves the readout as it was; the new resolution counts once Update is clicked,
    // without another Calculate.
    user.Type(IDC_RESOLUTION, QStringLiteral("2000"));
    EXPECT_EQ(user.Shown(IDC_PARAM_P), pulses);
    user.Click(IDC_UPDATE);
    // 2000 x 100 / (20 x pi) + 0.5 = 3183.6, cut to 3183. Doubling the earlier readout would give
    // 3184, so the count is computed afresh from the travel.
    EXPECT_EQ(user.Shown(IDC_PARAM_P), u"3183");
}

TEST(DialogSimulation, CoveringTheWindowKeepsTheDrawing) {
    ProgramState state;
    FormUser user(state);
    Enter(user, kBaseCase);
    user.dialog->show();
    user.Click(IDC_CALCULATE);
    GraphFrame* frame = user.dialog->Graph(GraphKind::Torque);
    // Paints at once instead of waiting for the event loop, as when the window is uncovered.
    frame->repaint();
    const QImage shown = frame->grab().toImage();
    // The grab includes the frame's border, while the stored image covers the area inside it, so
    // the grab is cropped before comparing.
    const QRect client = frame->contentsRect();
    EXPECT_EQ(shown.copy(client).convertToFormat(QImage::Format_RGB32),
              GraphImage(user, GraphKind::Torque));
}

// The three texts are what the form must show after Calculate; the typed values are the same in
// every row.
struct WriteBackCase {
    const char* name;
    int motionBasis;
    int pulseItem;  // item chosen in the three unit lists
    const char* distance;
    const char* speed;
    const char* accel;
};

void PrintTo(const WriteBackCase& c, std::ostream* os) {
    *os << c.name;
}

class DialogWriteBack : public testing::TestWithParam<WriteBackCase> {};

// A rotary table moved by 12345.6 pulses at 25049 pps with 100 kpps^2 (resolution 1000, unit 100).
TEST_P(DialogWriteBack, ReplacesPulseInputsByTheRoundedCommandsOnly) {
    const WriteBackCase& c = GetParam();
    ProgramState state;
    FormUser user(state);
    SimulationCase rotary{"rotary table",
                          6,
                          4,
                          c.motionBasis,
                          0,
                          {{IDC_LOAD_WEIGHT, "3"},
                           {IDC_MECH_FIELD3, "40"},
                           {IDC_SPEED, "25049"},
                           {IDC_ACCEL, "100"},
                           {IDC_DISTANCE, "12345.6"}},
                          {}};
    // The unit lists take their index as text, because they share the type of the typed fields.
    const char* item = c.pulseItem == 1 ? "1" : "0";
    // Under application motion the unit lists are left untouched and pulseItem has no effect.
    if (c.motionBasis == 1)
        rotary.units = {{IDC_SPEED_UNIT, item}, {IDC_ACCEL_UNIT, item}, {IDC_DISTANCE_UNIT, item}};
    Enter(user, rotary);
    ASSERT_EQ(state.inputReadyMask, INPUT_READY_ALL) << c.name;
    // In pulse units the speed is rounded in steps of the unit 100: 25049 / 100 + 0.5 = 250.99,
    // cut to 250, which is written back as 25000. The acceleration is already a whole command and
    // keeps its text.
    user.Click(IDC_CALCULATE);
    EXPECT_EQ(user.Shown(IDC_DISTANCE), QString::fromUtf8(c.distance)) << c.name;
    EXPECT_EQ(user.Shown(IDC_SPEED), QString::fromUtf8(c.speed)) << c.name;
    EXPECT_EQ(user.Shown(IDC_ACCEL), QString::fromUtf8(c.accel)) << c.name;

    // A later refresh (here an activation of the window, and Update) keeps what the user typed
    // since: results of the earlier inputs write no commands back.
    user.Type(IDC_DISTANCE, QStringLiteral("99"));
    QEvent activation(QEvent::ActivationChange);
    QCoreApplication::sendEvent(user.dialog.get(), &activation);
    user.Click(IDC_UPDATE);
    EXPECT_EQ(user.Shown(IDC_DISTANCE), u"99") << c.name;
}

// Only the first row expects changed texts. The other two enter the same digits and must get them
// back, which limits the write-back to motor motion with pulse units.
INSTANTIATE_TEST_SUITE_P(
    Bases, DialogWriteBack,
    testing::Values(WriteBackCase{"MotorMotionPulseUnits", 1, 1, "12346", "25000", "100"},
                    WriteBackCase{"MotorMotionRotationalUnits", 1, 0, "12345.6", "25049", "100"},
                    WriteBackCase{"ApplicationMotion", 0, 0, "12345.6", "25049", "100"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvex::test
