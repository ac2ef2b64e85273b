#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace torvex {

// Narrows the font of a label or read-only field just enough that `text` fits its width (down to
// a readable limit), and restores the normal width when it fits. The dialog's texts are set for
// a narrower system font than the one used here; condensing keeps them whole instead of cut off.
// A label's text too long even for the narrowest font becomes its tooltip, so it can be read.
void FitTextWidth(QWidget* control, const QString& text);

// Replaces the items of a list with `items`, fitted the same way: the closed list is condensed so
// that its longest item shows whole; the opened list keeps the normal width of its items and is
// made wide enough for the longest. An item that the closed list cannot show whole even condensed
// is shown whole as its tooltip. The current item is whatever adding the items made it.
void FillFittedList(QComboBox* list, const QStringList& items);

}  // namespace torvex
