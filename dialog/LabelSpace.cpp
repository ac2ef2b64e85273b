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

constexpr int kGroupInset = 3;  // keeps a label off the group box's frame line
constexpr int kGap = 1;         // between a label and the control that follows it

}  // namespace

int LabelWidthUnits(const res::DialogTemplate& dialog, const res::ControlTemplate& label) {
    if (label.kind != ControlKind::Static || label.align != res::Align::Left)
        return label.w;
    int right = dialog.width - kGroupInset;
    for (const ControlTemplate& other : dialog.controls) {
        if (&other == &label)
            continue;
        if (other.kind == ControlKind::GroupBox) {
            if (Encloses(other, label))
                right = std::min(right, other.x + other.w - kGroupInset);
        } else if (other.x > label.x && SharesLine(other, label)) {
            right = std::min(right, other.x - kGap);
        }
    }
    return std::max(label.w, right - label.x);
}

}  // namespace torvex
