#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "form/TorvexDlg.h"

namespace torvex {

// The dialog's one window of type `Window` beside it, made on first use as a child window of the
// dialog (so it closes with it and is not blocked by its modal run); shown, raised and
// activated.
template <typename Window>
Window& ShowToolWindow(CTorvexDlg& dialog) {
    auto* window = dialog.findChild<Window*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new Window(dialog);
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

// Has the commands of the dialog's Tools menu open their windows: All Motors, the speed-torque
// view and the verdict map.
void ConnectToolWindowCommands(CTorvexDlg& dialog);

// Each opens one of the Tools windows shown beside a dialog, where it stood and with what the
// user chose in it, beside another dialog of the same case: how a language switch keeps them.
using ToolWindowReopening = std::function<void(CTorvexDlg& dialog)>;
std::vector<ToolWindowReopening> ShownToolWindows(CTorvexDlg& dialog);

}  // namespace torvex
