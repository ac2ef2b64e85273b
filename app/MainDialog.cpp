/*
 * Builds the main dialog ready to run and, at a language switch, hands the old dialog's position
 * and tool windows to the new one.
 */
#include "app/MainDialog.h"

#include <QRect>
#include <QTimer>

#include "explore/ToolWindows.h"
#include "form/GuideLocations.h"
#include "form/TorvexDlg.h"

namespace torvex {

std::unique_ptr<CTorvexDlg> MakeMainDialog(ProgramState& state, CaseModel& model,
                                           const res::ResourceSet& resources,
                                           const QString& programFolder) {
    auto dialog = std::make_unique<CTorvexDlg>(state, model, resources);
    dialog->SetGuideFolders(ProgramGuideFolders(programFolder));
    ConnectToolWindowCommands(*dialog);
    return dialog;
}

void TakePlaceOf(CTorvexDlg& before, CTorvexDlg& next) {
    // Placed by its client area: the frame of a window not shown yet is unknown.
    next.setGeometry(QRect(before.geometry().topLeft(), next.size()));
    // The list is taken now, while `before` still exists; the reopening waits for the event loop.
    // With `next` as context, the call is dropped if `next` goes first.
    QTimer::singleShot(0, &next, [&next, windows = ShownToolWindows(before)] {
        for (const ToolWindowReopening& reopen : windows)
            reopen(next);
    });
}

}  // namespace torvex
