#include "tools/calc/plot/QtGraphPicture.h"

#include <QPainter>
#include <QSaveFile>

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

Expected<void, std::string> QtGraphPicture::Save(const std::string& path) {
    speedCanvas_.reset();
    torqueCanvas_.reset();
    QImage picture(qMax(speed_.width(), torque_.width()), speed_.height() + kGap + torque_.height(),
                   QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.drawImage(0, 0, speed_);
        painter.drawImage(0, speed_.height() + kGap, torque_);
    }
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        return Unexpected(path + ": " + file.errorString().toStdString());
    }
    if (!picture.save(&file, "PNG")) {
        file.cancelWriting();
        return Unexpected(path + ": the picture cannot be encoded as PNG");
    }
    if (!file.commit()) {
        return Unexpected(path + ": " + file.errorString().toStdString());
    }
    return {};
}

}  // namespace torvex::calc
