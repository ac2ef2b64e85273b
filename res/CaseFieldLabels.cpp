/*
 * Finds the texts that name case-file fields, in the main dialog template or the string table, so
 * they follow the language of the resources. The lookups go from specific to general:
 * DistinctInputLabel extends the result of CaseInputLabel, which works out the meaning and list
 * item for CaseInputCaption, which in turn falls back on CaseFieldLabel. Field numbers run through
 * kCaseInputs first and continue into kValueFieldLabels. An unknown field or a missing control
 * ends in an empty text, not an error.
 */
#include "res/CaseFieldLabels.h"

#include <algorithm>
#include <array>

#include "engine/CaseInputs.h"
#include "res/ControlIds.h"
#include "res/ResourceIds.h"

namespace torvex::res {

namespace {

// Where a field's label is found: the text of a control, the plain label or group box that
// stands before a control in the template, the first item of a fixed list, or a string.
enum class LabelFrom { Text, PlainBefore, FirstItem, String };

struct FieldLabel {
    LabelFrom from;
    int id;  // a control, or a string for LabelFrom::String
};

using enum LabelFrom;

// The fields that follow the inputs in a case file.
constexpr std::array<FieldLabel, 4> kValueFieldLabels{{
    {Text, IDC_CALCULATE},  // the record of which inputs are ready for Calculate
    {String, IDS_UNIT_SPEED_CAPTION},
    {String, IDS_UNIT_TORQUE_CAPTION},
    {String, IDS_UNIT_ANGLE_CAPTION},
}};

// Plain labels share the identifier IDC_STATIC, so they can be told apart only by where they
// stand. Blank ones do not count, which lets a search pass over them to the nearest label with
// text.
bool IsPlainLabel(const ControlTemplate& control) {
    return control.id == IDC_STATIC && !control.text.empty() &&
           (control.kind == ControlKind::Static || control.kind == ControlKind::GroupBox);
}

// The first match wins. The pointer refers into dialog.controls, and FromTemplate depends on that
// to recover the control's position.
const ControlTemplate* FindControl(const DialogTemplate& dialog, auto matches) {
    const auto control = std::ranges::find_if(dialog.controls, matches);
    return control == dialog.controls.end() ? nullptr : &*control;
}

// `control` must be null or point into the controls of this same `dialog`. A missing control, an
// empty list and the lack of a preceding label all give an empty text, so callers need no checks
// of their own.
std::string_view FromTemplate(const DialogTemplate& dialog, LabelFrom from,
                              const ControlTemplate* control) {
    if (!control) {
        return {};
    }
    switch (from) {
        case Text:
            return control->text;
        case FirstItem:
            return control->items.empty() ? std::string_view{} : control->items.front();
        case PlainBefore: {
            // The pointer difference is the control's index. For index 5 the reverse iterator
            // starts at element 4 and runs down to 0, so the control itself is never taken for its
            // own label. The order of the rows in the template therefore decides which label is
            // found.
            const auto place = dialog.controls.begin() + (control - dialog.controls.data());
            const auto before = std::find_if(std::make_reverse_iterator(place),
                                             dialog.controls.rend(), IsPlainLabel);
            return before == dialog.controls.rend() ? std::string_view{} : before->text;
        }
        // A string belongs to no control; CaseFieldLabel reads it from the string table itself.
        case String:
            break;
    }
    return {};
}

// Inputs are named only from the template, so no NameFrom value leads to String.
constexpr LabelFrom LabelFromName(NameFrom from) {
    switch (from) {
        case NameFrom::Label:
            return Text;
        case NameFrom::PlainBefore:
            return PlainBefore;
        case NameFrom::FirstItem:
            return FirstItem;
    }
    return Text;
}

// The item `index` of the template's list `control`, if it has one.
std::optional<std::string_view> ListItem(const DialogTemplate& dialog, std::string_view control,
                                         int index) {
    const ControlTemplate* list =
        FindControl(dialog, [&](const ControlTemplate& c) { return c.name == control; });
    // An index outside the list gives nullopt and not an empty text, so that a caller can tell a
    // missing item from a blank one and use its own fallback.
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->items.size()) {
        return std::nullopt;
    }
    return list->items[static_cast<std::size_t>(index)];
}

// Where an input of a reducer stands: the reducer's choice of kind (whose label names the
// reducer), the head of its shaft's column, and the mass mode list that names a mass.
struct ReducerPlace {
    std::string_view field;
    std::string_view reducer;
    std::string_view shaftHead;  // "" for an input of the whole reducer
    std::string_view massModes;  // "" for an input named by its own caption
};

// Both reducers have the same eight inputs. The six that belong to a shaft name its column head,
// and of these only the two masses name a mode list. An input without a row here gets no reducer
// name in DistinctInputLabel.
constexpr std::array<ReducerPlace, 16> kReducerPlaces{{
    {"IDC_RED1_IN", "IDC_RED1_TYPE", "IDC_RED1_IN_HEAD", ""},
    {"IDC_RED1_OUT", "IDC_RED1_TYPE", "IDC_RED1_OUT_HEAD", ""},
    {"IDC_RED1_IN_MASS", "IDC_RED1_TYPE", "IDC_RED1_IN_HEAD", "IDC_RED1_MASS_MODE"},
    {"IDC_RED1_OUT_MASS", "IDC_RED1_TYPE", "IDC_RED1_OUT_HEAD", "IDC_RED1_MASS_MODE"},
    {"IDC_RED1_IN_PCD", "IDC_RED1_TYPE", "IDC_RED1_IN_HEAD", ""},
    {"IDC_RED1_OUT_PCD", "IDC_RED1_TYPE", "IDC_RED1_OUT_HEAD", ""},
    {"IDC_RED1_BELT_WEIGHT", "IDC_RED1_TYPE", "", ""},
    {"IDC_RED1_EFFICIENCY", "IDC_RED1_TYPE", "", ""},
    {"IDC_RED2_IN", "IDC_RED2_TYPE", "IDC_RED2_IN_HEAD", ""},
    {"IDC_RED2_OUT", "IDC_RED2_TYPE", "IDC_RED2_OUT_HEAD", ""},
    {"IDC_RED2_IN_MASS", "IDC_RED2_TYPE", "IDC_RED2_IN_HEAD", "IDC_RED2_MASS_MODE"},
    {"IDC_RED2_OUT_MASS", "IDC_RED2_TYPE", "IDC_RED2_OUT_HEAD", "IDC_RED2_MASS_MODE"},
    {"IDC_RED2_IN_PCD", "IDC_RED2_TYPE", "IDC_RED2_IN_HEAD", ""},
    {"IDC_RED2_OUT_PCD", "IDC_RED2_TYPE", "IDC_RED2_OUT_HEAD", ""},
    {"IDC_RED2_BELT_WEIGHT", "IDC_RED2_TYPE", "", ""},
    {"IDC_RED2_EFFICIENCY", "IDC_RED2_TYPE", "", ""},
}};

// An unknown name gives kCaseInputs.size(), which is no input's index and which CaseFieldLabel
// would take for the first value field. The reducer and mass mode names in kReducerPlaces must
// therefore all be controls of kCaseInputs.
int FieldNamed(std::string_view control) {
    return static_cast<int>(std::ranges::find(kCaseInputs, control, &CaseInput::control) -
                            kCaseInputs.begin());
}

std::string_view ControlText(const DialogTemplate& dialog, std::string_view control) {
    return FromTemplate(dialog, Text, FindControl(dialog, [&](const ControlTemplate& c) {
                            return c.name == control;
                        }));
}

}  // namespace

