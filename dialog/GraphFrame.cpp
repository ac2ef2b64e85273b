/*
 * Keeps a drawing and paints it again whenever Qt asks. The setters only store state and request a
 * repaint; paintEvent combines image and fading, so the stored pixels never change.
 */
#include "dialog/GraphFrame.h"

#include <QPainter>

namespace torvex {

namespace {

// How much of the drawing shows through on a faded frame.
constexpr double kFadedOpacity = 0.35;

}  // namespace

GraphFrame::GraphFrame(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
}

void GraphFrame::SetImage(const QImage& image) {
    m_image = image;
    update();
}

void GraphFrame::SetFaded(bool faded) {
    if (faded == m_faded)
        return;
    m_faded = faded;
    update();
}

void GraphFrame::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (m_image.isNull())
        return;
    QPainter painter(this);
    if (m_faded)
        painter.setOpacity(kFadedOpacity);
    // Drawn unscaled from the inner corner, which leaves the sunken edge painted by the base class
    // visible.
    painter.drawImage(contentsRect().topLeft(), m_image);
}

}  // namespace torvex
