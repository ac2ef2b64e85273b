// The shell's commands of the main dialog: Help, About, Exit and Edit.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QUrl>

#include "form/AboutDlg.h"
#include "form/EditCommands.h"
#include "form/GuideLocations.h"
#include "form/TorvexDlg.h"
#include "res/MessageIds.h"

namespace torvex {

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
    if (path.isEmpty()) {
        QMessageBox::warning(this, windowTitle(),
                             LoadString(res::IDS_GUIDE_NOT_FOUND)
                                 .arg(guide, QDir::toNativeSeparators(candidates.join(u'\n'))));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        QMessageBox::warning(this, windowTitle(), LoadString(res::IDS_GUIDE_CANNOT_OPEN).arg(path));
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
