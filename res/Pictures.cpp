/*
 * Looks up a picture number in a fixed table and rasterises its SVG at the requested size. Find is
 * the common way into the table and registers the compiled-in resources on its first call, before
 * Render opens a path. LoadBitmap settles the size, then answers from a mutex-guarded cache or
 * calls Render and stores the result. LoadPixmap converts that image, while LoadIcon hands out an
 * engine that comes back to these loaders when a size is needed.
 */
#include "res/Pictures.h"

#include <QCache>
#include <QColor>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QSvgRenderer>
#include <algorithm>
#include <array>

#include "res/PictureIconEngine.h"
#include "res/ResourceIds.h"

// Resources compiled into a static library must be registered by name once.
static void RegisterPictureResources() {
    // The macro declares a function of the global namespace, so it has to be used outside any
    // namespace; the wrapper must stay above torvex::res.
    Q_INIT_RESOURCE(pictures);
}

namespace torvex::res {
namespace {

struct PictureSource {
    int id;
    const char16_t* path;
    QSize size;   // the picture's own size
    QRgb ground;  // colour of the ground; 0 (transparent) for icons
    bool icon;
};

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kLogoGround = 0xfff0f0f0;  // keyed out by the dialog at start

const std::array kPictures = {
    PictureSource{IDR_MAINFRAME, u":/torvex/pictures/motors_icon.svg", {256, 256}, 0, true},
    PictureSource{
        IDB_BELT_HORIZONTAL, u":/torvex/pictures/belt_horizontal.svg", {458, 340}, kWhite, false},
    PictureSource{
        IDB_BELT_VERTICAL, u":/torvex/pictures/belt_vertical.svg", {458, 340}, kWhite, false},
    PictureSource{IDB_BALL_SCREW_HORIZONTAL,
                  u":/torvex/pictures/ball_screw_horizontal.svg",
                  {458, 340},
                  kWhite,
                  false},
    PictureSource{IDB_BALL_SCREW_VERTICAL,
                  u":/torvex/pictures/ball_screw_vertical.svg",
                  {458, 340},
                  kWhite,
                  false},
    PictureSource{
        IDB_ROTARY_TABLE, u":/torvex/pictures/rotary_table.svg", {432, 403}, kWhite, false},
    PictureSource{IDB_LOGO, u":/torvex/pictures/logo.svg", {235, 28}, kLogoGround, false},
};

constexpr int kCachedRenderings = 32;  // every picture at its usual sizes, with room to spare

const PictureSource* Find(int id) {
    // A function-local static is initialised once even when several threads arrive together; the
    // comma expression runs the registration and yields true.
    static const bool registered = (RegisterPictureResources(), true);
    (void)registered;
    const auto it = std::find_if(kPictures.begin(), kPictures.end(),
                                 [id](const PictureSource& p) { return p.id == id; });
    return it == kPictures.end() ? nullptr : &*it;
}

QImage Render(const PictureSource& source, QSize size) {
    QImage image(size, source.icon ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(source.icon ? QColor(Qt::transparent) : QColor::fromRgb(source.ground));
    QSvgRenderer renderer(QString::fromUtf16(source.path));
    if (!renderer.isValid())
        return image;
    // Fits the picture inside the image without distortion: 458x340 into 229x229 gives 229x170,
    // and the target then starts at (0, 29.5).
    const QSizeF drawn = QSizeF(source.size).scaled(QSizeF(size), Qt::KeepAspectRatio);
    const QRectF target((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2,
                        drawn.width(), drawn.height());
    QPainter painter(&image);
    renderer.render(&painter, target);
    return image;
}

}  // namespace

QSize PictureSize(int id) {
    const PictureSource* source = Find(id);
    return source ? source->size : QSize();
}

QImage LoadBitmap(int id, QSize size) {
    const PictureSource* source = Find(id);
    if (!source)
        return {};
    if (!size.isValid())
        size = source->size;
    // An invalid size has been replaced above, so this catches sizes such as 0x50, which are valid
    // but have no area.
    if (size.isEmpty())
        return {};
    // The window asks for its mechanism picture on every paint: keep recent renderings (images
    // are shared, so a hit costs no copy).
    static QMutex mutex;
    static QCache<QString, QImage> rendered(kCachedRenderings);
    const QString key = QStringLiteral("%1:%2x%3").arg(id).arg(size.width()).arg(size.height());
    // Held during rendering as well, so two threads asking for the same picture and size don't
    // both draw it.
    const QMutexLocker lock(&mutex);
    if (const QImage* hit = rendered.object(key))
        return *hit;
    const QImage image = Render(*source, size);
    // The cache owns the heap copy and deletes it on eviction, so callers get an image by value,
    // never a pointer into the cache.
    rendered.insert(key, new QImage(image));
    return image;
}

QPixmap LoadPixmap(int id, QSize size) {
    return QPixmap::fromImage(LoadBitmap(id, size));
}

QIcon LoadIcon(int id) {
    const PictureSource* source = Find(id);
    if (!source || !source->icon)
        return {};
    return QIcon(new PictureIconEngine(id));
}

}  // namespace torvex::res
