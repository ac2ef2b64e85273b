/*
 * Draws a warning mark as a sibling widget lying over an input field. Show sets the tooltip and
 * the field's text margin, then takes the field's geometry, computes frame and badge and cuts the
 * mask; paintEvent only draws the stored rectangles. The geometry is read at each Show, so after
 * the field moves or resizes another Show is needed for the mark to follow.
 */
#include "form/FieldMark.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace torvex {

namespace {

constexpr int kFrameWidth = 2;  // of the dashed line, on the field's edge
constexpr int kBadgeSize = 12;  // the badge's diameter
constexpr int kBadgeGap = 2;    // between the badge and the field's right end or a list's arrow
const QColor kMarkColour(0xC0, 0x00, 0x00);

}  // namespace

// Sharing the field's parent puts both in one coordinate system, so the field's geometry can be
// used as it is.
FieldMark::FieldMark(QWidget* field) : QWidget(field->parentWidget()), m_field(field) {
    setObjectName(field->objectName() + QStringLiteral("_MARK"));
    hide();
}

QRect FieldMark::BadgeInField() const {
    int right = m_field->width() - kFrameWidth - kBadgeGap;
    if (auto* list = qobject_cast<const QComboBox*>(m_field)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        right = list->style()
                    ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list)
                    .left() -
                kBadgeGap;
    }
    QRect badge(0, 0, kBadgeSize, kBadgeSize);
    // In a plain field 100 wide and 20 high, right is 96 and the badge centres on (90, 10).
    badge.moveCenter(QPoint(right - kBadgeSize / 2, m_field->height() / 2));
    return badge;
}

void FieldMark::MakeRoomForBadge(bool shown) {
    auto* edit = qobject_cast<QLineEdit*>(m_field);
    if (!edit)
        return;
    static constexpr char kNormalMargin[] = "unmarkedRightMargin";
    QMargins margins = edit->textMargins();
    // The margin from before the first marking is kept on the edit itself, so repeated calls do
    // not add up: a normal margin of 0 gives 14 when marked and 0 again afterwards.
    if (!edit->property(kNormalMargin).isValid())
        edit->setProperty(kNormalMargin, margins.right());
    const int normal = edit->property(kNormalMargin).toInt();
    margins.setRight(shown ? normal + kBadgeSize + kBadgeGap : normal);
    if (margins != edit->textMargins())
        edit->setTextMargins(margins);
}

void FieldMark::Show(const QString& reason) {
    setToolTip(reason);
    // isHidden() is false for a field whose dialog is merely not shown yet, so such a field can be
    // marked in advance.
    const bool shown = !reason.isEmpty() && !m_field->isHidden();
    MakeRoomForBadge(shown);
    if (!shown) {
        hide();
        return;
    }
    // The mark lies exactly over the field: nothing of it reaches beyond the field's edge.
    const QRect bounds = m_field->geometry();
    setGeometry(bounds);
    // The pen is centred on the rectangle's line; moving that line in by 1 keeps the 2-pixel
    // stroke inside the widget.
    m_frame = QRect(QPoint(0, 0), bounds.size())
                  .adjusted(kFrameWidth / 2, kFrameWidth / 2, -kFrameWidth / 2, -kFrameWidth / 2);
    m_badge = BadgeInField();
    // Only the frame's band and the badge belong to the mark; the field within stays reachable.
    const QRect outer(QPoint(0, 0), bounds.size());
    const QRegion band = QRegion(outer).subtracted(
        outer.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth));
    setMask(band.united(QRegion(m_badge.adjusted(-1, -1, 1, 1), QRegion::Ellipse)));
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
