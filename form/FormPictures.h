#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

// The pictures the dialogs show, always taken from the program itself (never from the
// language library).
namespace torvex {

QPixmap LoadPicture(int id, QSize size);  // a picture rasterised at `size`; null when missing
QImage LoadLogoImage();                   // bitmap 144 at its own size; null when missing

// The logo with every pixel of the colour of its pixel (0, 0) replaced by `face`, so that its
// ground takes the colour of the dialog face.
QImage KeyOutLogo(QImage logo, QRgb face);

}  // namespace torvex
