#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

#include "analysis/PictureFormat.h"

// Pictures drawn into memory, to be written whole by the file writer (files::ReplaceFile): the
// one way the windows and torvex-calc turn a drawing into the bytes of a PNG or SVG file.
namespace torvex {

// `image` encoded as PNG; empty when it cannot be (an image too large to be made).
QByteArray PngBytes(const QImage& image);

// What `paint` draws into a picture of `size` pixels, encoded in `format`, with `title` as the
// SVG's title; empty when the picture cannot be made.
QByteArray PictureBytes(PictureFormat format, QSize size, const QString& title,
                        const std::function<void(QPainter&, const QRectF&)>& paint);

}  // namespace torvex
