#pragma once

#include <QByteArray>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <vector>

#include "analysis/PictureFormat.h"
#include "analysis/SpeedTorque.h"

namespace torvex {

// The size a speed-torque chart is drawn and exported at when nothing else asks for one.
inline constexpr QSize kSpeedTorqueChartSize{640, 420};

// The texts a chart placed: the rectangle of each (title, tick labels, axis titles, legend, point
// labels), no two of which overlap, and how many of the move's points have their label.
struct PlacedTexts {
    std::vector<QRectF> rects;
    std::size_t pointLabels = 0;
};

// Paints the speed-torque chart of `view` into `area`: the three zones, the available and rated
// torque, the move's operating points with their names and signed torques, axes and a legend.
// The one drawing of the window, its export and torvex-calc's picture. A tick or point label that
// would overlap a text placed before it is left out.
PlacedTexts PaintSpeedTorqueChart(QPainter& painter, const QRectF& area,
                                  const SpeedTorqueView& view, const SpeedTorqueTexts& texts);

// The size at which the chart of `view` shows its legend and every point label beside the
// data, from the chart's font.
QSize SpeedTorqueChartFit(const SpeedTorqueView& view, const SpeedTorqueTexts& texts);

// The chart at `size` encoded in `format`, for the file writer; empty when it cannot be made.
QByteArray SpeedTorqueChartBytes(PictureFormat format, QSize size, const SpeedTorqueView& view,
                                 const SpeedTorqueTexts& texts);

}  // namespace torvex
