#pragma once

#include <QIconEngine>

namespace torvex::res {

// An icon drawn from one of the program's pictures at the size it is asked for, when it is
// asked for: nothing is rasterised until a window system or painter needs a rendering. It
// offers the usual icon sizes; every mode and state shows the same drawing.
class PictureIconEngine : public QIconEngine {
  public:
    explicit PictureIconEngine(int pictureId);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

  private:
    int m_pictureId;
};

}  // namespace torvex::res
