/*
 * Runs a drawing callback against an in-memory PNG or SVG and returns the encoded bytes.
 */
#include "analysis/qt/PictureBytes.h"

#include <QBuffer>
#include <QSvgGenerator>

namespace torvex {

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return !image.isNull() && image.save(&buffer, "PNG") ? bytes : QByteArray();
}

QByteArray PictureBytes(PictureFormat format, QSize size, const QString& title,
                        const std::function<void(QPainter&, const QRectF&)>& paint) {
    const QRectF bounds(QPointF(0, 0), size);
    if (format == PictureFormat::Png) {
        // A new QImage has undefined pixels, so `paint` has to fill the whole of `bounds` itself.
        QImage image(size, QImage::Format_RGB32);
        if (image.isNull()) {
            return {};
        }
        {
            // The inner scope ends the painter before the image is encoded.
            QPainter painter(&image);
            paint(painter, bounds);
        }
        return PngBytes(image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(bounds);
    svg.setTitle(title);
    {
        // The generator completes the SVG when its painter ends, so the scope must close before
        // `bytes` is returned.
        QPainter painter(&svg);
        paint(painter, bounds);
    }
    return bytes;
}

}  // namespace torvex
