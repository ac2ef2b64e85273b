#include "app/TorvexApp.h"

#include <QDir>
#include <QMessageBox>

#include "app/LanguageSetting.h"
#include "form/DialogExitCodes.h"
#include "form/TorvexDlg.h"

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

CTorvexApp::CTorvexApp(QString libraryFolder) : m_libraryFolder(std::move(libraryFolder)) {}

CTorvexApp::~CTorvexApp() = default;

int CTorvexApp::InitInstance() {
    m_language = ReadLanguageSetting();
    if (m_language == 0)
        m_language = kJapanese;
    m_englishLibrary = std::make_unique<EnglishResources>(m_libraryFolder);
    m_english = m_englishLibrary->Set();
    UseLanguage(m_language);

    CreateDialog();
    m_exitCode = kExitSwitchToJapanese;
    while (m_exitCode == kExitSwitchToJapanese || m_exitCode == kExitSwitchToEnglish) {
        m_dialog->m_nLanguage = m_language;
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
    return 0;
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
    QMessageBox::warning(
        nullptr, QStringLiteral("TorvexTool"),
        QString::fromUtf16(kMissingEnglish).arg(QDir::toNativeSeparators(m_libraryFolder)));
}

void CTorvexApp::CreateDialog() {
    m_dialog = std::make_unique<CTorvexDlg>(m_state, *m_resources);
}

}  // namespace torvex
