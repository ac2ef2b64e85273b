/*
 * Connects the menu command to the window of all motors, with the dialog as context so that the
 * connection ends with it.
 */
#include "explore/AllMotorsCommand.h"

#include <QAction>

#include "explore/AllMotorsWindow.h"
#include "form/TorvexDlg.h"
#include "res/CommandIds.h"

namespace torvex {

void ConnectAllMotorsCommand(CTorvexDlg& dialog) {
    // Without such an action nothing is connected.
    if (QAction* command = dialog.MenuAction(res::IDM_TOOLS_ALL_MOTORS))
        QObject::connect(command, &QAction::triggered, &dialog,
                         [&dialog] { AllMotorsWindow::Open(dialog); });
}

}  // namespace torvex
