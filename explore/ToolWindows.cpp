/*
 * Ties the Tools menu commands to their windows and carries open windows over to another dialog.
 * One table gives each command a function to show its window and one to prepare its reopening.
 * ShownToolWindows must run while the first dialog's windows still exist; the functions it returns
 * hold copies and can be called later with the next dialog.
 */
#include "explore/ToolWindows.h"

#include <QAction>
#include <array>
#include <optional>

#include "explore/AllMotorsWindow.h"
#include "explore/SpeedTorqueWindow.h"
#include "explore/VerdictMapWindow.h"
#include "res/CommandIds.h"

namespace torvex {
namespace {

// What a window of a type keeps across a language switch besides where it stands: the map its
// axes, the others nothing.
struct NoChoices {};

// Taken for windows without an overload of their own; the map window's overload below is the
// closer match for it.
NoChoices ChoicesOf(const QWidget&) {
    return {};
}
void UseChoices(QWidget&, NoChoices) {}

std::array<VerdictMapWindow::AxisChoice, 2> ChoicesOf(const VerdictMapWindow& window) {
    return window.AxisChoices();
}
void UseChoices(VerdictMapWindow& window,
                const std::array<VerdictMapWindow::AxisChoice, 2>& choices) {
    window.UseAxisChoices(choices);
}

template <typename Window>
void Show(CTorvexDlg& dialog) {
    ShowToolWindow<Window>(dialog);
}

template <typename Window>
std::optional<ToolWindowReopening> Reopening(CTorvexDlg& dialog) {
    const auto* window = dialog.findChild<Window*>(QString(), Qt::FindDirectChildrenOnly);
    // A dialog that ended hides its windows with it; only those the user closed are hidden.
    if (!window || window->isHidden())
        return std::nullopt;
    // Geometry and choices are captured by value, as the old window may be gone when this runs.
    return [geometry = window->geometry(), choices = ChoicesOf(*window)](CTorvexDlg& next) {
        Window& reopened = ShowToolWindow<Window>(next);
        // Set after showing, because a first show may fit the window to its contents and would
        // override it.
        reopened.setGeometry(geometry);
        UseChoices(reopened, choices);
    };
}

struct ToolWindowCommand {
    int command;
    void (*show)(CTorvexDlg& dialog);
    std::optional<ToolWindowReopening> (*reopening)(CTorvexDlg& dialog);
};

constexpr ToolWindowCommand kToolWindowCommands[] = {
    {res::IDM_TOOLS_ALL_MOTORS, Show<AllMotorsWindow>, Reopening<AllMotorsWindow>},
    {res::IDM_TOOLS_SPEED_TORQUE, Show<SpeedTorqueWindow>, Reopening<SpeedTorqueWindow>},
    {res::IDM_TOOLS_VERDICT_MAP, Show<VerdictMapWindow>, Reopening<VerdictMapWindow>},
};

}  // namespace

void ConnectToolWindowCommands(CTorvexDlg& dialog) {
    for (const auto& [command, show, reopening] : kToolWindowCommands) {
        // A command without a menu action is skipped. With the dialog as context, the connection
        // ends when the dialog does.
        if (QAction* action = dialog.MenuAction(command))
            QObject::connect(action, &QAction::triggered, &dialog,
                             [&dialog, show] { show(dialog); });
    }
}

std::vector<ToolWindowReopening> ShownToolWindows(CTorvexDlg& dialog) {
    std::vector<ToolWindowReopening> shown;
    for (const auto& [command, show, reopening] : kToolWindowCommands) {
        // Windows not yet made or closed by the user give nothing and are left out.
        if (auto reopen = reopening(dialog))
            shown.push_back(std::move(*reopen));
    }
    return shown;
}

}  // namespace torvex
