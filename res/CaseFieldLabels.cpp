#include "res/CaseFieldLabels.h"

#include <algorithm>
#include <array>
#include <utility>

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

// In case-file order. Fields whose caption changes with a choice (reducer and mechanism masses)
// are named by the group that frames them.
constexpr std::array<FieldLabel, 50> kFieldLabels{{
    {PlainBefore, IDC_MOTOR_MODEL},
    {PlainBefore, IDC_RED1_TYPE},
    {Text, IDC_RED1_RATIO_LABEL},
    {Text, IDC_RED1_RATIO_LABEL},
    {PlainBefore, IDC_RED1_TYPE},
    {PlainBefore, IDC_RED1_TYPE},
    {PlainBefore, IDC_RED1_TYPE},
    {Text, IDC_RED1_PCD_LABEL},
    {Text, IDC_RED1_PCD_LABEL},
    {Text, IDC_RED1_BELT_WEIGHT_LABEL},
    {Text, IDC_RED1_EFFICIENCY_LABEL},
    {Text, IDC_RED2_GROUP},
    {Text, IDC_RED2_RATIO_LABEL},
    {Text, IDC_RED2_RATIO_LABEL},
    {Text, IDC_RED2_GROUP},
    {Text, IDC_RED2_GROUP},
    {Text, IDC_RED2_GROUP},
    {Text, IDC_RED2_PCD_LABEL},
    {Text, IDC_RED2_PCD_LABEL},
    {Text, IDC_RED2_BELT_WEIGHT_LABEL},
    {Text, IDC_RED2_EFFICIENCY_LABEL},
    {PlainBefore, IDC_MECHANISM},
    {Text, IDC_LOAD_WEIGHT_LABEL},
    {FirstItem, IDC_FRICTION_MODE},
    {FirstItem, IDC_FRICTION_MODE},
    {Text, IDC_MECH_FIELD3_LABEL},
    {PlainBefore, IDC_MECH_DETAIL},
    {PlainBefore, IDC_MECH_DETAIL},
    {Text, IDC_MECH_FIELD5_LABEL},
    {Text, IDC_MECH_FIELD6_LABEL},
    {Text, IDC_MECH_FIELD7_LABEL},
    {PlainBefore, IDC_COND_DETAIL},
    {Text, IDC_EXT_FORCE_LABEL},
    {Text, IDC_SPEED_LABEL},
    {Text, IDC_SPEED_LABEL},
    {FirstItem, IDC_ACCEL_MODE},
    {FirstItem, IDC_ACCEL_MODE},
    {FirstItem, IDC_ACCEL_MODE},
    {Text, IDC_DECEL_RATIO_LABEL},
    {Text, IDC_DISTANCE_LABEL},
    {Text, IDC_DISTANCE_LABEL},
    {Text, IDC_DIRECTION_LABEL},
    {PlainBefore, IDC_RESOLUTION},
    {PlainBefore, IDC_PPS_UNIT},
    {FirstItem, IDC_SPEED_GRAPH_UNIT},
    {FirstItem, IDC_TORQUE_GRAPH_UNIT},
    {Text, IDC_CALCULATE},  // the record of which inputs are ready for Calculate
    {String, IDS_UNIT_SPEED_CAPTION},
    {String, IDS_UNIT_TORQUE_CAPTION},
    {String, IDS_UNIT_ANGLE_CAPTION},
}};

bool IsPlainLabel(const ControlTemplate& control) {
    return control.id == IDC_STATIC && !control.text.empty() &&
           (control.kind == ControlKind::Static || control.kind == ControlKind::GroupBox);
}

std::string_view FromTemplate(const DialogTemplate& dialog, FieldLabel label) {
    const auto controls = dialog.controls;
    const auto control = std::find_if(controls.begin(), controls.end(),
                                      [&](const ControlTemplate& c) { return c.id == label.id; });
    if (control == controls.end()) {
        return {};
    }
    switch (label.from) {
        case Text:
            return control->text;
        case FirstItem:
            return control->items.empty() ? std::string_view{} : control->items.front();
        case PlainBefore: {
            const auto before =
                std::find_if(std::make_reverse_iterator(control), controls.rend(), IsPlainLabel);
            return before == controls.rend() ? std::string_view{} : before->text;
        }
        case String:
            break;
    }
    return {};
}

// The captions that follow a choice of the case: a string per row and column of `strings`, the
// row and column chosen as `choice` says (0: the field's fixed label).
enum class Choice { Family, FamilyAndFriction, FamilyAndMass, Reducer1Kind, Reducer2Kind };

struct ChoiceCaption {
    int field;
    Choice choice;
    std::array<std::array<int, 3>, 3> strings;
};

using enum Choice;

