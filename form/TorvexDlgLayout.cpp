// The layout of the mechanism shown: its lists, captions, units and rows.
#include "engine/ResultCaptions.h"
#include "form/MechanismLayout.h"
#include "form/TorvexDlg.h"
#include "form/UnitLists.h"
#include "res/ControlIds.h"
#include "res/ResourceIds.h"
#include "units/UnitNames.h"

namespace torvex {

using namespace res;

// ---- Mechanism --------------------------------------------------------------------------------

QString CTorvexDlg::InputUnit(int field) const {
    // Turns the unit the case model gives for this field into the text shown on screen; the other
    // methods here use it so that a label follows the inputs, the mechanism and the display units
    // at once.
    return UnitName(
        InputUnitText(m_model.Inputs(), m_model.ShownMechanism(), m_model.Units(), field));
}

// A literal is read as Latin-1, while the two unit kinds are looked up from the display units at
// the time of the call, so the text must be applied again after a unit change.
QString CTorvexDlg::LayoutText(const layout::TextValue& value) const {
    const DisplayUnits& units = m_model.Units();
    switch (value.from) {
        case layout::TextFrom::Literal:
            return QString::fromLatin1(value.literal);
        case layout::TextFrom::AngleUnit:
            return UnitName(AngleUnitName(units.angle));
        case layout::TextFrom::SpeedUnit:
            return UnitName(SpeedUnitName(units.speed));
    }
    return QString();
}

// Everything but the list lengths is picked by the family column, so two mechanisms of one family
// get the same captions, texts and rows. It fills lists but selects nothing; ShowInputs makes the
// selections afterwards.
void CTorvexDlg::ApplyMechanismLayout(Mechanism mechanism) {
    const std::size_t family = ColumnOf(FamilyOf(mechanism));
    const ModeListSizes& sizes = ModeListSizesOf(mechanism);

    QStringList frictionItems;
    for (int i = 0; i < sizes.frictionMode; ++i)
        frictionItems << LoadString(layout::kFrictionItems[family][static_cast<std::size_t>(i)]);
    ShowListItems(IDC_FRICTION_MODE, frictionItems);

    // A size of 0 means the mechanism brings no mass modes; the list then keeps the items it had.
    if (sizes.massMode > 0) {
        QStringList massItems;
        for (int i = 0; i < sizes.massMode; ++i)
            massItems << LoadString(layout::kMassModeItems[family][static_cast<std::size_t>(i)]);
        ShowListItems(IDC_MECH_MASS_MODE, massItems);
    }

    // The captions and units of the inputs whose meaning follows the family, as the lists
    // chosen above make them; a field the family leaves unused keeps its texts.
    for (std::size_t field = 0; field < kCaseInputs.size(); ++field) {
        const CaseInput& input = kCaseInputs[field];
        const InputMeaning& meaning = input.meanings[family];
        if (input.decidedBy != DecidedBy::Family || meaning.key.empty())
            continue;
        if (input.name.from == NameFrom::Label && meaning.captions[0] != 0)
            Text(ControlId(input.name.control)) = LoadString(meaning.captions[0]);
        if (UnitFollowsChoice(input))
            Text(ControlId(input.unitControl)) = InputUnit(static_cast<int>(field));
    }
    for (const ResultCaption& caption : kResultCaptions) {
        // An id of 0 leaves the result caption as the previous mechanism set it.
        if (caption.byFamily[family] != 0)
            Text(ControlId(caption.label)) = LoadString(caption.byFamily[family]);
    }
    for (const layout::TextRow& row : layout::kMechanismTexts)
        Text(row.control) = LayoutText(row.byFamily[family]);
    Text(layout::kAppSpeedUnitText.control) =
        LayoutText(layout::kAppSpeedUnitText.byFamily[family]);

    for (const layout::ShowRow& row : layout::kMechanismRows) {
        const layout::Row show = row.byFamily[family];
        // Keep is a third state beside shown and hidden: the row stays as it was, so what is
        // visible can depend on the mechanism shown before.
        if (show == layout::Row::Keep)
            continue;
        for (int id : row.controls)
            ShowControl(id, show == layout::Row::Shown);
    }
}

void CTorvexDlg::ShowMechanism() {
    const int item = m_model.Inputs().mechanism;
    // ShowInputs comes here on each refresh; the last item shown is remembered so that an
    // unchanged mechanism does not redraw its view.
    if (m_shown.mechanism == item)
        return;
    m_shown.mechanism = item;
    // A negative item, no mechanism, does not hide the picture here, but it is recorded and the
    // view is still refreshed.
    if (item >= 0)
        ShowControl(IDC_MECH_PICTURE, true);
    RefreshMechanismView();
}

void CTorvexDlg::ShowFrictionUnit() {
    // For a mechanism that is not linear the unit text is left alone.
    if (IsLinear(m_model.ShownMechanism()))
        Text(IDC_FRICTION_UNIT) = InputUnit(CaseFieldOf("IDC_FRICTION"));
}

void CTorvexDlg::ShowMechMassMode() {
    const int mode = m_model.Inputs().mechMassMode;
    const std::optional<Mechanism> mechanism = m_model.ShownMechanism();
    // The mode is a row index into kMassModeRules, so it must be 0 to 2; a -1 cast to std::size_t
    // would become a huge index.
    if (mode < 0 || mode > 2 || !mechanism)
        return;
    const layout::MassModeRule& rule =
        layout::kMassModeRules[static_cast<std::size_t>(mode)][ColumnOf(FamilyOf(*mechanism))];
    if (IsLinear(mechanism))
        Text(IDC_MECH_FIELD4_UNIT) = InputUnit(CaseFieldOf("IDC_MECH_FIELD4"));
    // Fields 5 and 6 are ruled separately: one mode may show the first row while it hides or keeps
    // the second.
    const std::pair<layout::Row, const std::array<int, 3>&> rows[] = {
        {rule.field5, layout::kField5Row}, {rule.field6, layout::kField6Row}};
    for (const auto& [show, ids] : rows)
        if (show != layout::Row::Keep)
            for (int id : ids)
                ShowControl(id, show == layout::Row::Shown);
}

}  // namespace torvex
