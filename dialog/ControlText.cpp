/*
 * Reads and writes the text of a control without the caller knowing its type. Both functions try
 * the supported widget classes in turn by qobject_cast, and a control of another type reads as
 * empty and ignores writes. Line breaks are converted on the way in and out of a multi-line edit.
 */
#include "dialog/ControlText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "dialog/TextFit.h"

namespace torvex {

using namespace Qt::StringLiterals;

namespace {

// The multi-line edit shows line breaks as "\n"; its member keeps the "\r\n" of the texts.
QString FromEditLines(QString text) {
    // Expects bare "\n" breaks; a "\r\n" already in the text would gain a second "\r".
    return text.replace(QLatin1Char('\n'), u"\r\n"_s);
}
QString ToEditLines(QString text) {
    return text.replace(u"\r\n"_s, u"\n"_s);
}

// List order decides between several matches: "1" selects "10" if that item stands before "1". An
// empty text counts as a prefix too.
void SelectByPrefix(QComboBox* combo, const QString& text) {
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).startsWith(text, Qt::CaseInsensitive)) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    // Clearing the selection also clears the edit part, so the text has to be set afterwards.
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}

}  // namespace

QString ReadControlText(const QWidget* control) {
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* lines = qobject_cast<const QPlainTextEdit*>(control))
        return FromEditLines(lines->toPlainText());
    return QString();
}

void WriteControlText(QWidget* control, const QString& text) {
    const QSignalBlocker blocker(control);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
        // Setting the text leaves the cursor at its end, which would scroll a long text's
        // beginning out of view.
        edit->setCursorPosition(0);
        FitTextWidth(edit, text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        SelectByPrefix(combo, text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
        FitTextWidth(label, text);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(control)) {
        lines->setPlainText(ToEditLines(text));
    }
}

}  // namespace torvex
