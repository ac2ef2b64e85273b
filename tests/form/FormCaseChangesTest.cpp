/*
 * Puts the main dialog through the ways of setting a case aside and checks when the question about
 * a changed case is asked and what follows from its answer. The fixture replaces the file choosers
 * and the error display with prepared answers, while `FormUser` plays the user and records the
 * questions. A parameterised test prepares the form, sets the answer where one is needed, runs the
 * trigger, and then compares the questions asked with whether the command went on. The remaining
 * tests cover the language switch, what counts as a change, the wording of the question and the
 * real message box.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>

#include "casefile/CaseFileCodec.h"
#include "form/DialogExitCodes.h"
#include "form/FileCommandSteps.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "res/MessageIds.h"
#include "tests/BuiltEnglish.h"
#include "tests/TorvexDlgTestAccess.h"
#include "tests/form/FormUser.h"

namespace torvex {
namespace {

using namespace res;
using test::CompleteRotaryCase;
using test::FormUser;

// The speed field of the case file at `path`.
std::string SpeedStoredIn(const QString& path) {
    QFile file(path);
    // A file that can't be opened gives no bytes; if decoding then fails or yields too few fields,
    // the result is an empty string, which can't match the speed a test expects.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const auto fields = DecodeCaseFile(
        std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                       static_cast<std::size_t>(bytes.size())));
    // Counted from zero, so the list must hold at least 34 fields before this one is read.
    constexpr std::size_t kSpeedField = 33;
    return fields && fields->size() > kSpeedField ? (*fields)[kSpeedField] : std::string();
}

// A shown main dialog whose file dialogs answer with prepared paths and whose question about a
// changed case is answered by `user.answer`.
class CaseChanges : public ::testing::Test {
  public:
    void SetUp() override {
        QFile::copy(QStringLiteral(TORVEX_EXAMPLES "/belt-horizontal-kx10-s1.tvx"), other);
        FileCommandSteps& steps = TorvexDlgTestAccess::FileSteps(*user.dialog);
        // The path is read when the chooser is called, so a test can change `openPath` after SetUp
        // has run.
        steps.chooseOpenPath = [this](QWidget*, const QString&, const QString&) {
            return openPath;
        };
        // Counting the calls lets a test tell a save to a known file from one that had to ask
        // where. An empty `savePath` plays a chooser that was cancelled.
        steps.chooseSavePath = [this](QWidget*, const QString&, const QString&) {
            ++saveAsAsked;
            return savePath;
        };
        // Messages are collected here, so a failing save opens no modal box that would hold up the
        // test.
        steps.showError = [this](QWidget*, const QString& message) { errors << message; };
        // `Ended` looks at visibility, so a dialog that was never shown would seem to have ended
        // already.
        user.dialog->show();
    }

    // A complete case typed in and calculated: the form holds something to lose.
    void ChangeTheCase() {
        CompleteRotaryCase(user);
        user.Click(IDC_CALCULATE);
    }
    void OpenCase(const QString& path) {
        // Must be set before the command runs, since the chooser answers with it during the
        // command.
        openPath = path;
        user.Command(IDM_FILE_OPEN);
    }

    // The order of these members matters: the paths are built from `dir`, `user` is built on
    // `state`, and `openPath` and `savePath` copy the paths above them. Destruction runs in
    // reverse, so the dialog goes before the state and the folder goes last.
    QTemporaryDir dir;
    const QString other = dir.filePath(QStringLiteral("other.tvx"));  // a case to open
    const QString saved = dir.filePath(QStringLiteral("saved.tvx"));  // where Save As saves
    ProgramState state;
    FormUser user{state};
    QString openPath = other;
    QString savePath = saved;
    int saveAsAsked = 0;
    QStringList errors;
};

// One way of setting the case aside, and how to tell that it went on.
struct Trigger {
    // Becomes the last part of the test name, so it must be unique in the table and hold only
    // letters and digits.
    const char* name;
    std::function<void(CaseChanges&)> run;
    std::function<bool(CaseChanges&)> wentOn;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const Trigger& trigger, std::ostream* os) {
    *os << trigger.name;
}

// The result alone is not enough: `QDialog::Rejected` is 0, which is also the result of a dialog
// that is still open.
bool Ended(CaseChanges& test, int code) {
    return !test.user.dialog->isVisible() && test.user.dialog->result() == code;
}

// Escape, the close box and Exit succeed by ending the dialog, while Open succeeds by replacing
// the case and leaves the dialog open, hence a separate check per entry.
const Trigger kTriggers[] = {
    {"Escape", [](CaseChanges& t) { QTest::keyClick(t.user.dialog.get(), Qt::Key_Escape); },
     [](CaseChanges& t) { return Ended(t, QDialog::Rejected); }},
    {"CloseBox", [](CaseChanges& t) { t.user.dialog->close(); },
     [](CaseChanges& t) { return Ended(t, QDialog::Rejected); }},
    {"Exit", [](CaseChanges& t) { t.user.Command(IDM_APP_EXIT); },
     [](CaseChanges& t) { return Ended(t, QDialog::Rejected); }},
    {"Open", [](CaseChanges& t) { t.OpenCase(t.other); },
     [](CaseChanges& t) {
         // Looks at both the stored path and the form, so that a path updated without its case
         // being loaded is noticed after `ChangeTheCase` has chosen the rotary table.
         return t.state.currentCasePath == t.other && t.user.Selected(IDC_MECHANISM) == 0;
     }},
};

// The fixture already derives from `testing::Test`, so only the parameter interface is added;
// `TestWithParam` would bring in a second `Test` base.
class EachTrigger : public CaseChanges, public ::testing::WithParamInterface<Trigger> {
  public:
    void Trigger() { GetParam().run(*this); }
    bool WentOn() { return GetParam().wentOn(*this); }
};

TEST_P(EachTrigger, AsksNothingOnAFreshForm) {
    Trigger();
    EXPECT_TRUE(user.questions.isEmpty());
    EXPECT_TRUE(WentOn());
}

// Typing a value and typing the old one back leaves the case as it was.
TEST_P(EachTrigger, AsksNothingWhenTheOldValueIsTypedBack) {
    user.Type(IDC_RESOLUTION, QStringLiteral("5000"));
    // Relies on 1000 being the resolution of a fresh form; with another starting value this would
    // itself be a change and the question would appear.
    user.Type(IDC_RESOLUTION, QStringLiteral("1000"));
    Trigger();
    EXPECT_TRUE(user.questions.isEmpty());
    EXPECT_TRUE(WentOn());
}

// A case just opened keeps what the Calculate of the opening wrote back.
TEST_P(EachTrigger, AsksNothingRightAfterAnOpen) {
    OpenCase(other);
    Trigger();
    EXPECT_TRUE(user.questions.isEmpty());
    EXPECT_TRUE(WentOn());
}

TEST_P(EachTrigger, AsksNothingRightAfterASave) {
    ChangeTheCase();
    user.Command(IDM_FILE_SAVE_AS);
    // Stops the test here if nothing was written, as the checks below are about a case that has
    // been saved.
    ASSERT_TRUE(QFile::exists(saved));
    Trigger();
    EXPECT_TRUE(user.questions.isEmpty());
    EXPECT_TRUE(WentOn());
}

TEST_P(EachTrigger, DiscardGoesOnWithoutSaving) {
    ChangeTheCase();
    user.answer = CaseChangeAnswer::Discard;
    Trigger();
    EXPECT_EQ(user.questions.size(), 1);
    EXPECT_TRUE(WentOn());
    // Discard must neither ask for a path nor leave a file behind.
    EXPECT_EQ(saveAsAsked, 0);
    EXPECT_FALSE(QFile::exists(saved));
}

TEST_P(EachTrigger, CancelKeepsTheCaseOnTheForm) {
    ChangeTheCase();
    user.answer = CaseChangeAnswer::Cancel;
    Trigger();
    EXPECT_EQ(user.questions.size(), 1);
    EXPECT_FALSE(WentOn());
    EXPECT_TRUE(user.dialog->isVisible());
    EXPECT_EQ(user.Selected(IDC_MECHANISM), test::kRotaryTable);
    EXPECT_EQ(user.Shown(IDC_SPEED), QStringLiteral("60"));
    // The typed case was neither opened nor saved, so after Cancel it still has no path; the Open
    // trigger would have set one had it gone on.
    EXPECT_TRUE(state.currentCasePath.isEmpty());
    // Asked again: the case is still changed.
    user.answer = CaseChangeAnswer::Discard;
    Trigger();
    EXPECT_EQ(user.questions.size(), 2);
    EXPECT_TRUE(WentOn());
}

// Without a file, Save saves as: the case is written where the user chose, then the command
// goes on.
TEST_P(EachTrigger, SaveWithoutAFileSavesAsThenGoesOn) {
    ChangeTheCase();
    // Captured before the trigger runs, because Open replaces what the form holds.
    const SizingCase typed = TorvexDlgTestAccess::CaptureCase(*user.dialog);
    user.answer = CaseChangeAnswer::Save;
    Trigger();
    EXPECT_EQ(saveAsAsked, 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(WentOn());
    ASSERT_TRUE(QFile::exists(saved));
    ProgramState readState;
    // A second dialog with its own state reads the file back, so the comparison rests on what was
    // written and not on what the first form still shows.
    FormUser reader(readState);
    reader.dialog->OpenCase(saved);
    EXPECT_EQ(TorvexDlgTestAccess::CaptureCase(*reader.dialog), typed);
}

// With a file, Save writes to it without asking where.
TEST_P(EachTrigger, SaveWritesTheOpenedFileThenGoesOn) {
    const QString first = dir.filePath(QStringLiteral("first.tvx"));
    // Works on a copy so that `other` keeps its own path and content: the Open trigger then moves
    // from `first` to `other`, and the changed path proves that it went on.
    QFile::copy(other, first);
    OpenCase(first);
    user.Type(IDC_SPEED, QStringLiteral("123"));
    user.answer = CaseChangeAnswer::Save;
    Trigger();
    EXPECT_EQ(saveAsAsked, 0);
    EXPECT_EQ(SpeedStoredIn(first), "123");
    EXPECT_TRUE(WentOn());
}

// A cancelled Save As or a save that fails keeps the case and cancels the command.
TEST_P(EachTrigger, AFailedOrCancelledSaveCancels) {
    // The empty path stands for a cancelled Save As; the second path lies in a folder that does
    // not exist, so the write itself fails.
    const QString unsavable[] = {QString(), dir.filePath(QStringLiteral("missing/case.tvx"))};
    ChangeTheCase();
    user.answer = CaseChangeAnswer::Save;
    for (const QString& path : unsavable) {
        savePath = path;
        Trigger();
        EXPECT_FALSE(WentOn()) << path.toStdString();
        EXPECT_TRUE(user.dialog->isVisible());
        EXPECT_EQ(user.Shown(IDC_SPEED), QStringLiteral("60"));
    }
    // Both rounds ask the question, which makes two, but only the failed write reports an error:
    // cancelling the chooser is silent.
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(user.questions.size(), 2);
}

// Runs the tests above once per table entry, under names such as
// `Triggers/EachTrigger.DiscardGoesOnWithoutSaving/Escape`.
INSTANTIATE_TEST_SUITE_P(Triggers, EachTrigger, ::testing::ValuesIn(kTriggers),
                         [](const auto& info) { return std::string(info.param.name); });

// A language switch shows the same case in the other language: it asks nothing and the case stays
// changed.
TEST_F(CaseChanges, ALanguageSwitchAsksNothingAndKeepsTheChange) {
    for (const auto& [command, code] : {std::pair{IDM_LANG_ENGLISH, kExitSwitchToEnglish},
                                        std::pair{IDM_LANG_JAPANESE, kExitSwitchToJapanese}}) {
        ChangeTheCase();
        // The first switch ends the dialog, so it is shown again for the second; otherwise it
        // would be hidden before the command is even given.
        user.dialog->show();
        user.Command(command);
        EXPECT_TRUE(Ended(*this, code)) << command;
        EXPECT_TRUE(user.questions.isEmpty()) << command;
        EXPECT_TRUE(user.dialog->Model().Changed()) << command;
    }
}

// Every part of the case counts: a list choice, a typed text, a display unit.
TEST_F(CaseChanges, EveryPartOfTheCaseCountsAsAChange) {
    const std::function<void(FormUser&)> changes[] = {
        [](FormUser& u) { u.Choose(IDC_MOTOR_MODEL, 3); },
        [](FormUser& u) { u.Type(IDC_PPS_UNIT, QStringLiteral("250")); },
        [](FormUser& u) { u.Command(IDM_UNIT_TORQUE_KGFCM); },
        [](FormUser& u) { u.Command(IDM_UNIT_ANGLE_RAD); },
        [](FormUser& u) { u.Command(IDM_UNIT_SPEED_RPM); },
    };
    for (const auto& change : changes) {
        // A new form per change, so that one change can't be covered up by an earlier one.
        ProgramState freshState;
        FormUser fresh(freshState);
        // With Cancel the dialog stays visible, whereas a change that went unnoticed would let
        // Escape close it without a question.
        fresh.answer = CaseChangeAnswer::Cancel;
        fresh.dialog->show();
        change(fresh);
        QTest::keyClick(fresh.dialog.get(), Qt::Key_Escape);
        EXPECT_EQ(fresh.questions.size(), 1);
        EXPECT_TRUE(fresh.dialog->isVisible());
    }
}

// The question and its buttons come from the string table of the interface language.
TEST(CaseChangeQuestion, SpeaksTheInterfaceLanguage) {
    struct Case {
        const ResourceSet& resources;
        const char* text;
        const char* save;
        const char* discard;
        const char* cancel;
    };
    const Case cases[] = {
        {JapaneseResources(),
         "ケースは最後に開いた時または保存した時から変更されています。\n変更を保存しますか?",
         "保存", "保存しない", "キャンセル"},
        {test::BuiltEnglish(),
         "The case has changed since it was last opened or saved.\nDo you want to save the "
         "changes?",
         "Save", "Don't Save", "Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save);
        ProgramState state;
        CTorvexDlg dialog(state, c.resources);
        QStringList asked;
        // This dialog is built without `FormUser`, so the test supplies its own answer and keeps
        // the texts it is handed.
        TorvexDlgTestAccess::FileSteps(dialog).askToSaveChanges =
            [&](QWidget*, const CaseChangeQuestion& question) {
                asked << question.text << question.save << question.discard << question.cancel;
                return CaseChangeAnswer::Cancel;
            };
        dialog.show();
        // Changing a display unit is enough to make the case count as changed; without it Exit
        // would ask nothing.
        dialog.MenuAction(IDM_UNIT_TORQUE_KGFCM)->trigger();
        dialog.MenuAction(IDM_APP_EXIT)->trigger();
        // Comparing the whole list also proves that the question came exactly once, since a second
        // one would make it eight strings instead of four.
        EXPECT_EQ(asked, (QStringList{QString::fromUtf8(c.text), QString::fromUtf8(c.save),
                                      QString::fromUtf8(c.discard), QString::fromUtf8(c.cancel)}));
        EXPECT_TRUE(dialog.isVisible());
    }
}

// The standard question: a message box with the three buttons of the table; Escape cancels.
struct BoxAnswer {
    const char* name;
    std::function<void(QMessageBox&)> answer;
    CaseChangeAnswer expected;
};

void PrintTo(const BoxAnswer& answer, std::ostream* os) {
    *os << answer.name;
}

// Matches the whole label exactly and gives null when no button carries it.
QPushButton* ButtonLabelled(QMessageBox& box, const char* text) {
    for (QAbstractButton* button : box.buttons())
        if (button->text() == QString::fromUtf8(text))
            return qobject_cast<QPushButton*>(button);
    return nullptr;
}

class StandardQuestion : public ::testing::TestWithParam<BoxAnswer> {};

TEST_P(StandardQuestion, OffersTheThreeButtonsAndReportsTheAnswer) {
    const CaseChangeQuestion question{QStringLiteral("Changed?"), QStringLiteral("S"),
                                      QStringLiteral("D"), QStringLiteral("C")};
    QString text;
    QStringList buttons;
    // Must be queued before the question is asked: the call below blocks in the event loop of the
    // modal box, and it is that loop which runs this lambda.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Text and labels are read before answering, because the answer closes the box.
        text = box->text();
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        GetParam().answer(*box);
    });
    EXPECT_EQ(StandardFileCommandSteps().askToSaveChanges(nullptr, question), GetParam().expected);
    EXPECT_EQ(text, question.text);
    // Platforms order the buttons of a message box differently, so the labels are compared sorted:
    // C, D, S.
    buttons.sort();
    EXPECT_EQ(buttons,
              (QStringList{QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("S")}));
}

// Escape is listed beside the Cancel button because both must give the same answer, one by key and
// one by click.
INSTANTIATE_TEST_SUITE_P(
    Answers, StandardQuestion,
    ::testing::Values(BoxAnswer{"Save", [](QMessageBox& b) { ButtonLabelled(b, "S")->click(); },
                                CaseChangeAnswer::Save},
                      BoxAnswer{"Discard", [](QMessageBox& b) { ButtonLabelled(b, "D")->click(); },
                                CaseChangeAnswer::Discard},
                      BoxAnswer{"Cancel", [](QMessageBox& b) { ButtonLabelled(b, "C")->click(); },
                                CaseChangeAnswer::Cancel},
                      BoxAnswer{"Escape",
                                [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); },
                                CaseChangeAnswer::Cancel}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvex
