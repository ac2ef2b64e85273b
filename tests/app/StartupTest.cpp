/*
 * Checks the report that the program gives about its own start: the English library, the two
 * guides and an optional case file. StartWithReport runs a whole CTorvexApp on a parsed command
 * line and returns the status with the text, and FileOpenMessage obtains the dialog's own error
 * text for comparison. The StartupReport fixture gives each test private settings and an empty
 * scratch folder.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

#include "app/CommandLine.h"
#include "app/TorvexApp.h"
#include "res/CommandIds.h"
#include "tests/TorvexDlgTestAccess.h"
#include "tests/app/ShellTestSupport.h"

using namespace torvex;
using namespace torvex::test;

namespace {

QString ProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

// TORVEX_EXAMPLES must be a string literal, as the compiler joins it to the slash.
QString Example(const char* name) {
    return QStringLiteral(TORVEX_EXAMPLES "/") + QString::fromUtf8(name);
}

// The message File > Open shows for `path` in a Japanese dialog.
QString FileOpenMessage(const QString& path) {
    // Both file steps are replaced, the chooser by a fixed path and the error box by a lambda that
    // stores its text, so no modal window opens. The result is empty when no error was shown.
    ProgramState state;
    CTorvexDlg dialog(state, res::JapaneseResources());
    QString message;
    TorvexDlgTestAccess::FileSteps(dialog).chooseOpenPath = [&](QWidget*, int, const QString&) {
        return path;
    };
    TorvexDlgTestAccess::FileSteps(dialog).showError = [&](QWidget*, const QString& text) {
        message = text;
    };
    dialog.MenuAction(res::IDM_FILE_OPEN)->trigger();
    return message;
}

struct Start {
    // 0 for a complete start, 1 when something was lacking or the case could not be opened.
    int status;
    QString report;
};

// Runs the program as `TorvexTool --startup-report [caseFile]` with its library and guides in
// `programFolder`.
Start StartWithReport(const QString& programFolder, const QString& caseFile) {
    QStringList arguments{QStringLiteral("TorvexTool"), QStringLiteral("--startup-report")};
    if (!caseFile.isEmpty())
        arguments << caseFile;
    // No AppDriver is used, so a start with this option has to end by itself.
    CTorvexApp app(programFolder, ParseCommandLine(arguments));
    const int status = app.InitInstance();
    return {status, app.StartupReport()};
}

class StartupReport : public ::testing::Test {
  protected:
    PrivateSettings settings;
    QTemporaryDir scratch;
};

TEST_F(StartupReport, NamesTheLibraryTheGuidesAndTheCaseOpened) {
    const QString path = Example("belt-horizontal-kx10-s1.tvx");
    const Start start = StartWithReport(ProgramFolder(), path);
    EXPECT_EQ(start.status, 0) << start.report.toStdString();
    const QString folder = QDir(ProgramFolder()).absolutePath();
    // Splitting the report first makes each comparison one of whole lines; extra text before or
    // after would fail.
    for (const QString& line :
         {QStringLiteral("English library: %1/libEngLishRes.so (loaded)").arg(folder),
          QStringLiteral("guide TorvexGuide_J.pdf: %1/TorvexGuide_J.pdf").arg(folder),
          QStringLiteral("guide TorvexGuide_E.pdf: %1/TorvexGuide_E.pdf").arg(folder),
          QStringLiteral("case: %1 (opened, mark \"NG\")").arg(path)})
        EXPECT_TRUE(start.report.split(u'\n').contains(line)) << line.toStdString() << "\n"
                                                              << start.report.toStdString();
}

// A case that cannot be opened gives File > Open's own message, and the start is not complete.
TEST_F(StartupReport, GivesTheMessageOfFileOpenForACaseThatCannotBeOpened) {
    const QString missing = scratch.filePath(QStringLiteral("gone.tvx"));
    const QString notACase = scratch.filePath(QStringLiteral("text.tvx"));
    QFile text(notACase);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("hello");
    text.close();
    // Covers three ways to fail: no such file, a file whose content is not a case, and a folder in
    // place of a file.
    for (const QString& path : {missing, notACase, scratch.path()}) {
        SCOPED_TRACE(path.toStdString());
        const QString message = FileOpenMessage(path);
        // With an empty message the last check would look for the bare label and accept whatever
        // text followed it.
        ASSERT_FALSE(message.isEmpty());
        const Start start = StartWithReport(ProgramFolder(), path);
        EXPECT_EQ(start.status, 1);
        EXPECT_TRUE(start.report.contains(QStringLiteral("case: %1 (not opened)").arg(path)));
        // The report keeps a message on one line, so line breaks become blanks. replace() changes
        // its object, hence the copy.
        EXPECT_TRUE(start.report.contains(QStringLiteral("message: ") +
                                          QString(message).replace(u'\n', u' ')))
            << start.report.toStdString();
    }
}

TEST_F(StartupReport, SaysWhatAProgramFolderWithoutLibraryAndGuidesLacks) {
    // Stored before the start, so that the run asks for the English interface and has to report
    // that its library is missing.
    PrivateSettings::StoreLanguage(2);
    const Start start = StartWithReport(scratch.path(), QString());
    EXPECT_EQ(start.status, 1);
    for (const char* part :
         {"(missing or unusable)", "guide TorvexGuide_J.pdf: not found",
          "guide TorvexGuide_E.pdf: not found", "message: The English interface"})
        EXPECT_TRUE(start.report.contains(QString::fromUtf8(part))) << part;
    // Without a case argument the report must leave the line out altogether, not show an empty
    // one.
    EXPECT_FALSE(start.report.contains(QStringLiteral("case:")));
}

}  // namespace
