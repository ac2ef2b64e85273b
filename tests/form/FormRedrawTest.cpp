// Painting only paints, and each window event or command redraws the simulation once: each graph
// drawn at most once, the labels and command readouts shown once, one read and one write of the
// texts.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QTemporaryDir>
#include <ostream>

#include "casefile/CaseFileCodec.h"
#include "dialog/GraphFrame.h"
#include "engine/InputReadyMask.h"
#include "form/CaseFileStorage.h"
#include "form/RedrawCounts.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "tests/TorvexDlgTestAccess.h"
#include "tests/form/FormUser.h"
#include "units/Mechanism.h"

namespace torvex {

// Measures the redraw work behind an event or command by reading the dialog's running counters
// before and after it and comparing the difference. CalculatedForm supplies a calculated window
// already on screen with its pending events handled; a baseline read earlier could also count the
// redraws of showing it. PaintOnlyPaints takes a FormSnapshot and the counters around plain
// repaints and expects both unchanged. Save As runs through replaced file steps, so no file dialog
// waits for a user.
void PrintTo(const RedrawCounts& counts, std::ostream* os) {
    *os << "{speed graph " << counts.speedGraphDraws << ", torque graph " << counts.torqueGraphDraws
        << ", label passes " << counts.labelPasses << ", saves " << counts.saveTransfers
        << ", writes " << counts.writeTransfers << "}";
}

namespace test {
namespace {

using namespace res;
using namespace Qt::StringLiterals;

// The counters only make sense as differences: 3 label passes before and 4 after give 1. The
// initialisers are positional and follow the declaration order of RedrawCounts, so swapping two
// would compare the wrong counters without a compile error.
RedrawCounts Since(const RedrawCounts& before, const RedrawCounts& after) {
    return {after.speedGraphDraws - before.speedGraphDraws,
            after.torqueGraphDraws - before.torqueGraphDraws,
            after.labelPasses - before.labelPasses, after.saveTransfers - before.saveTransfers,
            after.writeTransfers - before.writeTransfers};
}

// File steps that save to `path` and report any file error as a test failure.
void SaveAsTo(FormUser& user, const QString& path) {
    // The path is captured by value because the dialog keeps this step after SaveAsTo has
    // returned.
    TorvexDlgTestAccess::FileSteps(*user.dialog).chooseSavePath =
        [path](QWidget*, const QString&, const QString&) { return path; };
    TorvexDlgTestAccess::FileSteps(*user.dialog).showError = [](QWidget*, const QString& message) {
        ADD_FAILURE() << message.toStdString();
    };
    user.Command(IDM_FILE_SAVE_AS);
}

// The worked base case calculated on a window that is on screen.
class CalculatedForm : public testing::Test {
  protected:
    // Calculate comes after the mask check because it needs every input ready. The closing
    // processEvents handles what showing the window has queued, which would otherwise run inside a
    // test's measurement.
    void SetUp() override {
        EnterWorkedBaseCase(user);
        ASSERT_EQ(state.inputReadyMask, INPUT_READY_ALL);
        user.Click(IDC_CALCULATE);
        user.dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(user.dialog.get()));
        QCoreApplication::processEvents();
    }

