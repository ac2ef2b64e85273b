#include "form/FormPictures.h"

namespace torvex {

QPixmap LoadWindowIcon() {
    return {};
}

QPixmap LoadPicture(int, QSize) {
    return {};
}

QImage LoadLogoImage() {
    return {};
}

QImage KeyOutLogo(QImage logo, QRgb face) {
    if (logo.isNull())
        return logo;
    logo = logo.convertToFormat(QImage::Format_RGB32);
    const QRgb key = logo.pixel(0, 0);
    for (int x = 0; x < logo.width(); ++x)
        for (int y = 0; y < logo.height(); ++y)
            if (logo.pixel(x, y) == key)
                logo.setPixel(x, y, face);
    return logo;
}

}  // namespace torvex
