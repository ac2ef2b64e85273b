// File > Print: a picture of the whole window on one landscape page.
#include <QPrinter>

#include "form/FileMessages.h"
#include "form/TorvexDlg.h"
#include "print/SnapshotPrinting.h"
#include "print/WindowPicture.h"

namespace torvex {

void CTorvexDlg::OnFilePrint() {
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    if (!m_fileSteps.choosePrinter || !m_fileSteps.choosePrinter(printer, this)) {
        return;
    }
    // The picture is drawn straight from the widgets, so the closing print dialog can never be
    // on it and no pause for the screen to repaint is needed.
    m_hPrintDib = CaptureWindowPicture(*this);
    if (const auto printed = PrintPicture(m_hPrintDib, logicalDpiX(), logicalDpiY(), printer);
        !printed) {
        ShowFileError(PrintFailedMessage(printed.error(), m_resources));
    }
}

}  // namespace torvex
