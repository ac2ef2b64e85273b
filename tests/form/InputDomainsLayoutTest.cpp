/*
 * Builds two sets of input indices and expects them to be equal: one derived from the form's
 * layout tables, the other by asking InputUsed about a SizingCase set to the same choices. Both
 * sides number a field by its position in kCaseInputs, and control ids reach that numbering
 * through the control's name in the dialog template. One test covers the mechanism group and the
 * other the two reducer groups, looping over their kinds and mass modes. No dialog is opened, so a
 * mismatch points at the tables or at InputUsed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string_view>

#include "engine/CaseInputs.h"
#include "engine/InputDomains.h"
#include "form/MechanismLayout.h"
#include "form/ReducerLayout.h"
#include "res/Resources.h"

// The inputs the calculation reads are the inputs the form's layout shows.
namespace torvex {
namespace {

std::string_view NameOf(int control) {
    for (const res::ControlTemplate& c : res::JapaneseResources().mainDialog->controls) {
        if (c.id == control) {
            return c.name;
        }
    }
    // An id absent from the template gives an empty view instead of failing.
    return {};
}

// The case-file field of a control, if it is a text input of the case.
std::optional<int> TextFieldOf(int control) {
    const std::string_view name = NameOf(control);
    for (std::size_t i = 0; i < kCaseInputs.size(); ++i) {
        // Ids and case fields have no common number, so the name joins them. An entry without the
        // text flag is passed over, which keeps such controls out of the compared sets.
        if (kCaseInputs[i].control == name && kCaseInputs[i].text) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

using Fields = std::set<int>;

// The mechanism group's text inputs shown for `mechanism` in mass mode `massMode`.
Fields MechanismFieldsShown(Mechanism mechanism, int massMode) {
    const std::size_t family = ColumnOf(FamilyOf(mechanism));
    Fields shown;
    // Later calls override earlier ones: a field inserted by a Shown row is erased again by a
    // later Hidden one. Any other row value leaves the set as it stands.
    const auto apply = [&shown](const std::array<int, 3>& controls, layout::Row row) {
        for (int control : controls) {
            if (const std::optional<int> field = TextFieldOf(control)) {
                if (row == layout::Row::Shown) {
                    shown.insert(*field);
                } else if (row == layout::Row::Hidden) {
                    shown.erase(*field);
                }
            }
        }
    };
    for (const layout::ShowRow& row : layout::kMechanismRows) {
        apply(row.controls, row.byFamily[family]);
    }
    // Must follow the row loop, because the mass mode has the last word on fields 5 and 6. The
    // mode indexes the table directly, so it has to be a valid row number.
    const layout::MassModeRule& rule =
        layout::kMassModeRules[static_cast<std::size_t>(massMode)][family];
    apply(layout::kField5Row, rule.field5);
    apply(layout::kField6Row, rule.field6);
    // These are added whatever the mechanism or mass mode.
    for (int control : layout::kConditionControls) {
        if (const std::optional<int> field = TextFieldOf(control)) {
            shown.insert(*field);
        }
    }
    return shown;
}

// The reducer group's text inputs shown for a reducer of `kind` in mass mode `massMode`.
Fields ReducerFieldsShown(const layout::ReducerControls& reducer, int kind, int massMode) {
    Fields shown;
    for (const layout::ReducerRow& row : layout::kReducerRows) {
        if (!layout::ReducerRowShown(row, kind, massMode)) {
            continue;
        }
        for (const layout::ReducerControl control : row.controls) {
            // An entry is a pointer to a member of ReducerControls, so one row table serves both
            // reducers; null entries are unused places in a row.
            if (control) {
                if (const std::optional<int> field = TextFieldOf(reducer.*control)) {
                    shown.insert(*field);
                }
            }
        }
    }
    return shown;
}

// Every text input of a reducer group, whatever it shows.
Fields ReducerFields(const layout::ReducerControls& reducer) {
    // The union over 3 kinds and 2 mass modes. It includes fields hidden in the combination under
    // test, so one that is read while hidden shows up as a difference.
    Fields all;
    for (int kind = 0; kind < 3; ++kind) {
        for (int massMode = 0; massMode < 2; ++massMode) {
            const Fields shown = ReducerFieldsShown(reducer, kind, massMode);
            all.insert(shown.begin(), shown.end());
        }
    }
    return all;
}

// Fields outside `among` are not asked about, so the caller decides how far a comparison reaches.
Fields FieldsUsed(const SizingCase& form, Mechanism mechanism, const Fields& among) {
    Fields used;
    for (int field : among) {
        if (InputUsed(form, mechanism, field)) {
            used.insert(field);
        }
    }
    return used;
}

Fields AllTextFields() {
    Fields all;
    for (std::size_t i = 0; i < kCaseInputs.size(); ++i) {
        if (kCaseInputs[i].text) {
            all.insert(static_cast<int>(i));
        }
    }
    return all;
}

TEST(InputDomainsLayout, TheMechanismFieldsReadAreThoseShown) {
    // Expected for every mechanism, though they are added here and not taken from the mechanism
    // group's tables.
    const Fields drive{CaseFieldOf("IDC_RESOLUTION"), CaseFieldOf("IDC_PPS_UNIT")};
    for (int index = 0; index < kMechanismCount; ++index) {
        const Mechanism mechanism = *MechanismOfIndex(index);
        for (int massMode = 0; massMode < 3; ++massMode) {
            // Apart from the mass mode the case keeps its defaults. As all text fields are asked
            // about below, a reducer field in use by default would fail the comparison.
            SizingCase form;
            form.mechMassMode = massMode;
            Fields expected = MechanismFieldsShown(mechanism, massMode);
            // The rotary table's load weight is shown but enters no formula.
            if (mechanism == Mechanism::RotaryTable) {
                expected.erase(CaseFieldOf("IDC_LOAD_WEIGHT"));
            }
            expected.insert(drive.begin(), drive.end());
            EXPECT_EQ(FieldsUsed(form, mechanism, AllTextFields()), expected)
                << "mechanism " << index << ", mass mode " << massMode;
        }
    }
}

TEST(InputDomainsLayout, TheReducerFieldsReadAreThoseShown) {
    for (int kind = 0; kind < 3; ++kind) {
        for (int massMode = 0; massMode < 2; ++massMode) {
            SizingCase first;
            first.red1Type = kind;
            first.red1MassMode = massMode;
            EXPECT_EQ(FieldsUsed(first, Mechanism::RotaryTable, ReducerFields(layout::kReducer1)),
                      ReducerFieldsShown(layout::kReducer1, kind, massMode))
                << "reducer 1 kind " << kind << ", mass mode " << massMode;
            // Reducer 2 is chosen behind a reducer 1 (choosing none for reducer 1 resets it).
            SizingCase second;
            second.red1Type = kReducerPulley;
            second.red2Type = kind;
            second.red2MassMode = massMode;
            // Reducer 1 is active here too, but the set passed in is built from reducer 2's
            // controls.
            EXPECT_EQ(FieldsUsed(second, Mechanism::RotaryTable, ReducerFields(layout::kReducer2)),
                      ReducerFieldsShown(layout::kReducer2, kind, massMode))
                << "reducer 2 kind " << kind << ", mass mode " << massMode;
        }
    }
}

}  // namespace
}  // namespace torvex
