#pragma once

#include <QPainter>
#include <QRectF>
#include <QSize>
#include <string>

#include "analysis/SpeedTorque.h"
#include "base/Expected.h"

namespace torvex {

// The size a speed-torque chart is drawn and exported at when nothing else asks for one.
inline constexpr QSize kSpeedTorqueChartSize{640, 420};

// Paints the speed-torque chart of `view` into `area`: the three zones, the available and rated
// torque, the move's operating points with their names, axes and a legend. The one drawing of
// the window, its export and torvex-calc's picture.
void PaintSpeedTorqueChart(QPainter& painter, const QRectF& area, const SpeedTorqueView& view,
                           const SpeedTorqueTexts& texts);

// Writes the chart at `size` to `path`, as SVG when the name ends in ".svg" (any case) and as
// PNG otherwise; the file is replaced as a whole, never left half written. Says why not.
Expected<void, std::string> SaveSpeedTorqueChart(const std::string& path, QSize size,
                                                 const SpeedTorqueView& view,
                                                 const SpeedTorqueTexts& texts);

}  // namespace torvex
