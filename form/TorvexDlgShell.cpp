// The shell's commands of the main dialog: language switch, Help, About, Exit and Edit.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include "form/AboutDlg.h"
#include "form/DialogExitCodes.h"
#include "form/EditCommands.h"
#include "form/TorvexDlg.h"

namespace torvex {

namespace {

// The user guides, looked for in the folder the program was started from.
constexpr auto kJapaneseGuide = u"TorvexGuide_J.pdf";
constexpr auto kEnglishGuide = u"TorvexGuide_E.pdf";

// The shell's own messages in the interface language. %1 is the guide's full path.
struct HelpMessages {
    const char16_t* missingGuide;
    const char16_t* cannotOpen;
};
constexpr HelpMessages kJapaneseHelp{
    u"ユーザーガイド「%1」が見つかりません。\n"
    u"プログラムを起動したフォルダにこのファイルを置いてください。",
    u"ユーザーガイド「%1」を開けませんでした。\n"
    u"PDF を表示するアプリケーションが設定されているか確認してください。",
};
constexpr HelpMessages kEnglishHelp{
    u"The user guide \"%1\" was not found.\n"
    u"Place the file in the folder the program was started from.",
    u"The user guide \"%1\" could not be opened.\n"
    u"Check that an application for PDF documents is installed.",
};

}  // namespace

void CTorvexDlg::OnLanguageJapanese() {
    done(kExitSwitchToJapanese);
}

void CTorvexDlg::OnLanguageEnglish() {
    done(kExitSwitchToEnglish);
}

void CTorvexDlg::OnAppExit() {
    close();
}

void CTorvexDlg::OnAppAbout() {
    CAboutDlg about(m_resources, this);
    about.exec();
}

void CTorvexDlg::OnHelpManual() {
    const QString guide = QString::fromUtf16(
        m_nLanguage == static_cast<int>(res::Language::Japanese) ? kJapaneseGuide : kEnglishGuide);
    const QString path = QDir::current().absoluteFilePath(guide);
    const HelpMessages& messages =
        m_resources.language == res::Language::Japanese ? kJapaneseHelp : kEnglishHelp;
    if (!QFileInfo(path).isFile()) {
        QMessageBox::warning(this, windowTitle(),
                             QString::fromUtf16(messages.missingGuide).arg(path));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        QMessageBox::warning(this, windowTitle(),
                             QString::fromUtf16(messages.cannotOpen).arg(path));
}

void CTorvexDlg::OnEditCut() {
    ApplyEditCommand(QApplication::focusWidget(), EditCommand::Cut);
}

void CTorvexDlg::OnEditCopy() {
    ApplyEditCommand(QApplication::focusWidget(), EditCommand::Copy);
}

void CTorvexDlg::OnEditPaste() {
    ApplyEditCommand(QApplication::focusWidget(), EditCommand::Paste);
}

void CTorvexDlg::OnEditClear() {
    ApplyEditCommand(QApplication::focusWidget(), EditCommand::Delete);
}

}  // namespace torvex
