#pragma once

#include <QByteArray>
#include <QPainter>
#include <QRectF>
#include <QSize>

#include "analysis/PictureFormat.h"
#include "analysis/SpeedTorque.h"

namespace torvex {

// The size a speed-torque chart is drawn and exported at when nothing else asks for one.
inline constexpr QSize kSpeedTorqueChartSize{640, 420};

// Paints the speed-torque chart of `view` into `area`: the three zones, the available and rated
// torque, the move's operating points with their names, axes and a legend. The one drawing of
// the window, its export and torvex-calc's picture.
void PaintSpeedTorqueChart(QPainter& painter, const QRectF& area, const SpeedTorqueView& view,
                           const SpeedTorqueTexts& texts);

// The chart at `size` encoded in `format`, for the file writer; empty when it cannot be made.
QByteArray SpeedTorqueChartBytes(PictureFormat format, QSize size, const SpeedTorqueView& view,
                                 const SpeedTorqueTexts& texts);

}  // namespace torvex
