// The keys of the main dialog's commands, in either language.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <iterator>
#include <utility>

#include "form/FileCommandSteps.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "tests/BuiltEnglish.h"
#include "tests/TorvexDlgTestAccess.h"
#include "tests/form/FormUser.h"

namespace torvex {
namespace {

using namespace res;
using test::FormUser;

// The index is the test parameter: 0 gives the Japanese set and another value the English one, so
// the 0 and 1 at the end of the file run each test once per language.
const res::ResourceSet& Language(int index) {
    return index == 0 ? JapaneseResources() : test::BuiltEnglish();
}

// A shown, active main dialog whose file and print dialogs are counted instead of shown.
class DlgCommandKeys : public ::testing::TestWithParam<int> {
  public:
    // The steps are replaced before the window is shown, so a key press cannot open a modal dialog
    // that would block the test. The replacements return an empty path or false, so no file is
    // chosen and no printer accepted; the counters are the only trace of a command.
    void SetUp() override {
        FileCommandSteps& steps = TorvexDlgTestAccess::FileSteps(*user.dialog);
        steps.chooseOpenPath = [this](QWidget*, const QString&, const QString&) {
            ++openDialogs;
            return QString();
        };
        steps.chooseSavePath = [this](QWidget*, const QString&, const QString&) {
            ++saveDialogs;
            return QString();
        };
        steps.choosePrinter = [this](QPrinter&, QWidget*) {
            ++printDialogs;
            return false;
        };
        user.dialog->show();
        // Qt matches window shortcuts against the active window, so without this the key presses
        // below could go unanswered.
        QApplication::setActiveWindow(user.dialog.get());
    }

    // The key pressed in the speed edit, where the user's typing goes.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The key goes to a child edit and not to the dialog, so a command runs only if the edit
        // leaves the key to the shortcuts.
        QTest::keyClick(user.dialog->Control(IDC_SPEED), key, modifiers);
    }
    // An empty total inertia is taken to mean that no calculation has run.
    bool Calculated() const { return !user.Shown(IDC_R_TOTAL_INERTIA).isEmpty(); }

    ProgramState state;
    // Members are built in the order they are declared and destroyed in reverse. The user is built
    // from the state, so the state has to stay above it.
    FormUser user{state, Language(GetParam())};
    int openDialogs = 0;
    int saveDialogs = 0;
    int printDialogs = 0;
};

TEST_P(DlgCommandKeys, ShowBesideTheirMenuCommands) {
    const std::pair<int, const char*> keys[] = {
        {IDM_FILE_OPEN, "Ctrl+O"},  {IDM_FILE_SAVE, "Ctrl+S"}, {IDM_FILE_SAVE_AS, "Ctrl+Shift+S"},
        {IDM_FILE_PRINT, "Ctrl+P"}, {IDM_HELP_MANUAL, "F1"},
    };
    for (const auto& [command, key] : keys)
        EXPECT_EQ(user.dialog->MenuAction(command)->shortcut(),
                  QKeySequence(QString::fromLatin1(key)))
            << key;
    // Counting the keys over the whole menu bar makes the test fail for an extra key on a command
    // outside the list, which the loop above would not notice.
    int withKeys = 0;
    for (const QMenu* menu : user.dialog->MenuBar()->findChildren<QMenu*>())
        for (const QAction* action : menu->actions())
            withKeys += action->shortcut().isEmpty() ? 0 : 1;
    EXPECT_EQ(withKeys, static_cast<int>(std::size(keys)));
}

TEST_P(DlgCommandKeys, RunTheirCommands) {
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(openDialogs, 1);
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(saveDialogs, 1);
    Press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printDialogs, 1);
    Press(Qt::Key_S, Qt::ControlModifier);  // Save is greyed until the case has a file
    // The 1 is left from Ctrl+Shift+S above; the counters are not reset between presses.
    EXPECT_EQ(saveDialogs, 1);
}

TEST_P(DlgCommandKeys, F5CalculatesOnlyWhileCalculateIsOffered) {
    test::ChooseMechanism(user, test::kRotaryTable);
    // If Calculate were already enabled here, the F5 press below would prove nothing, so the test
    // stops.
    ASSERT_FALSE(user.Enabled(IDC_CALCULATE));
    Press(Qt::Key_F5);
    EXPECT_FALSE(Calculated());

    test::CompleteRotaryCase(user);
    ASSERT_TRUE(user.Enabled(IDC_CALCULATE));
    Press(Qt::Key_F5);
    EXPECT_TRUE(Calculated());
    // The button, which has no menu item to show the key beside, names it.
    EXPECT_EQ(user.dialog->Control(IDC_CALCULATE)->toolTip(), QStringLiteral("F5"));
}

// A message box over the dialog keeps the dialog's keys from it.
TEST_P(DlgCommandKeys, DoNothingPastAMessageBox) {
    // The case is complete so that F5 would calculate if it reached the dialog; with inputs still
    // absent, the last checks would pass for the wrong reason.
    test::CompleteRotaryCase(user);
    // The timer is set before the box opens because showError does not return until the box is
    // closed. The zero timeout fires inside the box's own event loop, and the final Escape closes
    // the box and lets the test go on.
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_F5);
        QTest::keyClick(box, Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    StandardFileCommandSteps().showError(user.dialog.get(), QStringLiteral("A message"));
    EXPECT_FALSE(Calculated());
    EXPECT_EQ(openDialogs, 0);
    EXPECT_EQ(printDialogs, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, DlgCommandKeys, ::testing::Values(0, 1), [](const auto& info) {
    return std::string(info.param == 0 ? "Japanese" : "English");
});

}  // namespace
}  // namespace torvex
