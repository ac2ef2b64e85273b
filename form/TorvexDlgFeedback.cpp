// Input feedback: each input that keeps Calculate off, is not wholly a number or lies outside
// its domain is marked at its field with a tooltip saying why, and the line beside Calculate
// names the first of them in the form's order and how many more there are.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <vector>

#include "base/qt/Utf8Text.h"
#include "engine/CaseInputs.h"
#include "engine/SizingCase.h"
#include "form/FieldMark.h"
#include "form/InputFeedback.h"
#include "form/MechanismLayout.h"
#include "form/TorvexDlg.h"
#include "form/UnitLists.h"
#include "form/WrappedText.h"
#include "res/CaseFieldLabels.h"
#include "res/ControlIds.h"
#include "res/InputDomainTexts.h"
#include "res/MessageIds.h"

namespace torvex {

using namespace res;

namespace {

// The list item that shows a hidden input, when a list of the current layout does: the pulley
// or screw diameter comes with the first mass mode that shows it.
QString ItemThatShows(const CTorvexDlg& dialog, int id) {
    const std::optional<Mechanism> mechanism = dialog.Model().ShownMechanism();
    const QComboBox* massModes = dialog.Combo(IDC_MECH_MASS_MODE);
    if (id != IDC_MECH_FIELD5 || !mechanism || !massModes)
        return {};
    const auto family = static_cast<std::size_t>(FamilyOf(*mechanism));
    for (int mode = 0; mode < massModes->count(); ++mode) {
        if (layout::kMassModeRules[static_cast<std::size_t>(mode)][family].field5 ==
            layout::Row::Shown)
            return massModes->itemText(mode);
    }
    return {};
}

}  // namespace

QString CTorvexDlg::FieldNoteReason(const FieldNote& note, const QString& text) const {
    switch (note.kind) {
        case FieldNoteKind::NoChoice:
            if (const auto& name = m_model.UnknownMotorName();
                name && note.control == IDC_MOTOR_MODEL)
                return LoadString(IDS_INPUT_UNKNOWN_MOTOR).arg(FromUtf8(*name));
            return LoadString(IDS_INPUT_CHOOSE);
        case FieldNoteKind::NoNumber:
            // An input whose values exclude 0 asks for what it takes, whether or not it was typed.
            if (note.domain != InputDomain::AnyNumber && note.domain != InputDomain::AtLeastZero)
                return LoadString(DomainRequestString(note.domain));
            return LoadString(IDS_INPUT_NONZERO);
        case FieldNoteKind::OutOfDomain:
            return LoadString(DomainRequestString(note.domain));
        case FieldNoteKind::Reinterpreted:
            return ReadingChangeReason(note.field);
        case FieldNoteKind::NotANumber:
            break;
    }
    return LoadString(IDS_INPUT_NOT_A_NUMBER).arg(text, QString::number(note.readAs, 'g', 15));
}

QString CTorvexDlg::ReadingChangeReason(int field) const {
    const std::optional<TextReading> typed = m_model.TypedReading(field);
    if (!typed)
        return {};
    const QString unitThen =
        typed->unit.empty() ? LoadString(IDS_INPUT_NO_UNIT) : UnitName(typed->unit);
    const QString labelThen =
        FromUtf8(CaseInputCaption(m_resources, field, typed->column, typed->captionItem));
    const QString labelNow =
        FromUtf8(CaseInputLabel(m_resources, m_model.Inputs(), m_model.ShownMechanism(), field));
    if (labelThen != labelNow)
        return LoadString(IDS_INPUT_TYPED_AS).arg(labelThen, unitThen);
    const std::string unitNow =
        InputUnitText(m_model.Inputs(), m_model.ShownMechanism(), m_model.Units(), field);
    return LoadString(IDS_INPUT_TYPED_IN)
        .arg(unitThen, unitNow.empty() ? LoadString(IDS_INPUT_NO_UNIT) : UnitName(unitNow));
}

void CTorvexDlg::ShowInputFeedback() {
    std::vector<InputState> inputs;
    for (std::size_t field = 0; field < kCaseInputs.size(); ++field) {
        const CaseInput& input = kCaseInputs[field];
        const int id = ControlId(input.control);
        const QWidget* control = Control(id);
        if (!control)
            continue;
        // The text as shown: a field without a readiness handler is checked as it is typed,
        // before any transfer has read it.
        const auto* edit = qobject_cast<const QLineEdit*>(control);
        inputs.push_back({id, static_cast<int>(field), input.selection != nullptr,
                          !control->isHidden(), BlocksCalculate(m_model.ReadyMask(), id),
                          edit ? edit->text().toStdString() : std::string(),
                          m_model.TypedReading(static_cast<int>(field)).has_value()});
    }
    const std::vector<FieldNote> notes = FindFieldNotes(inputs, m_model.ShownMechanism());

    for (const InputState& input : inputs) {
        const auto note = std::ranges::find(notes, input.control, &FieldNote::control);
        const QString reason =
            note != notes.end() ? FieldNoteReason(*note, FromUtf8(input.text)) : QString();
        QWidget* field = Control(input.control);
        FieldMark*& mark = m_fieldMarks[input.control];
        if (!mark && !reason.isEmpty()) {
            mark = new FieldMark(field);
            // A click on the mark takes a number whose meaning changed as meant.
            connect(mark, &FieldMark::Clicked, this, [this, field = input.field] {
                Operate([&] { m_model.ConfirmReading(field); });
            });
        }
        if (mark)
            mark->Show(reason);
        // A list's tooltip shows its cut items; an edit's is free for the reason.
        if (auto* edit = qobject_cast<QLineEdit*>(field); edit && edit->toolTip() != reason)
            edit->setToolTip(reason);
    }

    auto* status = qobject_cast<QLabel*>(Control(IDC_INPUT_STATUS));
    if (!status)
        return;
    QString line;
    if (!notes.empty()) {
        const FieldNote& first = notes.front();
        const auto at = std::ranges::find(inputs, first.control, &InputState::control);
        QString label = FromUtf8(
            CaseInputLabel(m_resources, m_model.Inputs(), m_model.ShownMechanism(), first.field));
        const QString item = first.shown ? QString() : ItemThatShows(*this, first.control);
        if (!item.isEmpty())
            label = LoadString(IDS_INPUT_SHOWN_WITH).arg(label, item);
        line = LoadString(first.blocksCalculate ? IDS_INPUT_STATUS_BLOCKED : IDS_INPUT_STATUS_CHECK)
                   .arg(label, FieldNoteReason(first, FromUtf8(at->text)));
        // The other marks on view.
        const auto more = std::ranges::count_if(notes.begin() + 1, notes.end(), &FieldNote::shown);
        if (more > 0)
            line += LoadString(IDS_INPUT_MORE_MARKED).arg(more);
    }
    ShowWrapped(*status, line);
}

}  // namespace torvex
