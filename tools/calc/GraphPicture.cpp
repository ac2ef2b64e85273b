#include "tools/calc/GraphPicture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <memory>

#include "simulation/qt/ImageCanvas.h"
#include "tools/calc/CaseSimulation.h"

namespace torvex::calc {
namespace {

constexpr int kGap = 6;  // pixels between the two graphs

// Fonts need a GUI application while the picture is drawn; the tool has no window, so it uses
// the offscreen platform unless the environment names another.
std::unique_ptr<QGuiApplication> GuiApplicationForDrawing() {
    static int argc = 1;
    static char name[] = "torvex-calc";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() != nullptr) {
        return nullptr;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

std::string WriteGraphPicture(const std::string& path, const SimulationInputs& in,
                              GraphSize torqueSize) {
    const std::unique_ptr<QGuiApplication> app = GuiApplicationForDrawing();
    const GraphSize speedSize = DialogGraphSize("IDC_SPEED_GRAPH");
    QImage speed = MakeGraphImage(speedSize.width, speedSize.height);
    QImage torque = MakeGraphImage(torqueSize.width, torqueSize.height);
    {
        ImageCanvas speedCanvas(speed);
        ImageCanvas torqueCanvas(torque);
        DrawCaseSimulation(in, torqueSize, speedCanvas, torqueCanvas);
    }
    QImage picture(qMax(speed.width(), torque.width()), speed.height() + kGap + torque.height(),
                   QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.drawImage(0, 0, speed);
        painter.drawImage(0, speed.height() + kGap, torque);
    }
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        return path + ": " + file.errorString().toStdString();
    }
    if (!picture.save(&file, "PNG")) {
        file.cancelWriting();
        return path + ": the picture cannot be encoded as PNG";
    }
    if (!file.commit()) {
        return path + ": " + file.errorString().toStdString();
    }
    return {};
}

}  // namespace torvex::calc
