#pragma once

#include "res/Resources.h"

class QWidget;

namespace torvex {

// Whether a dialog has a default button: the one its template marks, or none at all (Enter then
// presses no button, whichever button has the focus).
enum class DefaultButton { FromTemplate, None };

// Creates the widget of template row `row` of `dialog` on `client`, placed, fitted and in the
// row's initial state.
QWidget* CreateTemplateControl(const res::DialogTemplate& dialog, const res::ControlTemplate& row,
                               QWidget* client, DefaultButton defaultButton);

}  // namespace torvex
