#include "form/FieldMark.h"

#include <QPainter>
#include <QPen>
#include <QRegion>

namespace torvex {

namespace {

constexpr int kFrameGap = 2;    // between the field's edge and the frame
constexpr int kFrameWidth = 2;  // of the dashed line
constexpr int kBadgeSize = 12;  // the badge's diameter
constexpr int kOutside = kFrameGap + kFrameWidth / 2;
const QColor kMarkColour(0xC0, 0x00, 0x00);

}  // namespace

FieldMark::FieldMark(QWidget* field) : QWidget(field->parentWidget()), m_field(field) {
    setObjectName(field->objectName() + QStringLiteral("_MARK"));
    hide();
}

void FieldMark::Show(const QString& reason) {
    setToolTip(reason);
    if (reason.isEmpty() || m_field->isHidden()) {
        hide();
        return;
    }
    const QRect frame = m_field->geometry().adjusted(-kOutside, -kOutside, kOutside, kOutside);
    // The badge's centre sits on the frame's top-right corner.
    QRect badge(0, 0, kBadgeSize, kBadgeSize);
    badge.moveCenter(frame.topRight());
    const int pen = kFrameWidth;
    const QRect bounds = frame.adjusted(-pen, -pen, pen, pen).united(badge);
    setGeometry(bounds);
    m_frame = frame.translated(-bounds.topLeft());
    m_badge = badge.translated(-bounds.topLeft());
    // Only the frame's band and the badge belong to the mark; the field within stays reachable.
    const QRegion band = QRegion(m_frame.adjusted(-pen, -pen, pen, pen))
                             .subtracted(QRegion(m_frame.adjusted(pen, pen, -pen, -pen)));
    setMask(band.united(QRegion(m_badge, QRegion::Ellipse)));
    raise();
    show();
    update();
}

void FieldMark::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    emit Clicked();
}

void FieldMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kMarkColour, kFrameWidth, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(m_frame);

    painter.setPen(Qt::NoPen);
    painter.setBrush(kMarkColour);
    painter.drawEllipse(m_badge);
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(kBadgeSize - 2);
    painter.setFont(bold);
    painter.setPen(Qt::white);
    painter.drawText(m_badge, Qt::AlignCenter, QStringLiteral("!"));
}

}  // namespace torvex
