#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

// The pictures the dialog shows, always taken from the program itself (never from the
// language library).
namespace torvex {

QPixmap LoadWindowIcon();                 // icon 128
QPixmap LoadPicture(int id, QSize size);  // a bitmap scaled to `size`; null when missing
QImage LoadLogoImage();                   // bitmap 144 at its own size; null when missing

// The logo with every pixel of the colour of its pixel (0, 0) replaced by `face`.
QImage KeyOutLogo(QImage logo, QRgb face);

}  // namespace torvex
