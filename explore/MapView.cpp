/*
 * Draws a verdict map and turns mouse and keyboard input into cells of it. Painting, hit testing
 * and tooltips all pass the same rectangle, font and picture to the map's geometry functions, so a
 * click lands on the cell that is drawn there. The mouse and the arrow keys share m_cursor, and
 * both report through CellClicked. While the picture is stale, CellAt finds nothing and the keys
 * are passed on, so no cell is reported until SetStale(false).
 */
#include "explore/MapView.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <array>

namespace torvex {
namespace {

constexpr int kMinimumWidth = 480;
constexpr int kMinimumHeight = 360;
constexpr double kCursorSize = 11;  // px: the cursor's frame, however small the cells
constexpr int kShiftStep = 10;      // cells a Shift+arrow moves
// Laid over a stale picture: it stays readable but plainly not current.
const QColor kStaleWash(236, 236, 236, 190);

// The cell an arrow key moves the cursor by; the first row lies at the bottom.
struct ArrowStep {
    int key;
    int columns;
    int rows;
};
constexpr std::array<ArrowStep, 4> kArrowSteps{{
    {Qt::Key_Left, -1, 0},
    {Qt::Key_Right, 1, 0},
    {Qt::Key_Up, 0, 1},
    {Qt::Key_Down, 0, -1},
}};

// `index` moved by `step` within [0, count).
std::size_t Moved(std::size_t index, int step, std::size_t count) {
    // Signed, because an unsigned index 0 moved by -1 would wrap to a huge number.
    const auto moved = static_cast<long long>(index) + step;
    // With 100 cells, 95 moved by 10 stops at 99, and 3 moved by -10 stops at 0. The count must be
    // at least 1, which Show ensures by setting a cursor only on a map with cells.
    return static_cast<std::size_t>(std::clamp(moved, 0LL, static_cast<long long>(count) - 1));
}

}  // namespace

MapView::MapView(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
}

void MapView::Show(const VerdictMapPicture* picture) {
    // The pointer is kept, not the picture: it must stay valid until the next Show. The stale flag
    // is left as it is.
    m_picture = picture;
    m_cursor.reset();
    if (picture && picture->map.columns() > 0 && picture->map.rows() > 0) {
        // From the current case's cell, else the middle.
        const VerdictMap& map = picture->map;
        // Each axis falls back by itself: 41 columns without a current one start at column 20,
        // even if the row has its current cell.
        m_cursor =
            Cell{map.x.current.value_or(map.columns() / 2), map.y.current.value_or(map.rows() / 2)};
    }
    update();
}

void MapView::SetStale(bool stale) {
    if (stale != m_stale) {
        m_stale = stale;
        update();
    }
}

void MapView::SetCellTip(std::function<QString(std::size_t, std::size_t)> tip) {
    m_cellTip = std::move(tip);
}

QPoint MapView::CellCentre(std::size_t column, std::size_t row) const {
    if (!m_picture) {
        return {};
    }
    return MapCellRect(QRectF(rect()), font(), *m_picture, column, row).center().toPoint();
}

std::optional<MapView::Cell> MapView::CellAt(const QPointF& point) const {
    if (!m_picture || m_stale) {
        return std::nullopt;
    }
    return MapCellAt(QRectF(rect()), font(), *m_picture, point);
}

bool MapView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const std::optional<Cell> cell = CellAt(help->pos());
    // A text that is not empty implies a cell, and so a picture, which the code after the check
    // relies on.
    const QString tip = cell && m_cellTip ? m_cellTip(cell->first, cell->second) : QString();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // The tip follows the mouse to the next cell.
    const QRect area =
        MapCellRect(QRectF(rect()), font(), *m_picture, cell->first, cell->second).toAlignedRect();
    QToolTip::showText(help->globalPos(), tip, this, area);
    return true;
}

// Needs both a picture and a cursor; paintEvent checks them first.
void MapView::PaintCursor(QPainter& painter) const {
    const auto [column, row] = *m_cursor;
    QRectF frame = MapCellRect(QRectF(rect()), font(), *m_picture, column, row);
    const QPointF centre = frame.center();
    // A cell of 4 x 20 gets a frame of 11 x 20. setSize keeps the top left corner, so the frame is
    // centred again afterwards.
    frame.setSize(frame.size().expandedTo(QSizeF(kCursorSize, kCursorSize)));
    frame.moveCenter(centre);
    // Black and white, to be seen on any verdict's colour.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(frame);
    // The thin white line runs inside the wider black one, leaving black on both sides.
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
}

void MapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_picture) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    PaintVerdictMap(painter, QRectF(rect()), *m_picture, FormPalette());
    if (m_stale) {
        painter.fillRect(rect(), kStaleWash);
    } else if (m_cursor && hasFocus()) {
        PaintCursor(painter);
    }
}

void MapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (const auto cell = CellAt(event->position())) {
        // Set before the signal, so that a slot reading Cursor() gets the clicked cell.
        m_cursor = cell;
        update();
        emit CellClicked(cell->first, cell->second);
    }
}

void MapView::keyPressEvent(QKeyEvent* event) {
    if (!m_cursor || !m_picture || m_stale) {
        QWidget::keyPressEvent(event);
        return;
    }
    // References into m_cursor: the assignments below move the cursor itself.
    auto& [column, row] = *m_cursor;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit CellClicked(column, row);
        return;
    }
    const auto step = std::ranges::find(kArrowSteps, event->key(), &ArrowStep::key);
    if (step == kArrowSteps.end()) {
        // Keys without a step go to the base class, so the parent can still act on them.
        QWidget::keyPressEvent(event);
        return;
    }
    const int size = event->modifiers() & Qt::ShiftModifier ? kShiftStep : 1;
    column = Moved(column, step->columns * size, m_picture->map.columns());
    row = Moved(row, step->rows * size, m_picture->map.rows());
    update();
}

void MapView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The cursor is drawn only with the focus, so gaining or losing it needs a repaint.
    update();
}

void MapView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace torvex
