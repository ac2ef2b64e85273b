#include "app/MainDialog.h"

#include "explore/ToolWindows.h"
#include "form/GuideLocations.h"
#include "form/TorvexDlg.h"

namespace torvex {

std::unique_ptr<CTorvexDlg> MakeMainDialog(ProgramState& state, const res::ResourceSet& resources,
                                           const QString& programFolder) {
    auto dialog = std::make_unique<CTorvexDlg>(state, resources);
    dialog->SetGuideFolders(ProgramGuideFolders(programFolder));
    ConnectToolWindowCommands(*dialog);
    return dialog;
}

}  // namespace torvex
