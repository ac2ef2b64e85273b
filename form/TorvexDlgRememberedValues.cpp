// Typed values kept together with the unit they were typed in when the mechanism changes.
#include <QComboBox>

#include "form/TorvexDlg.h"

namespace torvex {

// Saves number fields as pairs of text and unit name, and puts them back when their unit returns.
// Units are compared as shown text, taken from a list's selected item or from a plain label. The
// caller takes the first snapshot before the layout changes and restores after the new units are
// in place.
QString CTorvexDlg::ShownUnit(int control) const {
    if (const QComboBox* list = Combo(control))
        return list->itemText(Selection(control));
    return Text(control);
}

ValuesWithUnits CTorvexDlg::ShownValuesWithUnits() const {
    ValuesWithUnits values;
    for (std::size_t i = 0; i < kValuesWithUnits.size(); ++i) {
        const CaseInput& input = kCaseInputs[static_cast<std::size_t>(kValuesWithUnits[i])];
        values[i] = {Text(ControlId(input.control)).toStdString(),
                     ShownUnit(ControlId(input.unitControl)).toStdString()};
    }
    return values;
}

void CTorvexDlg::RestoreValuesWithUnits(const ValuesWithUnits& before) {
    const MechanismMemory* memory = m_state.CurrentMemory();
    if (!memory || !memory->values)
        return;
    UpdateData(true);
    for (std::size_t i = 0; i < kValuesWithUnits.size(); ++i) {
        const CaseInput& input = kCaseInputs[static_cast<std::size_t>(kValuesWithUnits[i])];
        const int control = ControlId(input.control);
        const RememberedValue& kept = (*memory->values)[i];
        const std::string unit = ShownUnit(ControlId(input.unitControl)).toStdString();
        // Restores when the unit has changed and is now the one the value was typed in: before
        // "mm", now "kg", kept "kg" restores; before "kg", now "kg" does not.
        if (unit == before[i].unit || unit != kept.unit)
            continue;
        Text(control) = QString::fromStdString(kept.text);
        // A bit of 0 marks a field that does not gate Calculate.
        if (const unsigned bit = ReadyBitOf(input); bit != 0)
            SetReady(bit, IsNonZero(control));
    }
    RefreshCalculateButton();
    UpdateData(false);
}

}  // namespace torvex
