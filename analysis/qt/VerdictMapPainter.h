#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <optional>
#include <utility>

#include "analysis/PictureFormat.h"
#include "analysis/VerdictMapPicture.h"

namespace torvex {

// The fill colours of the three verdicts, in the order of Verdict.
struct MapPalette {
    QColor usable;
    QColor caution;
    QColor unusable;
};

// The colours the form shows the verdicts in (res/VerdictColours.h), for maps.
MapPalette FormPalette();

// The fill of a cell of a verdict's colour: the colour lightened, so lines and marks stand out.
QColor MapFill(const QColor& colour);

// Where the parts of a map picture lie within its bounds.
struct MapLayout {
    QRectF plot;    // the cells
    QRectF legend;  // the legend, right of the plot
};

MapLayout MapLayoutOf(const QRectF& bounds, const QFont& font, const VerdictMapPicture& picture);

// Paints `picture` into `bounds`: the cells in the palette's colours with dark lines where the
// verdict changes, the axes with their ticks and titles, the legend and the current case.
void PaintVerdictMap(QPainter& painter, const QRectF& bounds, const VerdictMapPicture& picture,
                     const MapPalette& palette);

// The cell (column, row) under `point` of a picture painted into `bounds` with `font`.
std::optional<std::pair<std::size_t, std::size_t>> MapCellAt(const QRectF& bounds,
                                                             const QFont& font,
                                                             const VerdictMapPicture& picture,
                                                             const QPointF& point);

// Where cell (column, row) of a picture painted into `bounds` with `font` lies.
QRectF MapCellRect(const QRectF& bounds, const QFont& font, const VerdictMapPicture& picture,
                   std::size_t column, std::size_t row);

// The size of an exported map picture, in pixels.
inline constexpr int kMapPictureWidth = 900;
inline constexpr int kMapPictureHeight = 650;

// The picture of `width` x `height` pixels encoded in `format`, for the file writer; empty when
// it cannot be made.
QByteArray VerdictMapBytes(PictureFormat format, int width, int height,
                           const VerdictMapPicture& picture, const MapPalette& palette);

}  // namespace torvex
