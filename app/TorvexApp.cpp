#include "app/TorvexApp.h"

#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include "app/LanguageSetting.h"
#include "form/DialogExitCodes.h"
#include "form/GuideLocations.h"
#include "form/TorvexDlg.h"
#include "res/ControlIds.h"

namespace torvex {

namespace {

constexpr int kJapanese = static_cast<int>(res::Language::Japanese);
constexpr int kEnglish = static_cast<int>(res::Language::English);

// Shown in both languages: the user asked for English but sees Japanese.
constexpr auto kMissingEnglish =
    u"The English interface is not available: the folder\n%1\n"
    u"holds no usable library libEngLishRes.so. TorvexTool continues in Japanese.\n\n"
    u"上記のフォルダに使用できる英語表示用ライブラリ libEngLishRes.so がないため、"
    u"日本語で表示します。";

}  // namespace

CTorvexApp::CTorvexApp(QString libraryFolder, CommandLine commandLine)
    : m_libraryFolder(std::move(libraryFolder)), m_commandLine(std::move(commandLine)) {}

CTorvexApp::~CTorvexApp() = default;

int CTorvexApp::InitInstance() {
    m_language = ReadLanguageSetting();
    if (m_language == 0)
        m_language = kJapanese;
    m_state.caseFolder = ReadCaseFolderSetting();
    const QString startFolder = m_state.caseFolder;
    m_englishLibrary = std::make_unique<EnglishResources>(m_libraryFolder);
    m_english = m_englishLibrary->Set();
    UseLanguage(m_language);

    CreateDialog();
    // Runs inside the first modal run, once the window is shown.
    QTimer::singleShot(0, m_dialog.get(), [this] { OpenStartCase(); });
    m_exitCode = kExitSwitchToJapanese;
    while (m_exitCode == kExitSwitchToJapanese || m_exitCode == kExitSwitchToEnglish) {
        m_dialog->SetInterfaceLanguage(m_language);
        m_exitCode = m_dialog->exec();
        if (m_exitCode != kExitSwitchToJapanese && m_exitCode != kExitSwitchToEnglish)
            break;
        m_language = m_exitCode == kExitSwitchToEnglish ? kEnglish : kJapanese;
        WriteLanguageSetting(m_language);
        m_dialog.reset();
        UseLanguage(m_language);
        CreateDialog();
    }
    m_dialog.reset();
    // A start that only reports leaves the user's settings as they were.
    if (m_state.caseFolder != startFolder && !m_commandLine.startupReport)
        WriteCaseFolderSetting(m_state.caseFolder);
    return m_commandLine.startupReport && !m_startupComplete ? 1 : 0;
}

// Only 2 selects the English resources; any other stored value keeps the Japanese ones.
void CTorvexApp::UseLanguage(int language) {
    const bool english = language == kEnglish && m_english;
    m_resources = english ? m_english : &res::JapaneseResources();
    m_qtTranslation.Use(m_resources->language);
    if (language == kEnglish && !english)
        ReportMissingEnglishOnce();
}

void CTorvexApp::ReportMissingEnglishOnce() {
    if (m_missingEnglishReported)
        return;
    m_missingEnglishReported = true;
    const QString message =
        QString::fromUtf16(kMissingEnglish).arg(QDir::toNativeSeparators(m_libraryFolder));
    if (m_commandLine.startupReport)
        m_startMessages << message;
    else
        QMessageBox::warning(nullptr, QStringLiteral("TorvexTool"), message);
}

void CTorvexApp::CreateDialog() {
    m_dialog = std::make_unique<CTorvexDlg>(m_state, *m_resources);
    m_dialog->SetGuideFolders(ProgramGuideFolders(m_libraryFolder));
    if (m_commandLine.startupReport) {
        FileCommandSteps steps = StandardFileCommandSteps();
        steps.showError = [this](QWidget*, const QString& message) { m_startMessages << message; };
        m_dialog->UseFileCommandSteps(std::move(steps));
    }
}

void CTorvexApp::OpenStartCase() {
    if (!m_commandLine.caseFile.isEmpty())
        m_dialog->OpenCase(m_commandLine.caseFile);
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
    bool complete = m_english != nullptr;
    for (int language : {kJapanese, kEnglish}) {
        const QString guide = GuideFileName(language);
        const QString found =
            FirstExistingFile(GuideCandidates(guide, ProgramGuideFolders(m_libraryFolder)));
        lines << QStringLiteral("guide %1: %2")
                     .arg(guide, found.isEmpty() ? QStringLiteral("not found") : found);
        complete = complete && !found.isEmpty();
    }
    if (!m_commandLine.caseFile.isEmpty()) {
        const bool opened = m_dialog->State().currentCasePath == m_commandLine.caseFile;
        lines << QStringLiteral("case: %1 (%2)")
                     .arg(m_commandLine.caseFile,
                          opened ? QStringLiteral("opened, mark \"%1\"")
                                       .arg(m_dialog->Text(res::IDC_VERDICT_MARK))
                                 : QStringLiteral("not opened"));
        complete = complete && opened;
    }
    for (const QString& message : m_startMessages)
        lines << QStringLiteral("message: %1").arg(QString(message).replace(u'\n', u' '));
    m_startupReport = lines.join(u'\n') + u'\n';
    m_startupComplete = complete;
}

}  // namespace torvex
