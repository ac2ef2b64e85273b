#include "tools/calc/plot/QtGraphPicture.h"

#include <QPainter>

#include "analysis/qt/PictureBytes.h"

namespace torvex::calc {

namespace {

constexpr int kGap = 6;  // pixels between the two graphs

}  // namespace

// The tool paints into images and shows no window, so it always uses the offscreen platform:
// a platform named by the environment may need a display that is not there, and Qt ends the
// process when its platform cannot start.
std::unique_ptr<QGuiApplication> GuiApplicationForDrawing() {
    static int argc = 1;
    static char name[] = "torvex-calc";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() != nullptr) {
        return nullptr;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

QtGraphPicture::QtGraphPicture(GraphSize speed, GraphSize torque)
    : application_(GuiApplicationForDrawing()),
      speed_(MakeGraphImage(speed.width, speed.height)),
      torque_(MakeGraphImage(torque.width, torque.height)) {
    speedCanvas_.emplace(speed_);
    torqueCanvas_.emplace(torque_);
}

std::string QtGraphPicture::Png() {
    speedCanvas_.reset();
    torqueCanvas_.reset();
    QImage picture(qMax(speed_.width(), torque_.width()), speed_.height() + kGap + torque_.height(),
                   QImage::Format_RGB32);
    if (picture.isNull()) {
        return {};
    }
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.drawImage(0, 0, speed_);
        painter.drawImage(0, speed_.height() + kGap, torque_);
    }
    const QByteArray png = PngBytes(picture);
    return std::string(png.constData(), static_cast<std::size_t>(png.size()));
}

}  // namespace torvex::calc
