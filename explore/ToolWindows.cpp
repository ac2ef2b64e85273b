#include "explore/ToolWindows.h"

#include <QAction>

#include "explore/AllMotorsWindow.h"
#include "explore/SpeedTorqueWindow.h"
#include "explore/VerdictMapWindow.h"
#include "res/CommandIds.h"

namespace torvex {
namespace {

template <typename Window>
void Show(CTorvexDlg& dialog) {
    ShowToolWindow<Window>(dialog);
}

struct ToolWindowCommand {
    int command;
    void (*show)(CTorvexDlg& dialog);
};

constexpr ToolWindowCommand kToolWindowCommands[] = {
    {res::IDM_TOOLS_ALL_MOTORS, Show<AllMotorsWindow>},
    {res::IDM_TOOLS_SPEED_TORQUE, Show<SpeedTorqueWindow>},
    {res::IDM_TOOLS_VERDICT_MAP, Show<VerdictMapWindow>},
};

}  // namespace

void ConnectToolWindowCommands(CTorvexDlg& dialog) {
    for (const auto& [command, show] : kToolWindowCommands) {
        if (QAction* action = dialog.MenuAction(command))
            QObject::connect(action, &QAction::triggered, &dialog,
                             [&dialog, show] { show(dialog); });
    }
}

}  // namespace torvex
