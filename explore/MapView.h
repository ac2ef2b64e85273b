#pragma once

#include <QWidget>
#include <cstddef>

#include "analysis/VerdictMapPicture.h"
#include "analysis/qt/VerdictMapPainter.h"

namespace torvex {

// Shows a verdict map picture; a click on a cell reports the cell.
class MapView : public QWidget {
    Q_OBJECT
  public:
    explicit MapView(QWidget* parent);

    void Show(const VerdictMapPicture* picture);
    // The view's centre of cell (column, row), for a click that picks it.
    QPoint CellCentre(std::size_t column, std::size_t row) const;

  signals:
    void CellClicked(std::size_t column, std::size_t row);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    const VerdictMapPicture* m_picture = nullptr;
};

}  // namespace torvex
