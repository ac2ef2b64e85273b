/*
 * Builds an image of a window by grabbing the widget and painting a frame and a caption bar with
 * icon, title and button glyphs around it. Positions are in logical pixels, and the image's device
 * pixel ratio turns them into real ones. Colours come from the palette's active group, so the
 * window looks focused even when it is not.
 */
#include "print/WindowPicture.h"

#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace torvex {

namespace {

constexpr int kCaptionIconSize = 16;
constexpr int kCaptionMargin = 6;
constexpr int kCaptionButtonCount = 3;

// Minimize, maximize and close boxes at the right end of the caption bar.
void DrawCaptionButtons(QPainter& painter, const QRect& caption, const QColor& ink) {
    // A caption 26 pixels high gives boxes of 26 - 2 * 6 = 14 pixels, and the inset of 3 on each
    // side below leaves glyphs of 8.
    const int side = caption.height() - 2 * kCaptionMargin;
    painter.setPen(QPen(ink, 1.5));
    for (int i = 0; i < kCaptionButtonCount; ++i) {
        // Boxes are placed from the right, so index 0 is the outermost. With a side of 14 their
        // left edges lie 20, 40 and 60 pixels left of caption.right().
        const QRect box(caption.right() - (i + 1) * (side + kCaptionMargin),
                        caption.top() + kCaptionMargin, side, side);
        const QRect glyph = box.adjusted(3, 3, -3, -3);
        switch (i) {
            case 0:  // close
                painter.drawLine(glyph.topLeft(), glyph.bottomRight());
                painter.drawLine(glyph.topRight(), glyph.bottomLeft());
                break;
            case 1:  // maximize
                painter.drawRect(glyph);
                break;
            default:  // minimize
                painter.drawLine(glyph.bottomLeft(), glyph.bottomRight());
                break;
        }
    }
}

void DrawCaption(QPainter& painter, const QRect& caption, const QWidget& window) {
    const QPalette& palette = window.palette();
    painter.fillRect(caption, palette.color(QPalette::Active, QPalette::Highlight));
    const QColor ink = palette.color(QPalette::Active, QPalette::HighlightedText);

    int textLeft = caption.left() + kCaptionMargin;
    const QIcon icon = window.windowIcon();
    if (!icon.isNull()) {
        // QRect::center() rounds down for an even height, hence the + 1. A caption covering y 2 to
        // 27 has its centre at 14, so the icon covers 7 to 22 with 5 rows free above and below.
        const QRect iconRect(textLeft, caption.center().y() - kCaptionIconSize / 2 + 1,
                             kCaptionIconSize, kCaptionIconSize);
        icon.paint(&painter, iconRect);
        textLeft = iconRect.right() + kCaptionMargin;
    }
    // drawText clips to this rectangle, so a title wider than half the caption is cut off.
    const QRect textRect(textLeft, caption.top(), caption.width() / 2, caption.height());
    painter.setPen(ink);
    QFont font = window.font();
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
    DrawCaptionButtons(painter, caption, ink);
}

}  // namespace

QImage CaptureWindowPicture(QWidget& window) {
    const QPixmap client = window.grab();
    const qreal ratio = client.devicePixelRatio();
    const QSize clientSize = window.size();
    const QSize outer(clientSize.width() + 2 * kFrameWidth,
                      clientSize.height() + kCaptionHeight + 2 * kFrameWidth);

    // The image is allocated in real pixels: an 800 x 600 window has an outer size of 804 x 630,
    // which at a ratio of 1.5 makes 1206 x 945.
    QImage picture(outer * ratio, QImage::Format_RGB32);
    // Set before the painter starts, so that it works in logical pixels; otherwise the drawing
    // would fill only part of a high-density image.
    picture.setDevicePixelRatio(ratio);
    picture.fill(window.palette().color(QPalette::Active, QPalette::Window));

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Fills the whole area; the caption and the client picture then cover all but the border,
    // which keeps this colour as the frame.
    painter.fillRect(QRect(QPoint(0, 0), outer),
                     window.palette().color(QPalette::Active, QPalette::Highlight));
    DrawCaption(painter, QRect(kFrameWidth, kFrameWidth, clientSize.width(), kCaptionHeight),
                window);
    painter.drawPixmap(QPoint(kFrameWidth, kFrameWidth + kCaptionHeight), client);
    // Ended explicitly because the painter's destructor would run only after the return value is
    // formed, while the image was still being painted on.
    painter.end();
    return picture;
}

}  // namespace torvex
