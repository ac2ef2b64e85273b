#include "dialog/LabelSpace.h"

#include <algorithm>

namespace torvex {
namespace {

using res::ControlKind;
using res::ControlTemplate;

// Height a control occupies on its line: a closed list is one edit high.
int LineHeight(const ControlTemplate& control) {
    const bool list =
        control.kind == ControlKind::ComboDropDown || control.kind == ControlKind::ComboDropList;
    return list ? std::min(control.h, 14) : control.h;
}

bool SharesLine(const ControlTemplate& a, const ControlTemplate& b) {
    return a.y < b.y + LineHeight(b) && b.y < a.y + LineHeight(a);
}

bool Encloses(const ControlTemplate& group, const ControlTemplate& control) {
    return group.x < control.x && control.x < group.x + group.w && group.y < control.y &&
           control.y < group.y + group.h;
}

// A control to the right of the label on its line. A picture's template box is not what it
// shows (it takes its picture's size), so it follows no label.
bool Follows(const ControlTemplate& control, const ControlTemplate& label) {
    return control.kind != ControlKind::Picture && control.x > label.x &&
           SharesLine(control, label);
}

constexpr int kGroupInset = 3;  // keeps a label off the group box's frame line
constexpr int kGap = 2;         // keeps a label's text off the control that follows it

}  // namespace

int LabelWidthUnits(const res::DialogTemplate& dialog, const res::ControlTemplate& label) {
    if (label.kind != ControlKind::Static || label.align != res::Align::Left)
        return label.w;
    int groupRight = dialog.width - kGroupInset;
    int nextControl = dialog.width + kGap;
    for (const ControlTemplate& other : dialog.controls) {
        if (&other == &label)
            continue;
        if (other.kind == ControlKind::GroupBox) {
            if (Encloses(other, label))
                groupRight = std::min(groupRight, other.x + other.w - kGroupInset);
        } else if (Follows(other, label)) {
            nextControl = std::min(nextControl, other.x);
        }
    }
    const int free = std::max(label.w, groupRight - label.x);
    return std::min(free, nextControl - kGap - label.x);
}

const res::ControlTemplate* EnclosingGroup(const res::DialogTemplate& dialog,
                                           const res::ControlTemplate& control) {
    const ControlTemplate* innermost = nullptr;
    for (const ControlTemplate& group : dialog.controls)
        if (group.kind == ControlKind::GroupBox && Encloses(group, control) &&
            (!innermost || group.w * group.h < innermost->w * innermost->h))
            innermost = &group;
    return innermost;
}

}  // namespace torvex