std::string_view CaseInputLabel(const ResourceSet& resources, const SizingCase& form,
                                std::optional<Mechanism> mechanism, int field) {
    // The fields after the inputs have no meanings to choose between, and numbers out of range get
    // their empty text from CaseFieldLabel.
    if (field < 0 || static_cast<std::size_t>(field) >= kCaseInputs.size()) {
        return CaseFieldLabel(resources, field);
    }
    const CaseInput& input = kCaseInputs[static_cast<std::size_t>(field)];
    // The caption list's chosen item picks the caption; without a list, the first is the one.
    int item = 0;
    if (!input.captionList.empty()) {
        // The result is used without a check, so a captionList must name a control of kCaseInputs
        // that has a selection.
        const auto list = std::ranges::find(kCaseInputs, input.captionList, &CaseInput::control);
        item = form.*list->selection;
    }
    return CaseInputCaption(resources, field, MeaningColumn(input, form, mechanism), item);
}

// Tries three sources in turn: the string the meaning gives for the item, the text of that item in
// the caption list, and the field's general label. An unknown field or column goes straight to the
// last.
std::string_view CaseInputCaption(const ResourceSet& resources, int field, std::size_t column,
                                  int item) {
    if (field < 0 || static_cast<std::size_t>(field) >= kCaseInputs.size() ||
        column >= kCaseInputs[static_cast<std::size_t>(field)].meanings.size()) {
        return CaseFieldLabel(resources, field);
    }
    const CaseInput& input = kCaseInputs[static_cast<std::size_t>(field)];
    const std::array<int, 3>& captions = input.meanings[column].captions;
    // A caption of 0 means that the meaning has no string for this item. There is room for items 0
    // to 2, so item 3 also moves on to the text of the list itself.
    if (item >= 0 && static_cast<std::size_t>(item) < captions.size() &&
        captions[static_cast<std::size_t>(item)] != 0) {
        return resources.string(captions[static_cast<std::size_t>(item)]);
    }
    if (!input.captionList.empty()) {
        if (const auto listed = ListItem(*resources.mainDialog, input.captionList, item)) {
            return *listed;
        }
    }
    return CaseFieldLabel(resources, field);
}

