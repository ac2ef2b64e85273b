#pragma once

#include <QString>
#include <functional>

#include "print/SnapshotPrinting.h"

class QWidget;

namespace torvex {

// The steps of the File commands that ask the user something or tell them something. The
// dialog runs the standard ones; tests put in steps that answer without a window.
struct FileCommandSteps {
    // The case file to open or to save to, asked under `caption` and offered first in `folder`
    // (empty: the current folder); an empty path when the user cancels.
    using ChoosePath =
        std::function<QString(QWidget* parent, const QString& caption, const QString& folder)>;
    ChoosePath chooseOpenPath;
    ChoosePath chooseSavePath;
    PrintDialogStep choosePrinter;
    // A file or printing error, shown modally over the dialog.
    std::function<void(QWidget* parent, const QString& message)> showError;
};

// The standard file dialogs (filter "TVX Files (*.tvx)"; Save As adds ".tvx" to a bare name),
// the standard print dialog and a warning box.
FileCommandSteps StandardFileCommandSteps();

}  // namespace torvex
