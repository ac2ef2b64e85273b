// Menu commands whose work lives elsewhere: each shows that it is not available yet, so that
// its owner can replace the single function in a file of its own.
#include <QMessageBox>

#include "form/TorvexDlg.h"

namespace torvex {

namespace {

void NotAvailableYet(CTorvexDlg* dialog) {
    QMessageBox::information(dialog, dialog->windowTitle(),
                             QString::fromUtf8("この機能はまだ使用できません。"));
}

}  // namespace

void CTorvexDlg::OnAppExit() {
    reject();
}
void CTorvexDlg::OnFileOpen() {
    NotAvailableYet(this);
}
void CTorvexDlg::OnFileSave() {
    NotAvailableYet(this);
}
void CTorvexDlg::OnFileSaveAs() {
    NotAvailableYet(this);
}
void CTorvexDlg::OnFilePrint() {
    NotAvailableYet(this);
}
void CTorvexDlg::OnEditCut() {
    NotAvailableYet(this);
}
void CTorvexDlg::OnEditCopy() {
    NotAvailableYet(this);
}
void CTorvexDlg::OnEditPaste() {
    NotAvailableYet(this);
}
void CTorvexDlg::OnEditClear() {
    NotAvailableYet(this);
}
void CTorvexDlg::OnSpeedUnitMin1() {
    NotAvailableYet(this);
}
void CTorvexDlg::OnSpeedUnitRpm() {
    NotAvailableYet(this);
}
void CTorvexDlg::OnSpeedUnitRadPerSec() {
    NotAvailableYet(this);
}
void CTorvexDlg::OnTorqueUnitNm() {
    NotAvailableYet(this);
}
void CTorvexDlg::OnTorqueUnitKgfcm() {
    NotAvailableYet(this);
}
void CTorvexDlg::OnAngleUnitDegree() {
    NotAvailableYet(this);
}
void CTorvexDlg::OnAngleUnitRad() {
    NotAvailableYet(this);
}
void CTorvexDlg::OnLanguageJapanese() {
    NotAvailableYet(this);
}
void CTorvexDlg::OnLanguageEnglish() {
    NotAvailableYet(this);
}
void CTorvexDlg::OnHelpManual() {
    NotAvailableYet(this);
}
void CTorvexDlg::OnAppAbout() {
    NotAvailableYet(this);
}

}  // namespace torvex