std::string_view CaseFieldLabel(const ResourceSet& resources, int field) {
    if (field < 0 ||
        static_cast<std::size_t>(field) >= kCaseInputs.size() + kValueFieldLabels.size()) {
        return {};
    }
    const DialogTemplate& dialog = *resources.mainDialog;
    if (static_cast<std::size_t>(field) < kCaseInputs.size()) {
        const InputName& name = kCaseInputs[static_cast<std::size_t>(field)].name;
        return FromTemplate(
            dialog, LabelFromName(name.from),
            FindControl(dialog, [&](const ControlTemplate& c) { return c.name == name.control; }));
    }
    // The first field after the inputs gives index 0, whose label is the text of IDC_CALCULATE;
    // the next three take theirs from the string table.
    const FieldLabel label =
        kValueFieldLabels[static_cast<std::size_t>(field) - kCaseInputs.size()];
    return label.from == String ? resources.string(label.id)
                                : FromTemplate(dialog, label.from,
                                               FindControl(dialog, [&](const ControlTemplate& c) {
                                                   return c.id == label.id;
                                               }));
}

// Puts together the reducer's label, a name and the shaft head in parentheses. IDC_RED1_IN_MASS
// gets the label of IDC_RED1_TYPE, the chosen item of IDC_RED1_MASS_MODE and the text of
// IDC_RED1_IN_HEAD, while IDC_RED1_EFFICIENCY ends after its caption.
std::string DistinctInputLabel(const ResourceSet& resources, const SizingCase& form,
                               std::optional<Mechanism> mechanism, int field) {
    const std::string_view caption = CaseInputLabel(resources, form, mechanism, field);
    if (field < 0 || static_cast<std::size_t>(field) >= kCaseInputs.size()) {
        return std::string(caption);
    }
    const std::string_view control = kCaseInputs[static_cast<std::size_t>(field)].control;
    const auto place = std::ranges::find(kReducerPlaces, control, &ReducerPlace::field);
    if (place == kReducerPlaces.end()) {
        return std::string(caption);
    }
    const DialogTemplate& dialog = *resources.mainDialog;
    std::string label(CaseFieldLabel(resources, FieldNamed(place->reducer)));
    std::string_view name = caption;
    if (!place->massModes.empty()) {
        const int mode =
            form.*kCaseInputs[static_cast<std::size_t>(FieldNamed(place->massModes))].selection;
        // A selection outside the mode list leaves the mass under its ordinary caption.
        name = ListItem(dialog, place->massModes, mode).value_or(caption);
    }
    label.append(" ").append(name);
    if (!place->shaftHead.empty()) {
        label.append(" (").append(ControlText(dialog, place->shaftHead)).append(")");
    }
    return label;
}

}  // namespace torvex::res
