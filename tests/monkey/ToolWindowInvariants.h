#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "tests/monkey/FormInvariants.h"

namespace torvex {
class CTorvexDlg;
}

namespace torvex::monkey {

// What each shown Tools window of `dialog` shows at once, against the form as it is now:
// - the verdict map computes or shows the form's case over the inputs and ranges its controls
//   name, and nothing while the form cannot be calculated or a range cannot be drawn;
// - all motors holds the form's case sized with each motor, the form's motor the current row;
// - the speed-torque view's readouts are those of the form's move (none until it is complete);
// - both windows give the form's motor the same load factor;
// - after a Calculate whose inputs stayed as they were (`before`), the form's motor's row and
//   the speed-torque load factor are the ones the form shows.
// Returns the first rule broken, described, or nothing.
std::optional<QString> BrokenToolWindowRule(CTorvexDlg& dialog, const FormSnapshot& before);

// Once the shown verdict map has finished drawing: it is a map of the form's case as above,
// every cell holding the values of its axes; its current cell and every eighth cell of every
// eighth row, from a corner chosen with `pick`, have the verdict a Calculate of their case
// gives. `cellsChecked` counts them.
std::optional<QString> BrokenFinishedMap(CTorvexDlg& dialog, const std::function<int(int)>& pick,
                                         long& cellsChecked);

}  // namespace torvex::monkey
