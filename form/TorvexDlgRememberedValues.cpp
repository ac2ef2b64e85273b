// Typed values kept together with the unit they were typed in when the mechanism changes.
#include <QComboBox>

#include "form/TorvexDlg.h"

namespace torvex {

QString CTorvexDlg::ShownUnit(int control) const {
    if (const QComboBox* list = Combo(control))
        return list->itemText(Selection(control));
    return Text(control);
}

ValuesWithUnits CTorvexDlg::ShownValuesWithUnits() const {
    ValuesWithUnits values;
    for (std::size_t i = 0; i < kValuesWithUnits.size(); ++i)
        values[i] = {Text(kValuesWithUnits[i].field), ShownUnit(kValuesWithUnits[i].unit)};
    return values;
}

void CTorvexDlg::RestoreValuesWithUnits(const ValuesWithUnits& before) {
    const MechanismMemory* memory = m_state.CurrentMemory();
    if (!memory || !memory->values)
        return;
    UpdateData(true);
    for (std::size_t i = 0; i < kValuesWithUnits.size(); ++i) {
        const ValueWithUnit& input = kValuesWithUnits[i];
        const RememberedValue& kept = (*memory->values)[i];
        const QString unit = ShownUnit(input.unit);
        if (unit == before[i].unit || unit != kept.unit)
            continue;
        Text(input.field) = kept.text;
        if (input.readyBit != 0)
            SetReady(input.readyBit, IsNonZero(input.field));
    }
    RefreshCalculateButton();
    UpdateData(false);
}

}  // namespace torvex
