#pragma once

class QWidget;

// The Edit menu's clipboard commands, applied to the control that has the keyboard focus the
// way the control itself would apply them.
namespace torvex {

enum class EditCommand { Cut, Copy, Paste, Delete };

// An input edit cuts, copies, pastes or deletes its selection, and a change reaches its update
// handler as the user's own edit would; a read-only field only copies; lists, buttons and no
// focus at all ignore every command. The editable part of a combo box counts as an edit.
void ApplyEditCommand(QWidget* focus, EditCommand command);

}  // namespace torvex