    // Declared before `user`, whose dialog works on this state, so it is built first and destroyed
    // last.
    ProgramState state;
    FormUser user{state};
};

// `run` is a plain function pointer, so the table's lambdas cannot capture; all they need comes
// through the FormUser. `expected` holds the difference made by the trigger, not totals.
struct RedrawTrigger {
    const char* name;
    void (*run)(FormUser&);
    RedrawCounts expected;
};

void PrintTo(const RedrawTrigger& trigger, std::ostream* os) {
    *os << trigger.name;
}

// sendEvent delivers before it returns, so the counters can be read straight afterwards. It takes
// no ownership, which lets callers pass a temporary event.
void Send(QWidget& widget, QEvent&& event) {
    QCoreApplication::sendEvent(&widget, &event);
}

constexpr RedrawCounts kWholeSimulation{.speedGraphDraws = 1,
                                        .torqueGraphDraws = 1,
                                        .labelPasses = 1,
                                        .saveTransfers = 1,
                                        .writeTransfers = 1};
// The graph counters are left at their default, so a unit change that also redrew a graph would
// fail the comparison.
constexpr RedrawCounts kLabelsOnly{.labelPasses = 1, .saveTransfers = 1, .writeTransfers = 1};

const RedrawTrigger kRedrawTriggers[] = {
    {"Move",
     [](FormUser& user) {
         // Only the event is delivered; the window itself stays where it is, so the result does
         // not depend on the window system.
         CTorvexDlg& dialog = *user.dialog;
         Send(dialog, QMoveEvent(dialog.pos() + QPoint(7, 5), dialog.pos()));
     },
     kWholeSimulation},
    {"Resize",
     [](FormUser& user) {
         CTorvexDlg& dialog = *user.dialog;
         // Old and new size are equal: a resize event is expected to redraw everything even when
         // the size has not changed.
         Send(dialog, QResizeEvent(dialog.size(), dialog.size()));
     },
     kWholeSimulation},
    {"Activation", [](FormUser& user) { Send(*user.dialog, QEvent(QEvent::ActivationChange)); },
     kWholeSimulation},
    {"UpdateButton", [](FormUser& user) { user.Click(IDC_UPDATE); }, kWholeSimulation},
    {"Calculate", [](FormUser& user) { user.Click(IDC_CALCULATE); }, kWholeSimulation},
    {"SpeedGraphUnit", [](FormUser& user) { user.Choose(IDC_SPEED_GRAPH_UNIT, 1); }, kLabelsOnly},
    {"TorqueGraphUnit", [](FormUser& user) { user.Choose(IDC_TORQUE_GRAPH_UNIT, 1); }, kLabelsOnly},
};

class OneRedrawPerTrigger : public CalculatedForm,
                            public testing::WithParamInterface<RedrawTrigger> {};

TEST_P(OneRedrawPerTrigger, DrawsEachGraphAndShowsTheReadoutsOnce) {
    const RedrawTrigger& trigger = GetParam();
    // No events are processed between the two readings, so the counts cover just what the trigger
    // does before it returns.
    const RedrawCounts before = TorvexDlgTestAccess::Redraws(*user.dialog);
    trigger.run(user);
    EXPECT_EQ(Since(before, TorvexDlgTestAccess::Redraws(*user.dialog)), trigger.expected);
}

INSTANTIATE_TEST_SUITE_P(Triggers, OneRedrawPerTrigger, testing::ValuesIn(kRedrawTriggers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalculatedForm, OpeningACaseDrawsEachGraphAndShowsTheReadoutsOnce) {
    QTemporaryDir dir;
    SaveAsTo(user, dir.filePath(u"case.tvx"_s));

    // A separate state makes sure the second form gets its results from the saved case and not
    // from the first form's records. Save As has to run first, since the path to open is taken
    // from `state.currentCasePath`.
    ProgramState otherState;
    FormUser other(otherState);
    const RedrawCounts before = TorvexDlgTestAccess::Redraws(*other.dialog);
    other.dialog->OpenCase(state.currentCasePath);
    const RedrawCounts opened = Since(before, TorvexDlgTestAccess::Redraws(*other.dialog));
    EXPECT_EQ(opened.speedGraphDraws, 1);
    EXPECT_EQ(opened.torqueGraphDraws, 1);
    EXPECT_EQ(opened.labelPasses, 1);
    EXPECT_EQ(other.Shown(IDC_R_LOAD_FACTOR), user.Shown(IDC_R_LOAD_FACTOR));
}

TEST_F(CalculatedForm, SwitchingTheLanguageRedrawsAtMostOnce) {
    for (const int command : {IDM_LANG_ENGLISH, IDM_LANG_JAPANESE}) {
        const RedrawCounts before = TorvexDlgTestAccess::Redraws(*user.dialog);
        user.Command(command);
        // Redraws that the switch has queued count too, so they are let through before the second
        // reading.
        QCoreApplication::processEvents();
        const RedrawCounts switched = Since(before, TorvexDlgTestAccess::Redraws(*user.dialog));
        EXPECT_LE(switched.speedGraphDraws, 1) << command;
        EXPECT_LE(switched.torqueGraphDraws, 1) << command;
        EXPECT_LE(switched.labelPasses, 1) << command;
        // The next command must again start from an exposed window, whatever the switch did to it.
        user.dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(user.dialog.get()));
    }
}

// Everything of the form that painting could change: members, shown texts, visibility, the
// shown mechanism picture, colours and the shared records.
struct FormSnapshot {
    // The dialog's member texts and the widgets' own texts are kept apart, so a paint that changed
    // only one side is still noticed.
    QStringList members;
    QStringList shown;
    QList<bool> visible;
    QList<QColor> colours;
    // The pixmap's cache key, which differs for a newly built pixmap even if it looks the same. It
    // stays 0 when the control is not a label.
    qint64 picture = 0;
    unsigned readyMask = 0;
    unsigned verdictFlags = 0;
    double verticalMechanism = 0;

