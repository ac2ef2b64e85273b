/*
 * Supplies the dialogs behind the file commands as a set of functions, which the caller reaches
 * through the returned FileCommandSteps. The dialogs built here are modal and block until
 * answered; a cancelled file dialog comes back as an empty path, and a question closed without a
 * choice as Cancel.
 */
#include "form/FileCommandSteps.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace torvex {

namespace {

constexpr char16_t kCaseFileFilter[] = u"TVX Files (*.tvx)";
constexpr char16_t kCaseFileSuffix[] = u"tvx";

QString ChooseOpenPath(QWidget* parent, const QString& caption, const QString& folder) {
    QFileDialog dialog(parent, caption, folder, QString::fromUtf16(kCaseFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // value(0) gives an empty string rather than failing if the list is empty.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString ChooseSavePath(QWidget* parent, const QString& caption, const QString& folder) {
    QFileDialog dialog(parent, caption, folder, QString::fromUtf16(kCaseFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets one: case1 becomes case1.tvx.
    dialog.setDefaultSuffix(QString::fromUtf16(kCaseFileSuffix));
    // Saving over an existing case replaces it without a question, as Save does.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void ShowError(QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, parent ? parent->windowTitle() : QString(), message);
}

CaseChangeAnswer AskToSaveChanges(QWidget* parent, const CaseChangeQuestion& question) {
    QMessageBox box(QMessageBox::Warning, parent ? parent->windowTitle() : QString(), question.text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // Only the labels change; the buttons keep their standard codes, which the switch below relies
    // on.
    box.button(QMessageBox::Save)->setText(question.save);
    box.button(QMessageBox::Discard)->setText(question.discard);
    box.button(QMessageBox::Cancel)->setText(question.cancel);
    // Enter chooses Save, so confirming without reading discards nothing.
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save:
            return CaseChangeAnswer::Save;
        case QMessageBox::Discard:
            return CaseChangeAnswer::Discard;
        default:  // Cancel, Escape, the close box
            return CaseChangeAnswer::Cancel;
    }
}

}  // namespace

// The functions are matched by position, so their order must follow that of FileCommandSteps.
FileCommandSteps StandardFileCommandSteps() {
    return {&ChooseOpenPath, &ChooseSavePath, &RunStandardPrintDialog, &ShowError,
            &AskToSaveChanges};
}

}  // namespace torvex
