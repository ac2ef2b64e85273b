#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPolygon>

#include "simulation/Canvas.h"

namespace torvex {

// The canvas of the window and of picture export: paints into an image of the graph's client
// size. Lines are aliased and leave out their end point, text uses the label font.
class ImageCanvas : public Canvas {
  public:
    // Paints into `image` until the canvas is destroyed.
    explicit ImageCanvas(QImage& image);
    ~ImageCanvas() override;
    ImageCanvas(const ImageCanvas&) = delete;
    ImageCanvas& operator=(const ImageCanvas&) = delete;

    void Frame(int width, int height) override;
    void Erase(int left, int top, int right, int bottom) override;
    void SelectPen(PenKind pen) override;
    void MoveTo(Point to) override;
    void LineTo(Point to) override;
    void Label(Point at, TextAnchor anchor, std::string_view text) override;
    int LabelWidth(std::string_view text) const override;

  private:
    void FlushPolyline();

    QPainter painter_;
    QFontMetricsF labelMetrics_;  // of the label font on the image
    PenKind pen_ = PenKind::Axis;
    QPoint position_;
    QPolygon polyline_;  // wide-pen lines not painted yet
};

// A white image of a graph's client size, ready for an ImageCanvas.
QImage MakeGraphImage(int width, int height);

// The label font: a proportional Japanese gothic face with a 10-pixel cell.
QFont GraphLabelFont();

}  // namespace torvex