    bool operator==(const FormSnapshot&) const = default;
};

FormSnapshot Snapshot(FormUser& user, const ProgramState& state) {
    FormSnapshot snapshot;
    for (const ControlTemplate& row : JapaneseResources().mainDialog->controls) {
        QWidget* control = user.dialog->Control(row.id);
        if (!control)
            continue;
        snapshot.members << user.dialog->Text(row.id);
        snapshot.shown << ShownText(control);
        // isHidden reports the control's own hidden state, whereas isVisible would also depend on
        // whether the window is shown.
        snapshot.visible << !control->isHidden();
        snapshot.colours << control->palette().color(QPalette::Text);
    }
    if (auto* picture = qobject_cast<QLabel*>(user.dialog->Control(IDC_MECH_PICTURE)))
        snapshot.picture = picture->pixmap().cacheKey();
    snapshot.readyMask = state.inputReadyMask;
    snapshot.verdictFlags = state.sizing.verdictFlags;
    snapshot.verticalMechanism = state.sizing.profile.verticalMechanism;
    return snapshot;
}

struct PaintedForm {
    const char* name;
    void (*prepare)(FormUser&);
};

void PrintTo(const PaintedForm& form, std::ostream* os) {
    *os << form.name;
}

const PaintedForm kPaintedForms[] = {
    {"EmptyForm", [](FormUser&) {}},
    {"CompleteUncalculated", [](FormUser& user) { EnterWorkedBaseCase(user); }},
    {"Calculated",
     [](FormUser& user) {
         EnterWorkedBaseCase(user);
         user.Click(IDC_CALCULATE);
     }},
    {"CalculatedVerticalBallScrew",
     [](FormUser& user) {
         ChooseMechanism(user, IndexOf(Mechanism::BallScrewVertical));
         for (const TypedText& typed : kWorkedBaseCaseTexts)
             user.Type(typed.id, QString::fromUtf8(typed.text));
         user.Type(IDC_MECH_FIELD3, u"10"_s);
         user.Click(IDC_CALCULATE);
     }},
};

// Instantiated cases run under the suite name Forms/PaintOnlyPaints, so the plain TESTs below can
// use the bare name without a fixture clash.
class PaintOnlyPaints : public testing::TestWithParam<PaintedForm> {};

TEST_P(PaintOnlyPaints, RepaintsLeaveTheFormAndTheRecordsAsTheyAre) {
    ProgramState state;
    FormUser user(state);
    GetParam().prepare(user);
    user.dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(user.dialog.get()));
    QCoreApplication::processEvents();
    user.dialog->UpdateData(true);  // the members as a handler starts with them
    // Both baselines follow the UpdateData call, so nothing it changes in the members or counters
    // is put down to painting.
    const FormSnapshot before = Snapshot(user, state);
    const RedrawCounts counts = TorvexDlgTestAccess::Redraws(*user.dialog);
    // repaint paints at once, unlike update, so no event processing is needed before the
    // comparison.
    for (int paint = 0; paint < 2; ++paint)
        user.dialog->repaint();
    EXPECT_TRUE(Snapshot(user, state) == before);
    EXPECT_EQ(TorvexDlgTestAccess::Redraws(*user.dialog), counts);
}

INSTANTIATE_TEST_SUITE_P(Forms, PaintOnlyPaints, testing::ValuesIn(kPaintedForms),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PaintOnlyPaints, AWindowPaintedBehindACancelledSaveAsShowsNoVerdictBeforeCalculate) {
    ProgramState state;
    FormUser user(state);
    EnterWorkedBaseCase(user);
    user.dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(user.dialog.get()));
    // The repaint happens while the Save As command is still running, with all inputs entered but
    // nothing calculated. Returning no path then cancels the save.
    TorvexDlgTestAccess::FileSteps(*user.dialog).chooseSavePath = [&user](QWidget*, const QString&,
                                                                          const QString&) {
        user.dialog->repaint();  // the form is painted again while the file dialog is open
        return QString();
    };
    user.Command(IDM_FILE_SAVE_AS);
    EXPECT_EQ(user.Shown(IDC_VERDICT_TEXT), QString());
    EXPECT_EQ(user.Shown(IDC_VERDICT_MARK), QString());
}

TEST(PaintOnlyPaints, AnOpenedCaseThatChoosesNoMechanismLeavesTheMechanismUnready) {
    // A complete case written with no mechanism chosen: the file claims every input ready
    // although it chooses no mechanism.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"no-mechanism.tvx"_s);
    ProgramState saved;
    FormUser author(saved);
    EnterWorkedBaseCase(author);
    CaseRecord record = author.dialog->Model().Record();
    ASSERT_EQ(record.inputReadyMask, INPUT_READY_ALL);
    // Only this local record is altered. Its ready mask still claims every input, which gives a
    // file that contradicts itself.
    record.form.mechanism = -1;
    const auto image = EncodeCaseFile(CaptureCaseTexts(record));
    ASSERT_TRUE(image.has_value());
    ASSERT_TRUE(SaveCaseFileImage(path, *image).has_value());

    ProgramState state;
    FormUser user(state);
    user.dialog->OpenCase(path);
    ASSERT_EQ(user.Selected(IDC_MECHANISM), -1);
    // The mechanism bit has to follow the selection actually restored, not the mask stored in the
    // file.
    EXPECT_EQ(state.inputReadyMask & ReadyBit::Mechanism, 0u);
}

}  // namespace
}  // namespace test
}  // namespace torvex
