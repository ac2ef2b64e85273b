/*
 * Compares the item counts that SelectionListSize reports with the lists in the Japanese main
 * dialog template, field by field, using a default case and no mechanism.
 */
#include "engine/CaseInputs.h"
#include "engine/SelectionLists.h"

#include <gtest/gtest.h>

#include <string>

#include "res/JapaneseTables.h"

namespace torvex {
namespace {

const res::ControlTemplate* TemplateOf(std::string_view control) {
    for (const res::ControlTemplate& row : res::kJapaneseMainDialog.controls) {
        if (row.name == control) {
            return &row;
        }
    }
    return nullptr;
}

// torvex-calc counts the items of the lists the dialog template fills; both must agree.
TEST(SelectionListSize, OfEveryTemplateListIsItsNumberOfItems) {
    for (std::size_t field = 0; field < kCaseInputs.size(); ++field) {
        const CaseInput& input = kCaseInputs[field];
        // Inputs without a selection are not lists and have no size to compare.
        if (input.selection == nullptr) {
            continue;
        }
        SCOPED_TRACE(std::string(input.control));
        const res::ControlTemplate* row = TemplateOf(input.control);
        ASSERT_NE(row, nullptr);
        // A list that is empty in the template gets no items from it, so the template cannot tell
        // its size.
        if (row->items.empty()) {
            continue;
        }
        EXPECT_EQ(SelectionListSize(static_cast<int>(field), SizingCase{}, std::nullopt),
                  static_cast<int>(row->items.size()));
    }
}

}  // namespace
}  // namespace torvex
