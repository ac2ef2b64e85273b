#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "engine/Calculate.h"
#include "engine/SizingCase.h"

namespace torvex {
class CTorvexDlg;
}  // namespace torvex

class QWidget;

namespace torvex::monkey {

// What the form looked like before an action, so that what the action changed can be judged.
struct FormSnapshot {
    QWidget* focus = nullptr;
    QString focusText;      // text of the focused input edit
    bool userEdit = false;  // the action edits the focused control as a user does
    QStringList results;
    SizingState sizing;  // the records a calculation starts from
    // The inputs as the Calculate button takes them, when the action clicks it enabled.
    std::optional<SizingCase> calculatedFrom;
};

FormSnapshot TakeSnapshot(CTorvexDlg& dialog);

// The rules a shown form keeps after every action, given how it looked before the action:
// Calculate is enabled exactly when the readiness mask is complete and Update only then; the
// mask holds only its thirteen bits, and its motor and mechanism bits follow their lists; an
// input edit the user just changed has its readiness bit set exactly when its text reads as a
// number other than 0; every list and edit shows what the case model holds; after a click on
// Calculate the results are what the engine computes from the inputs.
// Returns the first rule broken, described, or nothing.
std::optional<QString> BrokenRule(CTorvexDlg& dialog, const FormSnapshot& before);

}  // namespace torvex::monkey
