#pragma once

#include <QHash>
#include <span>

#include "res/Resources.h"

class QAction;
class QMenuBar;

namespace torvex {

// Fills `bar` with the popups, items and separators of `menu` and returns each command's action.
// Entries deeper than a sub-menu's sub-menu, or without a popup to hang in, are left out.
QHash<int, QAction*> BuildTemplateMenu(QMenuBar& bar, std::span<const res::MenuEntry> menu);

}  // namespace torvex
