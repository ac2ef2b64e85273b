#pragma once

#include <QString>

#include "model/CaseState.h"

namespace torvex {

// The program-wide records that the dialog and the commands share: the case state the case model
// works in, the file of the case and where the file dialogs open. The application owns one for
// the whole run.
struct ProgramState : CaseState {
    QString currentCasePath;
    bool caseHasFile = false;  // Save writes the case to currentCasePath
    QString caseFolder;        // where the file dialogs open: the folder of the last case chosen
};

}  // namespace torvex
