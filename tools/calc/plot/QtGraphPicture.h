#pragma once

#include <QGuiApplication>
#include <QImage>
#include <memory>
#include <optional>
#include <string>

#include "simulation/qt/ImageCanvas.h"
#include "tools/calc/CalcOptions.h"
#include "tools/calc/GraphPicture.h"

namespace torvex::calc {

// A GUI application for painting with fonts on the offscreen platform, or none when one exists.
std::unique_ptr<QGuiApplication> GuiApplicationForDrawing();

// The graphs painted with Qt into two images, saved one above the other as a PNG file.
class QtGraphPicture : public GraphPicture {
  public:
    QtGraphPicture(GraphSize speed, GraphSize torque);

    Canvas& Speed() override { return *speedCanvas_; }
    Canvas& Torque() override { return *torqueCanvas_; }
    std::string Png() override;

  private:
    // Fonts need a GUI application while the graphs are painted; kept when one exists already.
    std::unique_ptr<QGuiApplication> application_;
    QImage speed_;
    QImage torque_;
    std::optional<ImageCanvas> speedCanvas_;
    std::optional<ImageCanvas> torqueCanvas_;
};

}  // namespace torvex::calc
