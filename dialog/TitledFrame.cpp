#include "dialog/TitledFrame.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QRegion>

namespace torvex {
namespace {

constexpr int kTitleIndent = 6;   // from the frame's left edge to the title's gap
constexpr int kTitlePadding = 2;  // blank line on each side of the title

}  // namespace

TitledFrame::TitledFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

QRect TitledFrame::FrameLines() const {
    const int top = title().isEmpty() ? 0 : fontMetrics().height() / 2;
    return rect().adjusted(0, top, 0, 0);
}

QRect TitledFrame::TitleArea() const {
    if (title().isEmpty())
        return QRect();
    const QSize text(fontMetrics().horizontalAdvance(title()), fontMetrics().height());
    return QRect(QPoint(kTitleIndent, 0), text + QSize(2 * kTitlePadding, 0));
}

void TitledFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect titleArea = TitleArea();
    painter.save();
    painter.setClipRegion(QRegion(rect()).subtracted(titleArea));
    // An etched line: a dark line with a light one inside it, one pixel apart.
    qDrawShadeRect(&painter, FrameLines(), palette(), true, 1, 0);
    painter.restore();
    if (titleArea.isEmpty())
        return;
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(titleArea.adjusted(kTitlePadding, 0, -kTitlePadding, 0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

}  // namespace torvex
