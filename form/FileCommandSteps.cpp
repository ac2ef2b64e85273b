#include "form/FileCommandSteps.h"

#include <QFileDialog>
#include <QMessageBox>

#include "res/Resources.h"

namespace torvex {

namespace {

constexpr int kJapanese = static_cast<int>(res::Language::Japanese);
constexpr char16_t kCaseFileFilter[] = u"TVX Files (*.tvx)";
constexpr char16_t kCaseFileSuffix[] = u"tvx";

QString Caption(int language, const char16_t* japanese, const char16_t* english) {
    return QString::fromUtf16(language == kJapanese ? japanese : english);
}

QString ChooseOpenPath(QWidget* parent, int language, const QString& folder) {
    QFileDialog dialog(parent, Caption(language, u"開く", u"Open"), folder,
                       QString::fromUtf16(kCaseFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString ChooseSavePath(QWidget* parent, int language, const QString& folder) {
    QFileDialog dialog(parent, Caption(language, u"名前を付けて保存", u"Save As"), folder,
                       QString::fromUtf16(kCaseFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromUtf16(kCaseFileSuffix));
    // Saving over an existing case replaces it without a question, as Save does.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void ShowError(QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, parent ? parent->windowTitle() : QString(), message);
}

}  // namespace

FileCommandSteps StandardFileCommandSteps() {
    return {&ChooseOpenPath, &ChooseSavePath, &RunStandardPrintDialog, &ShowError};
}

}  // namespace torvex
