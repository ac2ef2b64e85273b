// The input table against the dialog templates of both languages: every control that holds an
// input has its row, and the controls, captions and units the rows name stand there as said.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "engine/CaseInputs.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"
#include "tests/BuiltEnglish.h"

namespace torvex::res {
namespace {

// Gives the first control of that name, or null when the dialog has none; the pointer refers into
// the template itself.
const ControlTemplate* Find(const DialogTemplate& dialog, std::string_view name) {
    for (const ControlTemplate& control : dialog.controls) {
        if (control.name == name)
            return &control;
    }
    return nullptr;
}

bool IsEdit(ControlKind kind) {
    return kind == ControlKind::Edit;
}
// Both kinds of combo box count as lists, whether or not the user can type into them.
bool IsList(ControlKind kind) {
    return kind == ControlKind::ComboDropList || kind == ControlKind::ComboDropDown;
}

// A case in which `input` means what its column `column` says.
SizingCase CaseOfColumn(const CaseInput& input, std::size_t column,
                        std::optional<Mechanism>& mechanism) {
    // The case is returned and the mechanism goes out through the reference. It is cleared first,
    // so a value left from an earlier column cannot carry over.
    SizingCase form;
    mechanism = std::nullopt;
    switch (input.decidedBy) {
        case DecidedBy::Family:
            // One mechanism stands for each family: column 0 gives the horizontal belt, column 1
            // the horizontal ball screw and any later column the rotary table.
            mechanism = column == 0   ? Mechanism::BeltHorizontal
                        : column == 1 ? Mechanism::BallScrewHorizontal
                                      : Mechanism::RotaryTable;
            break;
        case DecidedBy::Reducer1Kind:
            // For the reducers the column number is itself the kind, so column 2 gives type 2.
            form.red1Type = static_cast<int>(column);
            break;
        case DecidedBy::Reducer2Kind:
            // The second reducer's kinds are tried with a first reducer of the gear kind, not with
            // the default first reducer.
            form.red1Type = kReducerGear;
            form.red2Type = static_cast<int>(column);
            break;
        case DecidedBy::Nothing:
            break;
    }
    return form;
}

struct Templates {
    const char* name;
    bool english;
};

void PrintTo(const Templates& templates, std::ostream* out) {
    *out << templates.name;
}

// Runs each test below once for each language, on the main dialog of that language's resource set.
class TemplateInputs : public testing::TestWithParam<Templates> {
  protected:
    const ResourceSet& Resources() const {
        return GetParam().english ? test::BuiltEnglish() : JapaneseResources();
    }
    const DialogTemplate& Dialog() const { return *Resources().mainDialog; }
};

TEST_P(TemplateInputs, EveryControlThatHoldsAnInputHasItsRow) {
    std::set<std::string_view> rows;
    for (const CaseInput& input : kCaseInputs)
        rows.insert(input.control);
    std::set<std::string_view> held;
    for (const ControlTemplate& control : Dialog().controls) {
        if (IsEdit(control.kind) || IsList(control.kind))
            held.insert(control.name);
    }
    // Comparing whole sets catches both directions: a control without a row, and a row whose
    // control is gone or is no longer an edit or a list.
    EXPECT_EQ(rows, held);
    for (const CaseInput& input : kCaseInputs) {
        const ControlTemplate* control = Find(Dialog(), input.control);
        ASSERT_NE(control, nullptr) << input.control;
        // An edit must come with a text member and no selection, a list with a selection and no
        // text member. As the sets above hold nothing but edits and lists, each row has exactly
        // one of the two.
        EXPECT_EQ(input.text != nullptr, IsEdit(control->kind)) << input.control;
        EXPECT_EQ(input.selection != nullptr, IsList(control->kind)) << input.control;
    }
}

TEST_P(TemplateInputs, NamesCaptionListsAndUnitControlsStandWhereTheRowsSay) {
    for (const CaseInput& input : kCaseInputs) {
        SCOPED_TRACE(std::string(input.control));
        const ControlTemplate* name = Find(Dialog(), input.name.control);
        ASSERT_NE(name, nullptr) << input.name.control;
        // A name taken from the first item of a list needs that item in the template, whereas one
        // taken from a label needs the label's own text.
        if (input.name.from == NameFrom::FirstItem) {
            EXPECT_FALSE(name->items.empty());
        }
        if (input.name.from == NameFrom::Label) {
            EXPECT_FALSE(name->text.empty());
        }
        // Caption list and unit control are optional; an empty name means that the input has none.
        if (!input.captionList.empty()) {
            const ControlTemplate* list = Find(Dialog(), input.captionList);
            ASSERT_NE(list, nullptr);
            EXPECT_TRUE(IsList(list->kind));
        }
        if (!input.unitControl.empty()) {
            EXPECT_NE(Find(Dialog(), input.unitControl), nullptr) << input.unitControl;
        }
    }
}

// The form writes the captions and units that follow the mechanism family into their labels;
// a unit that never changes is the template's own text.
TEST_P(TemplateInputs, UnitLabelsAreFixedTextsOrWrittenByTheForm) {
    for (const CaseInput& input : kCaseInputs) {
        SCOPED_TRACE(std::string(input.control));
        if (input.unitControl.empty())
            continue;
        const ControlTemplate* unit = Find(Dialog(), input.unitControl);
        ASSERT_NE(unit, nullptr);
        // A unit that is itself a list is chosen by the user, so there is no label text to
        // compare.
        if (IsList(unit->kind))
            continue;
        if (UnitFollowsChoice(input)) {
            // Only a unit decided by the mechanism family has to be a bound label; for an input
            // decided in another way this check passes whatever the template says.
            EXPECT_TRUE(unit->textBound || input.decidedBy != DecidedBy::Family);
            continue;
        }
        for (std::size_t column = 0; column < input.meanings.size(); ++column) {
            // A column without a key has no meaning for this input, so there is no unit to ask
            // for.
            if (input.meanings[column].key.empty())
                continue;
            std::optional<Mechanism> mechanism;
            const SizingCase form = CaseOfColumn(input, column, mechanism);
            // The field number comes from the row's address within the table, so the loop has to
            // run over references; a copy of the row would give a meaningless number.
            const auto field = static_cast<int>(&input - kCaseInputs.data());
            EXPECT_EQ(InputUnitText(form, mechanism, DisplayUnits{}, field), unit->text);
        }
    }
    // A second pass for the captions: where a family column brings its own caption, the label that
    // shows it must be bound, or the form could not change it.
    for (const CaseInput& input : kCaseInputs) {
        if (input.decidedBy != DecidedBy::Family || input.name.from != NameFrom::Label)
            continue;
        for (const InputMeaning& meaning : input.meanings) {
            if (!meaning.key.empty() && meaning.captions[0] != 0) {
                EXPECT_TRUE(Find(Dialog(), input.name.control)->textBound) << input.control;
            }
        }
    }
}

TEST_P(TemplateInputs, EveryCaptionIsAStringOfTheLanguage) {
    for (const CaseInput& input : kCaseInputs) {
        for (const InputMeaning& meaning : input.meanings) {
            for (const int caption : meaning.captions) {
                // Caption number 0 means no caption and is not looked up.
                if (caption != 0) {
                    EXPECT_FALSE(Resources().string(caption).empty())
                        << input.control << " caption " << caption;
                }
            }
        }
    }
}

// The names given here become part of the test names, in which GoogleTest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, TemplateInputs,
                         testing::Values(Templates{"Japanese", false}, Templates{"English", true}),
                         [](const testing::TestParamInfo<Templates>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace torvex::res
