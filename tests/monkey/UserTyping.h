#pragma once

#include <QString>

class QWidget;

namespace torvex::monkey {

// Types `text` into `widget` as a user does: printable ASCII as key presses, any other
// character as an input method delivers it.
void TypeAsUser(QWidget& widget, const QString& text);

}  // namespace torvex::monkey
