#pragma once

#include <QString>

class QWidget;

namespace torvex {

// The text a control shows: a field's text, a list's current text, a label's text, or the lines
// of a multi-line edit with "\r\n" line breaks. Empty for other controls.
QString ReadControlText(const QWidget* control);

// Shows `text` in a control without its notifications. A list selects the first item that begins
// with the text; without one, the text goes into its edit part and the list has no selection.
void WriteControlText(QWidget* control, const QString& text);

}  // namespace torvex
