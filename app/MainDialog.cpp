#include "app/MainDialog.h"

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
    next.move(before.pos());
    QTimer::singleShot(0, &next, [&next, windows = ShownToolWindows(before)] {
        for (const ToolWindowReopening& reopen : windows)
            reopen(next);
    });
}

}  // namespace torvex
