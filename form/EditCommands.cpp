/*
 * Finds the text control behind the focus widget and runs one clipboard command on it.
 * ApplyEditCommand picks the edit type, and a shared template calls the control's own operations,
 * with Delete going to an overload for each type.
 */
#include "form/EditCommands.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace torvex {

namespace {

// Delete removes the selection only; without one it leaves the text alone.
void DeleteSelection(QLineEdit& edit) {
    // With no selection, del() would remove the character after the cursor.
    if (edit.hasSelectedText())
        edit.del();
}

void DeleteSelection(QPlainTextEdit& edit) {
    QTextCursor cursor = edit.textCursor();
    if (cursor.hasSelection()) {
        cursor.removeSelectedText();
        // textCursor() gives a copy, so the changed cursor is handed back.
        edit.setTextCursor(cursor);
    }
}

// QLineEdit and QPlainTextEdit name their clipboard operations alike.
template <typename Edit>
void ApplyToEdit(Edit& edit, EditCommand command) {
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
            DeleteSelection(edit);
            break;
    }
}

}  // namespace

void ApplyEditCommand(QWidget* focus, EditCommand command) {
    // A list that is not editable has no line edit, so focus becomes null and both casts below
    // fail.
    if (auto* combo = qobject_cast<QComboBox*>(focus))
        focus = combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(focus))
        ApplyToEdit(*edit, command);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(focus))
        ApplyToEdit(*text, command);
}

}  // namespace torvex
