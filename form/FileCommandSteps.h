#pragma once

#include <QString>
#include <functional>

#include "print/SnapshotPrinting.h"

class QWidget;

namespace torvex {

// The answers to the question asked before a changed case is set aside.
enum class CaseChangeAnswer { Save, Discard, Cancel };

// The question's text and its three buttons, in the interface language.
struct CaseChangeQuestion {
    QString text;
    QString save;
    QString discard;
    QString cancel;
};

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
    // Whether to save the changed case before it is closed, replaced or switched to another
    // language. Without this step nothing is asked and the command goes on.
    std::function<CaseChangeAnswer(QWidget* parent, const CaseChangeQuestion& question)>
        askToSaveChanges;
};

// The standard file dialogs (filter "TVX Files (*.tvx)"; Save As adds ".tvx" to a bare name),
// the standard print dialog, a warning box, and a question box with the three buttons (Escape
// and the close box cancel).
FileCommandSteps StandardFileCommandSteps();

}  // namespace torvex
