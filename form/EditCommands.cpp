#include "form/EditCommands.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace torvex {

namespace {

void ApplyToLineEdit(QLineEdit& edit, EditCommand command) {
    if (edit.isReadOnly()) {
        if (command == EditCommand::Copy)
            edit.copy();
        return;
    }
    switch (command) {
        case EditCommand::Cut:
            edit.cut();
            break;
        case EditCommand::Copy:
            edit.copy();
            break;
        case EditCommand::Paste:
            edit.paste();
            break;
        case EditCommand::Delete:
            // Delete removes the selection only; without one it leaves the text alone.
            if (edit.hasSelectedText())
                edit.del();
            break;
    }
}

void ApplyToTextEdit(QPlainTextEdit& edit, EditCommand command) {
    if (edit.isReadOnly()) {
        if (command == EditCommand::Copy)
            edit.copy();
        return;
    }
    switch (command) {
        case EditCommand::Cut:
            edit.cut();
            break;
        case EditCommand::Copy:
            edit.copy();
            break;
        case EditCommand::Paste:
            edit.paste();
            break;
        case EditCommand::Delete: {
            QTextCursor cursor = edit.textCursor();
            if (cursor.hasSelection()) {
                cursor.removeSelectedText();
                edit.setTextCursor(cursor);
            }
            break;
        }
    }
}

}  // namespace

void ApplyEditCommand(QWidget* focus, EditCommand command) {
    if (auto* combo = qobject_cast<QComboBox*>(focus))
        focus = combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(focus))
        ApplyToLineEdit(*edit, command);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(focus))
        ApplyToTextEdit(*text, command);
}

}  // namespace torvex
