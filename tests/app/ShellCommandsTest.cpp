/*
 * Drives the main dialog's menu commands the way a user would and checks what reaches the widgets,
 * the clipboard, the desktop and the program state. The ShellCommands fixture shows a Japanese
 * dialog over its own ProgramState; the edit and guide fixtures derive from it and add their own
 * set-up and case tables. Commands run through the menu action's trigger, so a modal box or dialog
 * blocks the test inside a nested event loop, and a polling timer started beforehand has to read
 * and close it. Help tests change the process-wide current directory and must put it back, while
 * UrlCatcher collects the file URLs that would otherwise start a viewer.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <ostream>
#include <set>
#include <string>

#include "app/EnglishLibraryLoader.h"
#include "app/MainDialog.h"
#include "form/AboutDlg.h"
#include "form/GuideLocations.h"
#include "form/TorvexDlg.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "res/VerdictMessages.h"
#include "tests/app/ShellTestSupport.h"
#include "version/TorvexVersion.h"

using namespace torvex;
using torvex::test::UrlCatcher;

namespace {

// Closes the next message box that opens and keeps its text.
QString CloseNextMessageBox(const std::function<void()>& action) {
    // The modal box keeps action() from returning, so only a timer running in the box's own event
    // loop can close it. The text stays empty when no box opens, and callers use that as the sign
    // that there was no message.
    QString text;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->done(QMessageBox::Ok);
        }
    });
    // Must be running before action(), because nothing after that call is reached until the box is
    // closed.
    poll.start(5);
    action();
    return text;
}

// Base fixture with a visible, active dialog; keyboard focus, which the Edit commands depend on,
// needs an active window.
class ShellCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
    }

    // setCurrentIndex alone does not emit activated, the signal Qt sends for a user's choice, so
    // it is emitted by hand to run the dialog's handler.
    void Choose(int comboId, int index) {
        QComboBox* combo = dialog.Combo(comboId);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    void Run(int command) { dialog.MenuAction(command)->trigger(); }

    // Declared before the dialog, which is built on it and works on it afterwards; members are
    // destroyed in reverse order, so the state outlives the dialog.
    ProgramState state;
    CTorvexDlg dialog{state, res::JapaneseResources()};
};

// ---- Edit commands -------------------------------------------------------------------------

struct EditCase {
    // Becomes the last part of the generated test name, so it has to be unique in the table and
    // made of letters, digits or underscores.
    const char* name;
    int command;
    // False leaves only the cursor in the field, so the command has no selection to work on.
    bool selectAll;
    const char* clipboardBefore;
    const char* textAfter;
    const char* clipboardAfter;
    bool decelBitAfter;  // the update handler keeps the readiness bit of the field
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EditCase; it makes failures show the case name instead of raw bytes.
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class EditOnInput : public ShellCommands, public ::testing::WithParamInterface<EditCase> {};

// The asserts pin the start state that the table counts on: a visible, focused field holding 100.
// Without them a command that reached no field could pass in the rows that expect no change.
TEST_P(EditOnInput, ReachesTheFocusedEditAndRunsItsUpdateHandler) {
    const EditCase& c = GetParam();
    Choose(res::IDC_MOTOR_MODEL, 0);
    Choose(res::IDC_MECHANISM, 0);
    QLineEdit* decel = dialog.Edit(res::IDC_DECEL_RATIO);
    ASSERT_TRUE(decel->isVisible());
    ASSERT_EQ(decel->text(), QStringLiteral("100"));
    decel->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), decel);
    if (c.selectAll)
        decel->selectAll();
    // Set after the selection and just before the command, so that a clipboard still holding this
    // text proves the command did not write to it.
    QApplication::clipboard()->setText(QString::fromUtf8(c.clipboardBefore));

    Run(c.command);

    EXPECT_EQ(decel->text(), QString::fromUtf8(c.textAfter));
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(c.clipboardAfter));
    // Reads the bit from the shared state and not from the widget, which shows that the handler
    // ran after the text had changed.
    EXPECT_EQ((state.inputReadyMask & ReadyBit::DecelRatio) != 0, c.decelBitAfter);
}

// The bit follows the value and not just the presence of text. PasteZero replaces 100 with 0 and
// expects the bit cleared, PasteNumber puts 75 there and expects it set, and Cut leaves an empty
// field with the bit cleared and 100 on the clipboard.
INSTANTIATE_TEST_SUITE_P(
    Commands, EditOnInput,
    ::testing::Values(EditCase{"Cut", res::IDM_EDIT_CUT, true, "x", "", "100", false},
                      EditCase{"Copy", res::IDM_EDIT_COPY, true, "x", "100", "100", true},
                      EditCase{"PasteZero", res::IDM_EDIT_PASTE, true, "0", "0", "0", false},
                      EditCase{"PasteNumber", res::IDM_EDIT_PASTE, true, "75", "75", "75", true},
                      EditCase{"Delete", res::IDM_EDIT_CLEAR, true, "x", "", "x", false},
                      EditCase{"DeleteWithoutSelection", res::IDM_EDIT_CLEAR, false, "x", "100",
                               "x", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Has no column for the field text, since the result must still read 1.234 after each of the four
// commands.
struct ReadOnlyCase {
    const char* name;
    int command;
    const char* clipboardAfter;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* os) {
    *os << c.name;
}

class EditOnResult : public ShellCommands, public ::testing::WithParamInterface<ReadOnlyCase> {};

// The field and the clipboard start with different texts, so either kind of leak shows: a Paste
// that got through would turn 1.234 into 9, and a Cut that copied would turn the clipboard's 9
// into 1.234.
TEST_P(EditOnResult, LeavesTheFieldAloneAndOnlyCopies) {
    QLineEdit* result = dialog.Edit(res::IDC_R_TOTAL_INERTIA);
    result->setText(QStringLiteral("1.234"));
    result->setFocus();
    result->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("9"));

    Run(GetParam().command);

    EXPECT_EQ(result->text(), QStringLiteral("1.234"));
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(GetParam().clipboardAfter));
}

INSTANTIATE_TEST_SUITE_P(Commands, EditOnResult,
                         ::testing::Values(ReadOnlyCase{"Cut", res::IDM_EDIT_CUT, "9"},
                                           ReadOnlyCase{"Copy", res::IDM_EDIT_COPY, "1.234"},
                                           ReadOnlyCase{"Paste", res::IDM_EDIT_PASTE, "9"},
                                           ReadOnlyCase{"Delete", res::IDM_EDIT_CLEAR, "9"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Focus is put on the combo box and not on its line edit, so the command has to find the text
// through the combo box. The pasted text must stay mere text: the index remains -1 and the motor's
// readiness bit remains clear.
TEST_F(ShellCommands, PasteIntoTheMotorModelTextChangesNoSelection) {
    QComboBox* motor = dialog.Combo(res::IDC_MOTOR_MODEL);
    motor->setFocus();
    motor->lineEdit()->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("KX20"));
    Run(res::IDM_EDIT_PASTE);
    EXPECT_EQ(motor->lineEdit()->text(), QStringLiteral("KX20"));
    EXPECT_EQ(motor->currentIndex(), -1);
    EXPECT_EQ(state.inputReadyMask & ReadyBit::Motor, 0u);
}

// Cut and Copy would show up as a changed clipboard, Paste and Delete as a changed index; all four
// run in a row because none of them may leave a trace for the next.
TEST_F(ShellCommands, EditCommandsIgnoreListsAndButtons) {
    Choose(res::IDC_MOTOR_MODEL, 0);
    QComboBox* mechanism = dialog.Combo(res::IDC_MECHANISM);
    mechanism->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("keep"));
    for (int command :
         {res::IDM_EDIT_CUT, res::IDM_EDIT_COPY, res::IDM_EDIT_PASTE, res::IDM_EDIT_CLEAR})
        Run(command);
    EXPECT_EQ(mechanism->currentIndex(), -1);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("keep"));
}

// ---- Help ----------------------------------------------------------------------------------

struct HelpCase {
    res::Language language;
    const char* guide;
};

// Serves both the failure output and the test name suffix, so the result must stay a valid
// identifier part.
std::string HelpName(const HelpCase& c) {
    return c.language == res::Language::Japanese ? "Japanese" : "English";
}

void PrintTo(const HelpCase& c, std::ostream* os) {
    *os << HelpName(c);
}

// Runs Help with the temporary folder as the only place to look. TearDown leaves that folder
// before the members are destroyed, so QTemporaryDir does not have to remove the current
// directory.
class Help : public ShellCommands, public ::testing::WithParamInterface<HelpCase> {
  protected:
    void SetUp() override {
        ShellCommands::SetUp();
        // Saved before the switch, as the current directory belongs to the whole process and later
        // tests would inherit the temporary one.
        previous = QDir::currentPath();
        QDir::setCurrent(workingFolder.path());
        dialog.SetInterfaceLanguage(GetParam().language);
        dialog.SetGuideFolders({});  // the current folder only
    }
    void TearDown() override { QDir::setCurrent(previous); }
    QString GuidePath() const {
        return QDir(workingFolder.path()).absoluteFilePath(QString::fromUtf8(GetParam().guide));
    }

    // The blanks in the folder name put characters into the path that a URL has to encode, so the
    // test also covers the conversion from path to URL. Qt replaces the XXXXXX with a unique part.
    QTemporaryDir workingFolder{QDir::tempPath() + QStringLiteral("/torvex guide XXXXXX")};
    QString previous;
    UrlCatcher catcher;
};

// An empty file is enough here, since the handler only records the URL. The command still runs
// inside CloseNextMessageBox, so an unexpected error box ends in a failed check instead of a
// hanging test.
TEST_P(Help, OpensTheGuideOfTheLanguageFromTheCurrentDirectory) {
    QFile guide(GuidePath());
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
    guide.close();
    const QString message = CloseNextMessageBox([&] { Run(res::IDM_HELP_MANUAL); });
    EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.front(), QUrl::fromLocalFile(GuidePath()));
}

// No guide is created in the fresh folder. The message must hold the full path, not just the file
// name, and nothing may be handed to the desktop.
TEST_P(Help, NamesAMissingGuide) {
    const QString message = CloseNextMessageBox([&] { Run(res::IDM_HELP_MANUAL); });
    EXPECT_TRUE(message.contains(GuidePath())) << message.toStdString();
    EXPECT_TRUE(catcher.urls.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, Help,
                         ::testing::Values(HelpCase{res::Language::Japanese, "TorvexGuide_J.pdf"},
                                           HelpCase{res::Language::English, "TorvexGuide_E.pdf"}),
                         [](const auto& info) { return HelpName(info.param); });

// Help takes the guide from the first place that has it: the program's folder, the installed
// documentation folder, the current folder.
enum Place { Program = 1, Documentation = 2, Current = 4 };

// The values of Place are single bits, so one integer can describe any mixture of places; Program
// | Current, for example, is 5.
struct GuidePlaceCase {
    const char* name;
    int placesWithGuide;  // a set of Place
    Place opened;         // 0: none, the message names all three paths
};

void PrintTo(const GuidePlaceCase& c, std::ostream* os) {
    *os << c.name;
}

// Gives each place its own temporary folder. Only the program and documentation folders are passed
// to the dialog; the third place is reached by making it the process's current directory.
class HelpSearch : public ShellCommands, public ::testing::WithParamInterface<GuidePlaceCase> {
  protected:
    void SetUp() override {
        ShellCommands::SetUp();
        previous = QDir::currentPath();
        QDir::setCurrent(Folder(Current));
        dialog.SetInterfaceLanguage(res::Language::English);
        dialog.SetGuideFolders({Folder(Program), Folder(Documentation)});
    }
    void TearDown() override { QDir::setCurrent(previous); }
    // Expects one single Place: a combination, or 0, would fall through to the current folder.
    QString Folder(Place place) const {
        return place == Program         ? program.path()
               : place == Documentation ? documentation.path()
                                        : current.path();
    }
    QString Guide(Place place) const {
        return QDir(Folder(place)).absoluteFilePath(QStringLiteral("TorvexGuide_E.pdf"));
    }

    QTemporaryDir program, documentation, current;
    QString previous;
    UrlCatcher catcher;
};

TEST_P(HelpSearch, OpensTheGuideOfTheFirstPlaceThatHasIt) {
    for (Place place : {Program, Documentation, Current}) {
        // Creates the guide only where the bit is set. The QFile closes at the end of the block,
        // before Help looks for it.
        if (GetParam().placesWithGuide & place) {
            QFile guide(Guide(place));
            ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
        }
    }
    const QString message = CloseNextMessageBox([&] { Run(res::IDM_HELP_MANUAL); });
    // Place{} is 0 and takes the else branch, where all three paths must appear in the message.
    // Otherwise the whole URL list is compared, so a second opened guide would fail too.
    if (GetParam().opened) {
        EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        EXPECT_EQ(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(Guide(GetParam().opened))});
    } else {
        EXPECT_TRUE(catcher.urls.isEmpty());
        for (Place place : {Program, Documentation, Current})
            EXPECT_TRUE(message.contains(Guide(place))) << message.toStdString();
    }
}

// The mixed rows fix the order of the search. DocumentationBeforeCurrent has the value 6: the
// program's bit 1 is absent, so the search passes that folder and must stop at the documentation
// folder although the current one has a guide as well.
INSTANTIATE_TEST_SUITE_P(
    Places, HelpSearch,
    ::testing::Values(GuidePlaceCase{"Nowhere", 0, Place{}},
                      GuidePlaceCase{"ProgramOnly", Program, Program},
                      GuidePlaceCase{"DocumentationOnly", Documentation, Documentation},
                      GuidePlaceCase{"CurrentOnly", Current, Current},
                      GuidePlaceCase{"ProgramBeforeCurrent", Program | Current, Program},
                      GuidePlaceCase{"DocumentationBeforeCurrent", Documentation | Current,
                                     Documentation},
                      GuidePlaceCase{"Everywhere", Program | Documentation | Current, Program}),
    [](const auto& info) { return std::string(info.param.name); });

// Installed, the program lives in <prefix>/<libdir>/torvextool and the guides in
// <prefix>/share/doc/torvextool.
TEST(GuideFolders, AreTheProgramFolderAndTheInstalledDocumentationFolder) {
    // Builds the program folder under a made-up prefix, so the documentation folder can only come
    // out right if /opt/t is worked out from the path passed in.
    const QString program = QStringLiteral("/opt/t/") + QStringLiteral(TORVEX_PRIVATE_DIR);
    EXPECT_EQ(ProgramGuideFolders(program),
              (QStringList{program, QStringLiteral("/opt/t/share/doc/torvextool")}));
}

// The guides are written next to the program by the build.
TEST(Guides, ArePdfDocumentsNextToTheProgram) {
    for (const char* name : {"TorvexGuide_J.pdf", "TorvexGuide_E.pdf"}) {
        QFile guide(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(guide.open(QIODevice::ReadOnly)) << name;
        // The first five bytes identify a PDF; the size limit below also rejects a file that has
        // this header but hardly any content.
        EXPECT_TRUE(guide.read(5) == "%PDF-") << name;
        EXPECT_GT(guide.size(), 10000) << name;
    }
}

// ---- About and Exit ------------------------------------------------------------------------

struct AboutCase {
    const char* name;
    bool english;
    const char* caption;
    const char* versionLine;  // the name and the version the build was given
};

void PrintTo(const AboutCase& c, std::ostream* os) {
    *os << c.name;
}

class About : public ::testing::TestWithParam<AboutCase> {};

// Builds its own dialog instead of using ShellCommands, because the resource set depends on the
// parameter. The library object is declared first and so outlives the dialog that uses its
// resources.
TEST_P(About, ShowsDialog100OfTheLanguageAndReturnsToTheUnchangedForm) {
    const auto english = LoadEnglishLibrary(QCoreApplication::applicationDirPath());
    ASSERT_TRUE(english) << english.error();
    const res::ResourceSet* resources =
        GetParam().english ? &english->Set() : &res::JapaneseResources();
    ProgramState state;
    CTorvexDlg dialog(state, *resources);
    dialog.show();
    QComboBox* motor = dialog.Combo(res::IDC_MOTOR_MODEL);
    // Gives the form a state other than its initial one, so that a reset by the About box would
    // show in the index or in the mask saved below.
    motor->setCurrentIndex(4);
    emit motor->activated(4);
    const unsigned mask = state.inputReadyMask;
    QString caption;
    QStringList texts;
    QTimer poll;
    // Runs in the event loop of the modal About box. Caption and texts have to be copied before
    // Escape is sent, since the box may be gone afterwards.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget())) {
            caption = about->windowTitle();
            for (const QLabel* label : about->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    texts << label->text();
            QTest::keyClick(about, Qt::Key_Escape);
        }
    });
    poll.start(5);
    dialog.MenuAction(res::IDM_APP_ABOUT)->trigger();
    EXPECT_EQ(caption, QString::fromUtf8(GetParam().caption));
    EXPECT_TRUE(texts.contains(QString::fromUtf8(GetParam().versionLine)))
        << texts.join(u'|').toStdString();
    EXPECT_EQ(texts.filter(QStringLiteral("Copyright")).size(), 1);
    EXPECT_EQ(state.inputReadyMask, mask);
    EXPECT_EQ(motor->currentIndex(), 4);
    EXPECT_TRUE(dialog.isVisible());
}

// TORVEX_VERSION is a string literal joined on by the compiler, so the expected line follows the
// version of the build without an edit here.
INSTANTIATE_TEST_SUITE_P(Languages, About,
                         ::testing::Values(AboutCase{"Japanese", false,
                                                     "TorvexToolのバージョン情報",
                                                     "TorvexTool バージョン " TORVEX_VERSION},
                                           AboutCase{"English", true, "About TorvexTool",
                                                     "TorvexTool Version " TORVEX_VERSION}),
                         [](const auto& info) { return std::string(info.param.name); });

// The zero timer fires only once exec() has started its event loop. Triggered before exec(), Exit
// would have no modal run to end.
TEST_F(ShellCommands, ExitEndsTheModalRunWithTheCancelCode) {
    QTimer::singleShot(0, &dialog, [this] { Run(res::IDM_APP_EXIT); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

// ---- Tools ---------------------------------------------------------------------------------

// The dialog as the application makes it: each command of the Tools menu opens a window of
// its own beside the dialog, titled in either language.
TEST(MainDialog, EachToolsCommandOpensAWindowOfItsOwnBesideTheDialog) {
    // Loaded once for both passes and kept until the end, because the English pass points into the
    // library's resource set.
    const auto english = LoadEnglishLibrary(QCoreApplication::applicationDirPath());
    ASSERT_TRUE(english) << english.error();
    for (const res::ResourceSet* resources : {&res::JapaneseResources(), &english->Set()}) {
        SCOPED_TRACE(resources == &english->Set() ? "English" : "Japanese");
        ProgramState state;
        CaseModel model(state, res::VerdictMessagesOf(*resources), {});
        const auto dialog =
            MakeMainDialog(state, model, *resources, QCoreApplication::applicationDirPath());
        dialog->show();
        // Remembers the windows already counted for this language; it starts empty for each new
        // dialog.
        std::set<QWidget*> opened;
        for (const int command :
             {res::IDM_TOOLS_ALL_MOTORS, res::IDM_TOOLS_SPEED_TORQUE, res::IDM_TOOLS_VERDICT_MAP}) {
            SCOPED_TRACE(command);
            dialog->MenuAction(command)->trigger();
            const QWidget* active = nullptr;
            for (QWidget* child :
                 dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                // The insert comes last, so hidden children and plain controls are never recorded,
                // and it yields true only for a window not seen before. The second command finds
                // the first window again but takes only its own; a command that merely raised an
                // old window would leave active null.
                if (child->isWindow() && child->isVisible() && opened.insert(child).second)
                    active = child;
            }
            ASSERT_NE(active, nullptr);
            EXPECT_FALSE(active->windowTitle().isEmpty());
        }
    }
}

}  // namespace
