/*
 * Drives the program from the stored settings to the exit status. InitInstance picks the resource
 * table, builds one case model and runs dialogs in a loop; a language switch replaces the dialog
 * while m_state and m_model stay. The start case and the startup report are handled from a zero
 * timer inside the first modal run. For a startup report, error texts gather in m_startMessages
 * instead of message boxes, and WriteStartupReport sets the flag that decides the status.
 */
#include "app/TorvexApp.h"

#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include "app/LanguageSetting.h"
#include "app/MainDialog.h"
#include "base/qt/Utf8Text.h"
#include "form/DialogExitCodes.h"
#include "form/GuideLocations.h"
#include "form/TorvexDlg.h"
#include "res/ControlIds.h"
#include "res/MessageIds.h"
#include "res/VerdictMessages.h"

namespace torvex {

CTorvexApp::CTorvexApp(QString libraryFolder, CommandLine commandLine)
    : m_libraryFolder(std::move(libraryFolder)), m_commandLine(std::move(commandLine)) {}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
CTorvexApp::~CTorvexApp() = default;

int CTorvexApp::InitInstance() {
    m_language = ReadLanguageSetting();
    m_state.caseFolder = ReadCaseFolderSetting();
    // Kept for comparison at the end, so the folder is written only when it changed.
    const QString startFolder = m_state.caseFolder;
    if (auto english = LoadEnglishLibrary(m_libraryFolder)) {
        m_englishLibrary.emplace(std::move(*english));
        // Points into the library object, so it is taken only after the move to its final place.
        m_english = &m_englishLibrary->Set();
    }
    // Has to come before the model and the dialog, which both use m_resources.
    UseLanguage(m_language.resources);
    m_model = std::make_unique<CaseModel>(m_state, res::VerdictMessagesOf(*m_resources),
                                          GraphGeometries{});

    CreateDialog();
    // Runs inside the first modal run, once the window is shown.
    QTimer::singleShot(0, m_dialog.get(), [this] { OpenStartCase(); });
    // Just lets the loop start; the first exec replaces it.
    m_exitCode = kExitSwitchToJapanese;
    while (m_exitCode == kExitSwitchToJapanese || m_exitCode == kExitSwitchToEnglish) {
        m_dialog->SetInterfaceLanguage(m_language.guide);
        m_exitCode = m_dialog->exec();
        if (m_exitCode != kExitSwitchToJapanese && m_exitCode != kExitSwitchToEnglish)
            break;
        const res::Language chosen =
            m_exitCode == kExitSwitchToEnglish ? res::Language::English : res::Language::Japanese;
        // From a switch on both languages agree, even if a stored 3 had given Japanese resources
        // with the English guide.
        m_language = {chosen, chosen};
        WriteLanguageSetting(chosen);
        // The dialog of the other language shows the same case where this one stood.
        const std::unique_ptr<CTorvexDlg> before = std::move(m_dialog);
        UseLanguage(chosen);
        CreateDialog();
        // The old dialog must still be alive here; it is destroyed at the end of this pass, before
        // the new one runs.
        TakePlaceOf(*before, *m_dialog);
    }
    m_dialog.reset();
    // A start that only reports leaves the user's settings as they were.
    if (m_state.caseFolder != startFolder && !m_commandLine.startupReport)
        WriteCaseFolderSetting(m_state.caseFolder);
    // A report that was never written also gives 1, since m_startupComplete starts as false.
    return m_commandLine.startupReport && !m_startupComplete ? 1 : 0;
}

void CTorvexApp::UseLanguage(res::Language language) {
    const bool wanted = language == res::Language::English;
    m_resources = wanted && m_english ? m_english : &res::JapaneseResources();
    // Follows the table in use, not the language asked for: without the English library Qt's
    // dialogs stay Japanese too.
    m_qtTranslation.Use(m_resources->language);
    if (wanted && !m_english)
        ReportMissingEnglishOnce();
}

void CTorvexApp::ReportMissingEnglishOnce() {
    if (m_missingEnglishReported)
        return;
    m_missingEnglishReported = true;
    // Shown in both languages from the program's own table: the user asked for English but
    // sees Japanese.
    const std::string_view text = res::JapaneseResources().string(res::IDS_ENGLISH_LIBRARY_MISSING);
    const QString message = FromUtf8(text).arg(QDir::toNativeSeparators(m_libraryFolder));
    if (m_commandLine.startupReport)
        m_startMessages << message;
    else
        QMessageBox::warning(nullptr, QStringLiteral("TorvexTool"), message);
}

void CTorvexApp::CreateDialog() {
    m_dialog = MakeMainDialog(m_state, *m_model, *m_resources, m_libraryFolder);
    if (m_commandLine.startupReport) {
        // Set on each new dialog, as the steps belong to the dialog; only showError differs from
        // the standard ones.
        FileCommandSteps steps = StandardFileCommandSteps();
        steps.showError = [this](QWidget*, const QString& message) { m_startMessages << message; };
        m_dialog->UseFileCommandSteps(std::move(steps));
    }
}

void CTorvexApp::OpenStartCase() {
    if (!m_commandLine.caseFile.isEmpty())
        m_dialog->OpenCase(m_commandLine.caseFile);
    // Comes after OpenCase, because the report reads the path and mark that opening leaves.
    // Rejecting the dialog then ends the run without the user.
    if (m_commandLine.startupReport) {
        WriteStartupReport();
        m_dialog->reject();
    }
}

void CTorvexApp::WriteStartupReport() {
    const QString library =
        QDir(m_libraryFolder).absoluteFilePath(QStringLiteral("libEngLishRes.so"));
    QStringList lines{QStringLiteral("program folder: %1").arg(m_libraryFolder),
                      QStringLiteral("English library: %1 (%2)")
                          .arg(library, m_english ? QStringLiteral("loaded")
                                                  : QStringLiteral("missing or unusable"))};
    // One missing item is enough to make this false for good: with the library loaded but one
    // guide not found, the status is 1.
    bool complete = m_english != nullptr;
    for (res::Language language : {res::Language::Japanese, res::Language::English}) {
        const QString guide = GuideFileName(language);
        const QString found =
            FirstExistingFile(GuideCandidates(guide, ProgramGuideFolders(m_libraryFolder)));
        lines << QStringLiteral("guide %1: %2")
                     .arg(guide, found.isEmpty() ? QStringLiteral("not found") : found);
        complete = complete && !found.isEmpty();
    }
    if (!m_commandLine.caseFile.isEmpty()) {
        // Compares with the absolute path made by ParseCommandLine; a case that failed to open
        // leaves a different path.
        const bool opened = m_dialog->State().currentCasePath == m_commandLine.caseFile;
        lines << QStringLiteral("case: %1 (%2)")
                     .arg(m_commandLine.caseFile,
                          opened ? QStringLiteral("opened, mark \"%1\"")
                                       .arg(m_dialog->Text(res::IDC_VERDICT_MARK))
                                 : QStringLiteral("not opened"));
        complete = complete && opened;
    }
    // Line breaks become spaces in a copy of the message, which keeps the report at one item a
    // line.
    for (const QString& message : m_startMessages)
        lines << QStringLiteral("message: %1").arg(QString(message).replace(u'\n', u' '));
    m_startupReport = lines.join(u'\n') + u'\n';
    m_startupComplete = complete;
}

}  // namespace torvex
