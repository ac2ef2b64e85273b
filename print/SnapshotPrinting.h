#pragma once

#include <QImage>
#include <QString>
#include <functional>

#include "base/Expected.h"

class QPrinter;
class QWidget;

namespace torvex {

// The step that lets the user choose a printer and its settings; false when cancelled. Tests
// replace it with one that prints to a PDF file without showing a dialog.
using PrintDialogStep = std::function<bool(QPrinter& printer, QWidget* parent)>;

// The standard print dialog, modal over `parent`: the whole document, no selection or page range.
bool RunStandardPrintDialog(QPrinter& printer, QWidget* parent);

// Name of the print job.
inline constexpr char16_t kPrintDocumentName[] = u"Torvex";

// Settings of every print job: A4 (the locale would otherwise choose), landscape, the document
// name, and the picture placed at the top-left corner of the printable area.
void PreparePrinter(QPrinter& printer);

// What a print job goes to: the output file when there is one, else the printer's name.
QString PrintTarget(const QPrinter& printer);

// Draws `picture` once at the top-left corner of one landscape page, unscaled in physical size:
// one picture pixel covers printer-dpi / screen-dpi dots, so the window prints at the size its
// pixels have on a screen of `screenDpiX` x `screenDpiY`. What does not fit the page is cut off
// at the right and bottom. Landscape is forced whatever the dialog chose. When the printer (or
// the output file) refuses the job, or there is no picture (it could not be made), the
// PrintTarget that was not printed to.
Expected<void, QString> PrintPicture(const QImage& picture, double screenDpiX, double screenDpiY,
                                     QPrinter& printer);

}  // namespace torvex
