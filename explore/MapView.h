#pragma once

#include <QString>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

#include "analysis/VerdictMapPicture.h"
#include "analysis/qt/VerdictMapPainter.h"

namespace torvex {

// Shows a verdict map picture. A click on a cell reports the cell; with the focus, the arrow keys
// move a cursor cell by cell (ten with Shift), from the current case's cell, and Enter or Return
// reports the cursor's cell as a click would. Over a cell the tooltip says what the window's
// tip function gives. A stale picture (one that is not of the ranges asked for) is shown greyed
// and reports no cells.
class MapView : public QWidget {
    Q_OBJECT
  public:
    using Cell = std::pair<std::size_t, std::size_t>;  // column, row

    explicit MapView(QWidget* parent);

    void Show(const VerdictMapPicture* picture);
    void SetStale(bool stale);
    bool IsStale() const { return m_stale; }
    // The tooltip of a cell; an empty text shows none.
    void SetCellTip(std::function<QString(std::size_t column, std::size_t row)> tip);
    // The view's centre of cell (column, row), for a click that picks it.
    QPoint CellCentre(std::size_t column, std::size_t row) const;
    // The keyboard's cell; nothing without a picture.
    std::optional<Cell> Cursor() const { return m_cursor; }

  signals:
    void CellClicked(std::size_t column, std::size_t row);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    std::optional<Cell> CellAt(const QPointF& point) const;
    void PaintCursor(QPainter& painter) const;

    const VerdictMapPicture* m_picture = nullptr;
    bool m_stale = false;
    std::optional<Cell> m_cursor;
    std::function<QString(std::size_t, std::size_t)> m_cellTip;
};

}  // namespace torvex
