/*
 * Loads the dialogs' pictures through the resource functions and recolours the logo's ground in
 * memory.
 */
#include "form/FormPictures.h"

#include <algorithm>

#include "res/Pictures.h"
#include "res/ResourceIds.h"

namespace torvex {

QPixmap LoadPicture(int id, QSize size) {
    return res::LoadPixmap(id, size);
}

QImage LoadLogoImage() {
    return res::LoadBitmap(res::IDB_LOGO);
}

QImage KeyOutLogo(QImage logo, QRgb face) {
    if (logo.isNull())
        return logo;
    // Gives 32 bits per pixel, which the walk over each scan line as QRgb values relies on.
    logo = logo.convertToFormat(QImage::Format_RGB32);
    const QRgb key = logo.pixel(0, 0);
    // qRgb sets alpha to 255 whatever alpha `face` carries.
    const QRgb opaqueFace = qRgb(qRed(face), qGreen(face), qBlue(face));
    for (int y = 0; y < logo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(logo.scanLine(y));
        std::replace(line, line + logo.width(), key, opaqueFace);
    }
    return logo;
}

}  // namespace torvex
