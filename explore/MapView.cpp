#include "explore/MapView.h"

#include <QMouseEvent>
#include <QPainter>

namespace torvex {

MapView::MapView(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::CrossCursor);
    constexpr int kMinimumWidth = 480;
    constexpr int kMinimumHeight = 360;
    setMinimumSize(kMinimumWidth, kMinimumHeight);
}

void MapView::Show(const VerdictMapPicture* picture) {
    m_picture = picture;
    update();
}

QPoint MapView::CellCentre(std::size_t column, std::size_t row) const {
    if (!m_picture) {
        return {};
    }
    const QRectF plot = MapLayoutOf(QRectF(rect()), font(), *m_picture).plot;
    const double width = plot.width() / static_cast<double>(m_picture->map.columns());
    const double height = plot.height() / static_cast<double>(m_picture->map.rows());
    return QPointF(plot.left() + width * (static_cast<double>(column) + 0.5),
                   plot.bottom() - height * (static_cast<double>(row) + 0.5))
        .toPoint();
}

void MapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_picture) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    PaintVerdictMap(painter, QRectF(rect()), *m_picture, FormPalette());
}

void MapView::mousePressEvent(QMouseEvent* event) {
    if (!m_picture || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (const auto cell = MapCellAt(QRectF(rect()), font(), *m_picture, event->position())) {
        emit CellClicked(cell->first, cell->second);
    }
}

}  // namespace torvex
