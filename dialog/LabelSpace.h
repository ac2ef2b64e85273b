#pragma once

#include "res/Resources.h"

namespace torvex {

// The width in dialog units that a left-aligned label may take: its template width, widened to
// the inner edge of its group box, and in any case ending a small gap before the next control on
// its line, so that its text never runs into that control. Labels are transparent, so the extra
// room only keeps longer texts from being clipped.
int LabelWidthUnits(const res::DialogTemplate& dialog, const res::ControlTemplate& label);

// The innermost group box of `dialog` that holds `control`; nullptr when none does.
const res::ControlTemplate* EnclosingGroup(const res::DialogTemplate& dialog,
                                           const res::ControlTemplate& control);

}  // namespace torvex
