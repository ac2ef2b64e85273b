#include "form/FormPictures.h"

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
    logo = logo.convertToFormat(QImage::Format_RGB32);
    const QRgb key = logo.pixel(0, 0);
    for (int x = 0; x < logo.width(); ++x)
        for (int y = 0; y < logo.height(); ++y)
            if (logo.pixel(x, y) == key)
                logo.setPixel(x, y, face);
    return logo;
}

}  // namespace torvex
