#include "explore/MapView.h"

#include <QMouseEvent>
#include <QPainter>

#include "form/VerdictColours.h"

namespace torvex::explore {

MapView::MapView(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::CrossCursor);
    constexpr int kMinimumWidth = 480;
    constexpr int kMinimumHeight = 360;
    setMinimumSize(kMinimumWidth, kMinimumHeight);
}

void MapView::Show(const analysis::VerdictMapPicture* picture) {
    picture_ = picture;
    update();
}

QPoint MapView::CellCentre(std::size_t column, std::size_t row) const {
    if (!picture_) {
        return {};
    }
    const QRectF plot = analysis::MapLayoutOf(QRectF(rect()), font(), *picture_).plot;
    const double width = plot.width() / static_cast<double>(picture_->map.columns());
    const double height = plot.height() / static_cast<double>(picture_->map.rows());
    return QPointF(plot.left() + width * (static_cast<double>(column) + 0.5),
                   plot.bottom() - height * (static_cast<double>(row) + 0.5))
        .toPoint();
}

void MapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    analysis::PaintVerdictMap(painter, QRectF(rect()), *picture_, FormPalette());
}

void MapView::mousePressEvent(QMouseEvent* event) {
    if (!picture_ || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (const auto cell =
            analysis::MapCellAt(QRectF(rect()), font(), *picture_, event->position())) {
        emit CellClicked(cell->first, cell->second);
    }
}

analysis::MapPalette FormPalette() {
    return {kPassingColour, kCautionColour, kFailingColour};
}

}  // namespace torvex::explore
