#include "dialog/GraphFrame.h"

#include <QPainter>

namespace torvex {

GraphFrame::GraphFrame(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
}

void GraphFrame::SetImage(const QImage& image) {
    m_image = image;
    update();
}

void GraphFrame::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), m_image);
}

}  // namespace torvex
