#pragma once

#include <QString>
#include <memory>

#include "form/ProgramState.h"
#include "res/Resources.h"

namespace torvex {

class CTorvexDlg;

// The main dialog as the application runs it: Help looks for the guides from the program's
// folder first, and each command of the Tools menu opens its window beside the dialog. A window
// added to the Tools menu is connected here, so every run of the dialog reaches it.
std::unique_ptr<CTorvexDlg> MakeMainDialog(ProgramState& state, const res::ResourceSet& resources,
                                           const QString& programFolder);

}  // namespace torvex
