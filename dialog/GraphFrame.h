#pragma once

#include <QFrame>
#include <QImage>

namespace torvex {

// The grey sunken frame of a graph. The simulation draws into an image of the frame's client
// size; the frame shows that image on every repaint, so covering the window keeps the drawing.
class GraphFrame : public QFrame {
    Q_OBJECT

  public:
    explicit GraphFrame(QWidget* parent = nullptr);

    QSize ClientSize() const { return contentsRect().size(); }
    const QImage& Image() const { return m_image; }
    void SetImage(const QImage& image);
    // A faded frame shows its image greyed (results no longer current); the image is unchanged.
    bool IsFaded() const { return m_faded; }
    void SetFaded(bool faded);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage m_image;
    bool m_faded = false;
};

}  // namespace torvex
