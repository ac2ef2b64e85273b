#pragma once

#include <QString>
#include <memory>

#include "form/ProgramState.h"
#include "res/Resources.h"

namespace torvex {

class CaseModel;
class CTorvexDlg;

// The main dialog as the application runs it, a view of `model`: Help looks for the guides from
// the program's folder first, and each command of the Tools menu opens its window beside the
// dialog. A window added to the Tools menu is connected here, so every run of the dialog
// reaches it.
std::unique_ptr<CTorvexDlg> MakeMainDialog(ProgramState& state, CaseModel& model,
                                           const res::ResourceSet& resources,
                                           const QString& programFolder);

// `next`, a dialog of the same case in another language, takes the place of `before`: it stands
// where `before` stood, and the Tools windows open beside `before` open beside it, as they were,
// once it runs.
void TakePlaceOf(CTorvexDlg& before, CTorvexDlg& next);

}  // namespace torvex
