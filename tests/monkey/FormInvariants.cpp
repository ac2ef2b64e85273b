/*
 * Judges a form after an action by comparing what its controls show with the state and the case
 * model behind them. TakeSnapshot records the focus, the results and the sizing records
 * beforehand. BrokenRule then runs the single rules in turn, each returning a description or
 * nothing, and stops at the first description. The button, mask and view rules need only the form
 * as it stands; the edit and result rules also need the snapshot and pass when it gives them
 * nothing to judge.
 */
#include "tests/monkey/FormInvariants.h"

#include <QApplication>
#include <QLineEdit>
#include <array>

#include "base/qt/Utf8Text.h"
#include "engine/CaseInputs.h"
#include "engine/InputReadyMask.h"
#include "engine/NumberText.h"
#include "engine/SizingCase.h"
#include "engine/SizingResult.h"
#include "form/TorvexDlg.h"
#include "res/ControlIds.h"
#include "res/VerdictMessages.h"

namespace torvex::monkey {

namespace {

// Pairs an edit with the mask bit that its text decides. The eleven rows and the motor and
// mechanism bits, which BrokenMaskRule checks against their lists, make up the thirteen bits of
// the mask.
struct TrackedEdit {
    int id;
    unsigned bit;
};

// The input edits whose update handlers keep a readiness bit.
constexpr std::array<TrackedEdit, 11> kTrackedEdits{{
    {res::IDC_MECH_FIELD5, ReadyBit::MechField5},
    {res::IDC_SPEED, ReadyBit::Speed},
    {res::IDC_ACCEL, ReadyBit::Accel},
    {res::IDC_DECEL_RATIO, ReadyBit::DecelRatio},
    {res::IDC_DISTANCE, ReadyBit::Distance},
    {res::IDC_RED1_IN, ReadyBit::Red1In},
    {res::IDC_RED1_OUT, ReadyBit::Red1Out},
    {res::IDC_RED2_IN, ReadyBit::Red2In},
    {res::IDC_RED2_OUT, ReadyBit::Red2Out},
    {res::IDC_RED1_EFFICIENCY, ReadyBit::Red1Efficiency},
    {res::IDC_RED2_EFFICIENCY, ReadyBit::Red2Efficiency},
}};

// Keeps the order of kResultFields, on which BrokenResultRule depends when it pairs text i with
// field i.
QStringList ResultTexts(const CTorvexDlg& dialog) {
    QStringList texts;
    for (const ResultField& field : kResultFields)
        texts << dialog.Text(dialog.ControlId(field.control));
    return texts;
}

// Gives the mask in decimal and binary, so that a missing bit can be seen in a report: 5 becomes 5
// (0b101).
QString Bits(unsigned mask) {
    return QString::number(mask) + QStringLiteral(" (0b") + QString::number(mask, 2) +
           QStringLiteral(")");
}

std::optional<QString> BrokenButtonRule(CTorvexDlg& dialog) {
    const unsigned mask = dialog.State().inputReadyMask;
    const bool complete = mask == INPUT_READY_ALL;
    // The message can name the button's state from the mask alone: if the mask is complete and the
    // two differ, the button must be disabled.
    if (dialog.Control(res::IDC_CALCULATE)->isEnabled() != complete)
        return QStringLiteral("Calculate is %1 with the mask at %2")
            .arg(complete ? QStringLiteral("disabled") : QStringLiteral("enabled"), Bits(mask));
    // Only one direction is checked here. Update may be disabled with a complete mask, and
    // BrokenViewRule compares it with what the model offers.
    if (dialog.Control(res::IDC_UPDATE)->isEnabled() && !complete)
        return QStringLiteral("Update is enabled with the mask at ") + Bits(mask);
    return std::nullopt;
}

std::optional<QString> BrokenMaskRule(CTorvexDlg& dialog) {
    const unsigned mask = dialog.State().inputReadyMask;
    // A comparison of size finds a stray bit: the thirteen lowest bits together make 8191, and the
    // next bit alone is already 8192.
    if (mask > INPUT_READY_ALL)
        return QStringLiteral("the mask holds bits beyond the thirteen: ") + Bits(mask);
    const bool motorBit = (mask & ReadyBit::Motor) != 0;
    if (motorBit != (dialog.Selection(res::IDC_MOTOR_MODEL) >= 0))
        return QStringLiteral("the motor bit is %1 with the motor list at %2")
            .arg(motorBit)
            .arg(dialog.Selection(res::IDC_MOTOR_MODEL));
    const bool mechanismBit = (mask & ReadyBit::Mechanism) != 0;
    if (mechanismBit != (dialog.Selection(res::IDC_MECHANISM) >= 0))
        return QStringLiteral("the mechanism bit is %1 with the mechanism list at %2")
            .arg(mechanismBit)
            .arg(dialog.Selection(res::IDC_MECHANISM));
    return std::nullopt;
}

// The user's own change of a tracked edit reaches its update handler.
std::optional<QString> BrokenEditRule(CTorvexDlg& dialog, const FormSnapshot& before) {
    auto* edit = qobject_cast<QLineEdit*>(before.focus);
    // There is something to judge only when the action edits text, the same edit still has the
    // focus and its text differs from before. Ctrl+Z with nothing to undo, for example, gives no
    // change to check.
    if (!before.userEdit || edit == nullptr || QApplication::focusWidget() != edit ||
        edit->text() == before.focusText)
        return std::nullopt;
    for (const TrackedEdit& tracked : kTrackedEdits) {
        if (dialog.Control(tracked.id) != edit)
            continue;
        const bool bit = (dialog.State().inputReadyMask & tracked.bit) != 0;
        // With 12.5 the bit has to be set; with 0.0 it has to be clear, because a zero counts as
        // not filled in.
        const bool usable = ReadNumber(edit->text().toStdString()) != 0;
        if (bit != usable)
            return QStringLiteral("edit %1 changed to \"%2\" but its readiness bit is %3")
                .arg(tracked.id)
                .arg(edit->text().left(40))
                .arg(bit);
    }
    return std::nullopt;
}

// The results of a calculation the user asked for are those of the inputs it was given (the
// graphs may then replace some inputs by the pulse commands).
std::optional<QString> BrokenResultRule(CTorvexDlg& dialog, const FormSnapshot& before) {
    if (!before.calculatedFrom)
        return std::nullopt;
    const QStringList shown = ResultTexts(dialog);
    // A copy, because the snapshot is const and Calculate is handed records it may change.
    SizingState sizing = before.sizing;
    // The inputs and sizing records come from before the click, while the mechanism and the
    // display units are read from the state after it.
    const SizingResult expected =
        Calculate(*before.calculatedFrom, dialog.State().currentMechanism,
                  dialog.State().displayUnits, res::VerdictMessagesOf(dialog.Resources()), sizing);
    for (std::size_t i = 0; i < kResultFields.size(); ++i) {
        const QString want = QString::fromStdString(expected.*kResultFields[i].text);
        if (shown[static_cast<qsizetype>(i)] != want)
            return QStringLiteral("result %1 shows \"%2\", the inputs give \"%3\"")
                .arg(FromUtf8(kResultFields[i].control), shown[static_cast<qsizetype>(i)], want);
    }
    return std::nullopt;
}

// The dialog is a view of its case model: each list shown shows the model's item, each edit its
// text, and Update is offered exactly when the model offers it.
std::optional<QString> BrokenViewRule(CTorvexDlg& dialog) {
    const CaseModel& model = dialog.Model();
    // An input is either a list, with a selection member, or an edit, with a text member; the null
    // test on selection tells which.
    for (const CaseInput& input : kCaseInputs) {
        const int id = dialog.ControlId(input.control);
        if (input.selection) {
            // A hidden list may lack the items of the case (the rotary table's mass modes).
            if (!dialog.Control(id) || dialog.Control(id)->isHidden())
                continue;
            const int held = model.Inputs().*input.selection;
            if (dialog.Selection(id) != held)
                return QStringLiteral("list %1 shows item %2, the case holds %3")
                    .arg(FromUtf8(input.control))
                    .arg(dialog.Selection(id))
                    .arg(held);
        } else if (const QLineEdit* edit = dialog.Edit(id)) {
            const QString held = FromUtf8(model.Inputs().*input.text);
            if (edit->text() != held)
                return QStringLiteral("edit %1 shows \"%2\", the case holds \"%3\"")
                    .arg(FromUtf8(input.control), edit->text(), held);
        }
    }
    if (dialog.Control(res::IDC_UPDATE)->isEnabled() != model.CanUpdate())
        return QStringLiteral("Update is %1 while the case %2 it")
            .arg(model.CanUpdate() ? QStringLiteral("disabled") : QStringLiteral("enabled"),
                 model.CanUpdate() ? QStringLiteral("offers") : QStringLiteral("does not offer"));
    return std::nullopt;
}

}  // namespace

// Leaves userEdit false and calculatedFrom empty, as the action is not chosen yet. FormMonkey
// fills them in once it knows that it edits text or clicks Calculate.
FormSnapshot TakeSnapshot(CTorvexDlg& dialog) {
    FormSnapshot snapshot;
    snapshot.focus = QApplication::focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(snapshot.focus))
        snapshot.focusText = edit->text();
    snapshot.results = ResultTexts(dialog);
    snapshot.sizing = dialog.State().sizing;
    return snapshot;
}

// The order decides which description is reported when several rules are broken. BrokenResultRule,
// the one rule that runs the calculation again, comes last, and its answer is then the answer of
// the whole.
std::optional<QString> BrokenRule(CTorvexDlg& dialog, const FormSnapshot& before) {
    if (auto broken = BrokenButtonRule(dialog))
        return broken;
    if (auto broken = BrokenMaskRule(dialog))
        return broken;
    if (auto broken = BrokenEditRule(dialog, before))
        return broken;
    if (auto broken = BrokenViewRule(dialog))
        return broken;
    return BrokenResultRule(dialog, before);
}

}  // namespace torvex::monkey