constexpr std::array<ChoiceCaption, 11> kChoiceCaptions{{
    {CaseFieldOf("IDC_RED1_IN"), Reducer1Kind, {{{0, IDS_REDUCTION_RATIO, IDS_PULLEY_DIAMETER}}}},
    {CaseFieldOf("IDC_RED1_OUT"), Reducer1Kind, {{{0, IDS_REDUCTION_RATIO, IDS_PULLEY_DIAMETER}}}},
    {CaseFieldOf("IDC_RED2_IN"), Reducer2Kind, {{{0, IDS_REDUCTION_RATIO, IDS_PULLEY_DIAMETER}}}},
    {CaseFieldOf("IDC_RED2_OUT"), Reducer2Kind, {{{0, IDS_REDUCTION_RATIO, IDS_PULLEY_DIAMETER}}}},
    // Rows: belt, ball screw, rotary table.
    {CaseFieldOf("IDC_LOAD_WEIGHT"),
     Family,
     {{{IDS_TABLE_WEIGHT}, {IDS_TABLE_WEIGHT}, {IDS_LOAD_WEIGHT}}}},
    {CaseFieldOf("IDC_FRICTION"),
     FamilyAndFriction,
     {{{IDS_FRICTION_FORCE, IDS_FRICTION_COEFFICIENT},
       {IDS_FRICTION_FORCE, IDS_FRICTION_COEFFICIENT},
       {IDS_FRICTION_TORQUE, IDS_FRICTION_TORQUE}}}},
    {CaseFieldOf("IDC_MECH_FIELD3"),
     Family,
     {{{IDS_BELT_WEIGHT}, {IDS_SCREW_PITCH}, {IDS_LOAD_INERTIA}}}},
    {CaseFieldOf("IDC_MECH_FIELD4"),
     FamilyAndMass,
     {{{IDS_PULLEY_INERTIA, IDS_PULLEY_WEIGHT, IDS_PULLEY_SPECIFIC_GRAVITY},
       {IDS_SCREW_INERTIA, IDS_SCREW_WEIGHT, IDS_SCREW_SPECIFIC_GRAVITY},
       {}}}},
    {CaseFieldOf("IDC_MECH_FIELD5"), Family, {{{IDS_PULLEY_DIAMETER}, {IDS_SCREW_DIAMETER}, {}}}},
    {CaseFieldOf("IDC_MECH_FIELD6"), Family, {{{IDS_PULLEY_LENGTH}, {IDS_SCREW_LENGTH}, {}}}},
    {CaseFieldOf("IDC_EXT_FORCE"), Family, {{{IDS_EXT_FORCE}, {IDS_EXT_FORCE}, {IDS_EXT_TORQUE}}}},
}};

// The row and column of `caption` that the case chooses; an index outside 0-2 chooses none.
std::pair<int, int> ChosenPlace(const ChoiceCaption& caption, const SizingCase& form,
                                std::optional<Mechanism> mechanism) {
    const int family = static_cast<int>(mechanism ? FamilyOf(*mechanism) : MechanismFamily::Belt);
    switch (caption.choice) {
        case Family:
            return {family, 0};
        case FamilyAndFriction:
            return {family, form.frictionMode};
        case FamilyAndMass:
            return {family, form.mechMassMode};
        case Reducer1Kind:
            return {0, form.red1Type};
        case Reducer2Kind:
            return {0, form.red2Type};
    }
    return {-1, -1};
}

bool InTable(int index) {
    return index >= 0 && index < 3;
}

}  // namespace

std::string_view CaseInputLabel(const ResourceSet& resources, const SizingCase& form,
                                std::optional<Mechanism> mechanism, int field) {
    if (field == CaseFieldOf("IDC_ACCEL")) {
        // An acceleration or an acceleration time, as the mode list names them.
        const auto mode =
            std::ranges::find(resources.mainDialog->controls, IDC_ACCEL_MODE, &ControlTemplate::id);
        const auto index = static_cast<std::size_t>(form.accelMode);
        if (mode != resources.mainDialog->controls.end() && form.accelMode >= 0 &&
            index < mode->items.size()) {
            return mode->items[index];
        }
    }
    const auto caption = std::ranges::find(kChoiceCaptions, field, &ChoiceCaption::field);
    if (caption != kChoiceCaptions.end()) {
        const auto [row, column] = ChosenPlace(*caption, form, mechanism);
        if (InTable(row) && InTable(column)) {
            const int id =
                caption->strings[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (id != 0) {
                return resources.string(id);
            }
        }
    }
    return CaseFieldLabel(resources, field);
}

std::string_view CaseFieldLabel(const ResourceSet& resources, int field) {
    if (field < 0 || static_cast<std::size_t>(field) >= kFieldLabels.size()) {
        return {};
    }
    const FieldLabel label = kFieldLabels[static_cast<std::size_t>(field)];
    return label.from == String ? resources.string(label.id)
                                : FromTemplate(*resources.mainDialog, label);
}

}  // namespace torvex::res
