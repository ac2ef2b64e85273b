/*
 * Tests how the interface language is chosen, stored and switched while the program runs, and what
 * happens when the English resource library cannot be used. A test usually prepares the private
 * settings first, then builds a CTorvexApp with a library folder and lets AppDriver run one step
 * per dialog. A step that triggers the command for a language leads to the next step in a new
 * dialog, and a step that exits or rejects ends the run. What the steps record is compared after
 * Run, together with the number of dialogs, the messages shown and the stored setting.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QUrl>
#include <ostream>
#include <string>

#include "app/LanguageSetting.h"
#include "form/DialogExitCodes.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "res/ResourceIds.h"
#include "tests/TorvexDlgTestAccess.h"
#include "tests/app/ShellTestSupport.h"

using namespace torvex;
using namespace torvex::test;

namespace {

constexpr auto ja = res::Language::Japanese;
constexpr auto en = res::Language::English;

QString LibraryFolder() {
    return QCoreApplication::applicationDirPath();
}

// Acts like a user's choice: setCurrentIndex alone does not emit `activated`, so code listening to
// that signal would miss the change.
void Choose(CTorvexDlg& dialog, int comboId, int index) {
    QComboBox* combo = dialog.Combo(comboId);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void RunCommand(CTorvexDlg& dialog, int command) {
    dialog.MenuAction(command)->trigger();
}

// This caption differs between the languages ("回転速度" and "Speed"), so it shows which one the
// dialog's texts are really in.
QString UnitCaption(const CTorvexDlg& dialog) {
    return dialog.Edit(res::IDC_UNIT_SPEED_CAPTION)->text();
}

class LanguageSwitch : public ::testing::Test {
  protected:
    // Lives as long as the test, so the applications started one after another within a test read
    // what the earlier ones stored.
    PrivateSettings settings;
};

TEST_F(LanguageSwitch, FirstStartIsJapaneseAndWritesNothing) {
    CTorvexApp app(LibraryFolder());
    res::Language language{};
    QString caption;
    AppDriver driver(app, {[&](CTorvexDlg& dialog) {
                         language = TorvexDlgTestAccess::Language(dialog);
                         caption = UnitCaption(dialog);
                         RunCommand(dialog, res::IDM_APP_EXIT);
                     }});
    EXPECT_EQ(driver.Run(), 0);
    EXPECT_EQ(driver.DialogRuns(), 1);
    EXPECT_EQ(language, res::Language::Japanese);
    EXPECT_EQ(caption, QStringLiteral("回転速度"));
    // Checked after the dialog has closed, so it covers writes at exit as well as at start.
    EXPECT_TRUE(settings.FolderIsEmpty());
    EXPECT_TRUE(driver.Messages().isEmpty());
}

// The English dialog is built anew and takes over the case; the mechanism memory and the case
// path live on.
TEST_F(LanguageSwitch, ToEnglishRecreatesTheDialogWithTheCaseAndStoresTheChoice) {
    CTorvexApp app(LibraryFolder());
    // Values copied out of the English dialog during its step, for the checks that follow once the
    // run is over.
    struct Seen {
        res::Language language{};
        QString caption, resolution, motor;
        unsigned mask = 0;
        int mechanism = 0, speedUnit = 0, rememberedBasis = 0;
        QString casePath;
        // Starts as true, the opposite of what is expected, so the check fails if the second step
        // never runs.
        bool saveEnabled = true;
        QString firstMenu;
    } english;
    unsigned japaneseMask = 0;
    AppDriver driver(app,
                     {[&](CTorvexDlg& dialog) {
                          Choose(dialog, res::IDC_MOTOR_MODEL, 2);
                          // The mechanism is chosen before the motion basis, because the test
                          // later expects that basis in slot 3 of the mechanism memory.
                          Choose(dialog, res::IDC_MECHANISM, 3);
                          Choose(dialog, res::IDC_MOTION_BASIS, 1);
                          QLineEdit* resolution = dialog.Edit(res::IDC_RESOLUTION);
                          resolution->selectAll();
                          QTest::keyClicks(resolution, QStringLiteral("5000"));
                          RunCommand(dialog, res::IDM_UNIT_SPEED_RADS);
                          // Put straight into the state, so no file has to exist. The later check
                          // on the Save command shows that a path alone does not enable it.
                          TorvexDlgTestAccess::State(dialog).currentCasePath =
                              QStringLiteral("/cases/line 4.tvx");
                          // Read after the last input and before the switch, since the choices and
                          // the typing above can change the mask.
                          japaneseMask = dialog.State().inputReadyMask;
                          RunCommand(dialog, res::IDM_LANG_ENGLISH);
                      },
                      [&](CTorvexDlg& dialog) {
                          english.language = TorvexDlgTestAccess::Language(dialog);
                          english.caption = UnitCaption(dialog);
                          english.resolution = dialog.Edit(res::IDC_RESOLUTION)->text();
                          english.motor = dialog.Combo(res::IDC_MOTOR_MODEL)->currentText();
                          english.mask = dialog.State().inputReadyMask;
                          english.mechanism = IndexOf(dialog.State().currentMechanism);
                          english.speedUnit = dialog.State().displayUnits.speed;
                          english.rememberedBasis = dialog.State().mechanismMemory[3].motionBasis;
                          english.casePath = dialog.State().currentCasePath;
                          english.saveEnabled = dialog.MenuAction(res::IDM_FILE_SAVE)->isEnabled();
                          // The menu bar is read through its first entry; the ampersand in the
                          // expected "&File" marks the shortcut letter.
                          english.firstMenu = dialog.MenuBar()->actions().value(0)->text();
                          RunCommand(dialog, res::IDM_APP_EXIT);
                      }});
    driver.Run();
    EXPECT_EQ(driver.DialogRuns(), 2);
    EXPECT_EQ(english.language, res::Language::English);
    EXPECT_EQ(english.caption, QStringLiteral("Speed"));
    EXPECT_EQ(english.resolution, QStringLiteral("5000"));
    EXPECT_EQ(english.motor, QStringLiteral("KX10-S2"));
    EXPECT_EQ(english.mask, japaneseMask);
    EXPECT_EQ(english.mechanism, 3);
    EXPECT_EQ(english.speedUnit, kSpeedRadS);
    EXPECT_EQ(english.rememberedBasis, 1);
    EXPECT_EQ(english.casePath, QStringLiteral("/cases/line 4.tvx"));
    EXPECT_FALSE(english.saveEnabled);
    EXPECT_EQ(english.firstMenu, QStringLiteral("&File"));
    EXPECT_EQ(PrivateSettings::StoredLanguage(), 2);
}

// The setting is written at the switch, so the next start opens in the language chosen last.
TEST_F(LanguageSwitch, NextStartUsesTheLanguageOfTheLastSwitch) {
    struct Case {
        int command;
        int stored;
        const char* caption;
    };
    // The order of the rows matters, because they share one settings store. The first switches
    // from the Japanese default to English and leaves 2 behind; the second therefore starts in
    // English and switches back, leaving 1.
    const Case cases[] = {
        {res::IDM_LANG_ENGLISH, 2, "Speed"},
        {res::IDM_LANG_JAPANESE, 1, "回転速度"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        {
            // The inner block destroys the first application before the second is built, so the
            // second counts as a fresh start that knows only the stored setting.
            CTorvexApp first(LibraryFolder());
            AppDriver driver(first, {[&](CTorvexDlg& d) { RunCommand(d, c.command); },
                                     [&](CTorvexDlg& d) { RunCommand(d, res::IDM_APP_EXIT); }});
            driver.Run();
        }
        EXPECT_EQ(PrivateSettings::StoredLanguage(), c.stored);
        CTorvexApp second(LibraryFolder());
        QString caption;
        AppDriver driver(second, {[&](CTorvexDlg& d) {
                             caption = UnitCaption(d);
                             RunCommand(d, res::IDM_APP_EXIT);
                         }});
        driver.Run();
        EXPECT_EQ(caption, QString::fromUtf8(c.caption));
    }
}

// Only 2 selects the English resources; the manual follows m_nLanguage (only a stored 1 is
// Japanese) and comes from the program's folder.
struct StoredLanguageCase {
    // The value 3 is where the two language columns part: the resources are Japanese because only
    // 2 selects English, while the dialog's language and the manual are English because only 1 or
    // no usable choice means Japanese.
    int stored;  // -1: no setting at all
    res::Language resources;
    res::Language dialogLanguage;
    const char* guide;
};

// Gives -1 a word of its own, as a minus sign is not allowed in a test name.
std::string StoredLanguageName(const StoredLanguageCase& c) {
    return c.stored < 0 ? std::string("Missing") : std::to_string(c.stored);
}

void PrintTo(const StoredLanguageCase& c, std::ostream* os) {
    *os << StoredLanguageName(c);
}

// LanguageSwitch is already a ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StoredLanguage : public LanguageSwitch,
                       public ::testing::WithParamInterface<StoredLanguageCase> {};

TEST_P(StoredLanguage, ChoosesResourcesAndManual) {
    // The row with -1 stores nothing, which is a different start from a stored 0 even though both
    // lead to Japanese.
    if (GetParam().stored >= 0)
        PrivateSettings::StoreLanguage(GetParam().stored);
    // Set up before the application runs, so that it receives the URL when the manual command
    // opens it.
    UrlCatcher catcher;
    CTorvexApp app(LibraryFolder());
    res::Language resources{};
    res::Language dialogLanguage{};
    AppDriver driver(app, {[&](CTorvexDlg& dialog) {
                         resources = dialog.Resources().language;
                         dialogLanguage = TorvexDlgTestAccess::Language(dialog);
                         RunCommand(dialog, res::IDM_HELP_MANUAL);
                         dialog.reject();
                     }});
    driver.Run();
    EXPECT_EQ(resources, GetParam().resources);
    EXPECT_EQ(dialogLanguage, GetParam().dialogLanguage);
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(
        catcher.urls.front(),
        QUrl::fromLocalFile(QDir(LibraryFolder()).filePath(QString::fromUtf8(GetParam().guide))));
    EXPECT_EQ(PrivateSettings::StoredLanguage(), GetParam().stored);  // reading writes nothing
}

INSTANTIATE_TEST_SUITE_P(Loc, StoredLanguage,
                         ::testing::Values(StoredLanguageCase{-1, ja, ja, "TorvexGuide_J.pdf"},
                                           StoredLanguageCase{0, ja, ja, "TorvexGuide_J.pdf"},
                                           StoredLanguageCase{1, ja, ja, "TorvexGuide_J.pdf"},
                                           StoredLanguageCase{2, en, en, "TorvexGuide_E.pdf"},
                                           StoredLanguageCase{3, ja, en, "TorvexGuide_E.pdf"}),
                         [](const auto& info) { return StoredLanguageName(info.param); });

// The settings file is named after the program, not after the program file as started; a
// language stored by earlier builds under the file's name is still read, and the named file wins.
TEST_F(LanguageSwitch, SettingsFileIsNamedAfterTheProgramAndReadsTheOldFile) {
    // For "BothNamedWins" the named file holds 1 and the old one 2, and the result must be
    // Japanese; "OldOnly" holds the same 2 without a named file and must give English.
    struct Case {
        const char* name;
        int named;  // -1: not stored
        int old;
        res::Language read;
    };
    const Case cases[] = {
        {"Neither", -1, -1, ja},
        {"OldOnly", -1, 2, en},
        {"NamedOnly", 1, -1, ja},
        {"BothNamedWins", 1, 2, ja},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new private store for each row, so that files written for one row cannot be read by
        // the next.
        PrivateSettings fresh;
        const QString programFile = QFileInfo(QCoreApplication::arguments().at(0)).fileName();
        // If both names were equal, the two values would land in the same file and the rows could
        // not tell which one was read.
        ASSERT_NE(programFile, QStringLiteral("TorvexTool"));
        for (const auto& [application, value] :
             {std::pair{QStringLiteral("TorvexTool"), c.named}, std::pair{programFile, c.old}}) {
            if (value >= 0) {
                // Declared inside the loop so that its destructor writes the value to disk before
                // the setting is read below.
                QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                                   QStringLiteral("Torvex"), application);
                settings.setValue(QStringLiteral("Torvex/Loc"), value);
            }
        }
        // Both members are the same here because the rows use only 1, 2 or no value, for which
        // resources and dialog language agree.
        EXPECT_EQ(ReadLanguageSetting(), (LanguageSetting{c.read, c.read}));
        // Writing comes after the read, and the checks below look for the 2 in the named file,
        // also in the rows where that file did not exist or held 1.
        WriteLanguageSetting(en);
        QSettings named(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Torvex"),
                        QStringLiteral("TorvexTool"));
        EXPECT_EQ(named.value(QStringLiteral("Torvex/Loc")).toInt(), 2);
        // On Unix the native format is a text file with the ending .conf, so the name of the file
        // itself can be checked.
        EXPECT_TRUE(QFileInfo(named.fileName()).fileName() == QStringLiteral("TorvexTool.conf"))
            << named.fileName().toStdString();
    }
}

// The folder of the file dialogs outlives the run: the next start opens them there.
TEST_F(LanguageSwitch, NextStartOpensTheFileDialogsInTheFolderUsedLast) {
    QTemporaryDir cases;
    const QString path = QDir(cases.path()).filePath(QStringLiteral("saved.tvx"));
    {
        CTorvexApp first(LibraryFolder());
        AppDriver driver(first, {[&](CTorvexDlg& d) {
                             // Takes the place of the file dialog and returns the chosen path at
                             // once. `path` is captured by reference and outlives the run.
                             TorvexDlgTestAccess::FileSteps(d).chooseSavePath =
                                 [&](QWidget*, const QString&, const QString&) { return path; };
                             RunCommand(d, res::IDM_FILE_SAVE_AS);
                             RunCommand(d, res::IDM_APP_EXIT);
                         }});
        driver.Run();
    }
    CTorvexApp second(LibraryFolder());
    // Stays as it is if the hook is never called, so the comparison fails with a readable reason.
    QString offered = QStringLiteral("not asked");
    AppDriver driver(second, {[&](CTorvexDlg& d) {
                         TorvexDlgTestAccess::FileSteps(d).chooseOpenPath =
                             [&](QWidget*, const QString&, const QString& folder) {
                                 offered = folder;
                                 // An empty path is what Qt's file dialogs return on cancel, so
                                 // nothing is opened and the next command can exit.
                                 return QString();
                             };
                         RunCommand(d, res::IDM_FILE_OPEN);
                         RunCommand(d, res::IDM_APP_EXIT);
                     }});
    driver.Run();
    EXPECT_EQ(offered, cases.path());
}

TEST_F(LanguageSwitch, UnreadableSettingMeansJapanese) {
    {
        // The block ends the life of this QSettings, which writes the text out before it is read
        // below.
        QSettings stored = PrivateSettings::Open();
        stored.setValue(QStringLiteral("Torvex/Loc"), QStringLiteral("English please"));
    }
    EXPECT_EQ(ReadLanguageSetting(), (LanguageSetting{ja, ja}));
    CTorvexApp app(LibraryFolder());
    res::Language resources{};
    AppDriver driver(app, {[&](CTorvexDlg& dialog) {
                         resources = dialog.Resources().language;
                         dialog.reject();
                     }});
    driver.Run();
    EXPECT_EQ(resources, res::Language::Japanese);
}

// Without a usable library the English setting shows Japanese and says so once per run.
struct MissingLibraryCase {
    const char* name;
    // The null pointer and the empty string are different cases: with "" a file of zero length is
    // created.
    const char* libraryFileContent;  // nullptr: no library file at all
};

void PrintTo(const MissingLibraryCase& c, std::ostream* os) {
    *os << c.name;
}

class MissingLibrary : public LanguageSwitch,
                       public ::testing::WithParamInterface<MissingLibraryCase> {};

// The run goes through four dialogs: the start with English stored, then switches to English,
// Japanese and English again. English is asked for three times and each time Japanese is shown,
// yet only one message may appear.
TEST_P(MissingLibrary, FallsBackToJapaneseAndSaysSoOnce) {
    QTemporaryDir folder;
    if (GetParam().libraryFileContent) {
        // Leaving the block closes the file, so its content is on disk before the application
        // looks for the library.
        QFile library(folder.filePath(QStringLiteral("libEngLishRes.so")));
        ASSERT_TRUE(library.open(QIODevice::WriteOnly));
        library.write(GetParam().libraryFileContent);
    }
    PrivateSettings::StoreLanguage(2);
    CTorvexApp app(folder.path());
    std::vector<res::Language> shown;
    // Has to run before the command in the same step, since the command leads on to the next
    // dialog. The comma operator in the steps keeps that order.
    auto record = [&](CTorvexDlg& dialog) { shown.push_back(dialog.Resources().language); };
    AppDriver driver(app, {[&](CTorvexDlg& d) { record(d), RunCommand(d, res::IDM_LANG_ENGLISH); },
                           [&](CTorvexDlg& d) { record(d), RunCommand(d, res::IDM_LANG_JAPANESE); },
                           [&](CTorvexDlg& d) { record(d), RunCommand(d, res::IDM_LANG_ENGLISH); },
                           [&](CTorvexDlg& d) { record(d), RunCommand(d, res::IDM_APP_EXIT); }});
    driver.Run();
    // Compares with four entries, so it also proves that all four steps ran.
    EXPECT_EQ(shown, std::vector<res::Language>(4, res::Language::Japanese));
    // Asserted first because the checks below read the first message.
    ASSERT_EQ(driver.Messages().size(), 1);
    EXPECT_TRUE(driver.Messages().front().contains(QStringLiteral("libEngLishRes.so")));
    EXPECT_TRUE(driver.Messages().front().contains(QDir::toNativeSeparators(folder.path())));
    // The last choice was English, and it stays stored although Japanese was shown, so a later
    // start with a usable library can honour it.
    EXPECT_EQ(PrivateSettings::StoredLanguage(), 2);
}

INSTANTIATE_TEST_SUITE_P(Library, MissingLibrary,
                         ::testing::Values(MissingLibraryCase{"Absent", nullptr},
                                           MissingLibraryCase{"NotALibrary", "not a library"},
                                           MissingLibraryCase{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The library is taken from the given folder only, never from the current directory.
TEST_F(LanguageSwitch, LibraryInTheCurrentDirectoryIsIgnored) {
    // Stays empty, so the only library within reach is the one in the current directory set below.
    QTemporaryDir emptyFolder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(LibraryFolder());  // holds libEngLishRes.so
    PrivateSettings::StoreLanguage(2);
    CTorvexApp app(emptyFolder.path());
    res::Language resources{};
    AppDriver driver(app, {[&](CTorvexDlg& dialog) {
                         resources = dialog.Resources().language;
                         dialog.reject();
                     }});
    driver.Run();
    // The current directory belongs to the whole process, so it is put back before the checks and
    // later tests do not inherit the change.
    QDir::setCurrent(previous);
    EXPECT_EQ(resources, res::Language::Japanese);
    EXPECT_EQ(driver.Messages().size(), 1);
}

// Every way of closing the window ends the program after one run of the dialog.
TEST_F(LanguageSwitch, EscapeExitAndCloseEndTheProgram) {
    // Covers three separate routes: the Escape key sent to the dialog, the menu command and the
    // window's own close.
    const std::function<void(CTorvexDlg&)> ways[] = {
        [](CTorvexDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](CTorvexDlg& d) { RunCommand(d, res::IDM_APP_EXIT); },
        [](CTorvexDlg& d) { d.close(); },
    };
    for (const auto& way : ways) {
        // A new application for each way, so the count of runs and the exit code belong to that
        // way alone.
        CTorvexApp app(LibraryFolder());
        AppDriver driver(app, {way});
        EXPECT_EQ(driver.Run(), 0);
        EXPECT_EQ(driver.DialogRuns(), 1);
        // After Run the application must no longer point to the dialog that was closed.
        EXPECT_EQ(app.CurrentDialog(), nullptr);
    }
}

// Qt's own dialogs speak the interface language.
TEST_F(LanguageSwitch, QtDialogsFollowTheInterfaceLanguage) {
    CTorvexApp app(LibraryFolder());
    QStringList cancel;
    // Looks up a text from Qt's own catalogue, not one of the program's. The lookup happens at the
    // moment of the call, so it gives the language in force during that step.
    auto record = [&] { cancel << QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    AppDriver driver(app, {[&](CTorvexDlg& d) { record(), RunCommand(d, res::IDM_LANG_ENGLISH); },
                           [&](CTorvexDlg& d) { record(), RunCommand(d, res::IDM_APP_EXIT); }});
    driver.Run();
    // The order matters: the first entry comes from the Japanese dialog before the switch, the
    // second from the English one after it.
    EXPECT_EQ(cancel, (QStringList{QStringLiteral("キャンセル"), QStringLiteral("Cancel")}));
}

}  // namespace
