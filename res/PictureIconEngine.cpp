#include "res/PictureIconEngine.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "res/Pictures.h"

namespace torvex::res {
namespace {

// The usual sizes of a window icon, so that every one of them is drawn rather than scaled.
constexpr int kIconSizes[] = {16, 20, 24, 32, 40, 48, 64, 128, 256};

// An icon is square: the largest square inside `size`.
QSize SquareIn(const QSize& size) {
    const int side = std::min(size.width(), size.height());
    return {side, side};
}

}  // namespace

PictureIconEngine::PictureIconEngine(int pictureId) : m_pictureId(pictureId) {}

void PictureIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) {
    const QSize side = SquareIn(rect.size());
    QRect target(QPoint(), side);
    target.moveCenter(rect.center());
    painter->drawImage(target, LoadBitmap(m_pictureId, side));
}

QSize PictureIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    return SquareIn(size);
}

QPixmap PictureIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State) {
    return LoadPixmap(m_pictureId, SquareIn(size));
}

QList<QSize> PictureIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (int side : kIconSizes)
        sizes.append(QSize(side, side));
    return sizes;
}

QIconEngine* PictureIconEngine::clone() const {
    return new PictureIconEngine(m_pictureId);
}

QString PictureIconEngine::key() const {
    return QStringLiteral("torvex-picture");
}

}  // namespace torvex::res
