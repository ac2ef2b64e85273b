/*
 * Prints a picture on a single page through Qt. Separate steps set up the printer, let the user
 * adjust it in the standard dialog and draw the picture, and they share only the QPrinter passed
 * in. A failed print job is reported as the name of its target.
 */
#include "print/SnapshotPrinting.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace torvex {

bool RunStandardPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    // The job has one page, so a selection, a page range or a current page would have nothing to
    // act on.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

void PreparePrinter(QPrinter& printer) {
    printer.setDocName(QString::fromUtf16(kPrintDocumentName));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setFullPage(false);
    // Zero margins are raised to the printer's own minimum, so the picture starts at the
    // corner of the printable area.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QString PrintTarget(const QPrinter& printer) {
    return printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
}

Expected<void, QString> PrintPicture(const QImage& picture, double screenDpiX, double screenDpiY,
                                     QPrinter& printer) {
    if (picture.isNull()) {
        return Unexpected(PrintTarget(printer));
    }
    // Has to come before begin(): once painting has started, a new orientation would apply only
    // from the next page.
    printer.setPageOrientation(QPageLayout::Landscape);
    // Zero at both ends is Qt's notation for the whole document and clears any range set earlier.
    printer.setFromTo(0, 0);

    QPainter painter;
    if (!painter.begin(&printer)) {
        return Unexpected(PrintTarget(printer));
    }
    const QSizeF pixels = picture.deviceIndependentSize();
    // Each axis is scaled by its own dpi pair. A picture 960 logical pixels wide from a 96 dpi
    // screen covers 960 * 600 / 96 = 6000 dots on a 600 dpi printer, which is 10 inches on both.
    const QRectF target(0, 0, pixels.width() * printer.logicalDpiX() / screenDpiX,
                        pixels.height() * printer.logicalDpiY() / screenDpiY);
    painter.drawImage(target, picture);
    // Some errors show only when the job is closed, so the result of end() counts too.
    if (!painter.end()) {
        return Unexpected(PrintTarget(printer));
    }
    return {};
}

}  // namespace torvex
