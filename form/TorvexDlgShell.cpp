// The shell's commands of the main dialog: language switch, Help, About, Exit and Edit.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QUrl>

#include "form/AboutDlg.h"
#include "form/DialogExitCodes.h"
#include "form/EditCommands.h"
#include "form/GuideLocations.h"
#include "form/TorvexDlg.h"

namespace torvex {

namespace {

// The shell's own messages in the interface language. In the first, %1 is the guide's name and
// %2 the full paths looked at, one a line; in the second, %1 is the guide's full path.
struct HelpMessages {
    const char16_t* missingGuide;
    const char16_t* cannotOpen;
};
constexpr HelpMessages kJapaneseHelp{
    u"ユーザーガイド「%1」が見つかりません。次の場所を探しました:\n%2",
    u"ユーザーガイド「%1」を開けませんでした。\n"
    u"PDF を表示するアプリケーションが設定されているか確認してください。",
};
constexpr HelpMessages kEnglishHelp{
    u"The user guide \"%1\" was not found. These places were searched:\n%2",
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

// The guide is looked for beside the program, in the installed documentation folder, and last in
// the current folder, so Help works whichever folder the program was started from.
void CTorvexDlg::OnHelpManual() {
    const QString guide = GuideFileName(m_nLanguage);
    const QStringList candidates =
        GuideCandidates(guide, m_guideFolders + QStringList{QDir::currentPath()});
    const QString path = FirstExistingFile(candidates);
    const HelpMessages& messages =
        m_resources.language == res::Language::Japanese ? kJapaneseHelp : kEnglishHelp;
    if (path.isEmpty()) {
        QMessageBox::warning(this, windowTitle(),
                             QString::fromUtf16(messages.missingGuide)
                                 .arg(guide, QDir::toNativeSeparators(candidates.join(u'\n'))));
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
