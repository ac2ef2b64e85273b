#pragma once

#include <QColor>

namespace torvex {

// The text colours of the form's judgement: failing, caution and passing.
inline const QColor kFailingColour(255, 0, 0);
inline const QColor kCautionColour(255, 127, 39);
inline const QColor kPassingColour(0, 0, 255);

}  // namespace torvex
