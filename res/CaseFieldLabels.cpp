#include "res/CaseFieldLabels.h"

#include <algorithm>
#include <array>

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

}  // namespace

std::string_view CaseFieldLabel(const ResourceSet& resources, int field) {
    if (field < 0 || static_cast<std::size_t>(field) >= kFieldLabels.size()) {
        return {};
    }
    const FieldLabel label = kFieldLabels[static_cast<std::size_t>(field)];
    return label.from == String ? resources.string(label.id)
                                : FromTemplate(*resources.mainDialog, label);
}

}  // namespace torvex::res
