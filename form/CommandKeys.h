#pragma once

namespace torvex {

class TemplateDialog;

// Gives the main dialog's commands their keys: Open, Save, Save As, Print and Help show theirs
// beside their menu texts in either language, and F5 clicks Calculate, which does nothing while
// the button is disabled; the button's tooltip names F5. The keys act only while the dialog is the
// active window, so none reaches it past a message box or another modal window over it.
void AddCommandKeys(TemplateDialog& dialog);

}  // namespace torvex
