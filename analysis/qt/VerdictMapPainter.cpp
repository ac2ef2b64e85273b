/*
 * Paints a verdict map as coloured cells with boundaries, axes, a mark for the current case and a
 * legend, and translates between cells and positions in the picture. MapLayoutOf divides the
 * bounds into plot and legend, and both the painting and the cell lookups start from it, so they
 * agree as long as they are given the same bounds, font and picture. Values reach pixels through
 * an AxisPlacement per axis, while cells are laid out evenly by index, with row 0 at the bottom.
 * The layout and the axes also choose their vertical ticks with the same function, so the room
 * measured for the labels suits those drawn.
 */
#include "analysis/qt/VerdictMapPainter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QList>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/AxisTicks.h"
#include "analysis/qt/PictureBytes.h"
#include "base/qt/Utf8Text.h"
#include "res/VerdictColours.h"

namespace torvex {
namespace {

constexpr double kMargin = 8;           // px around the picture's parts
constexpr double kTickLength = 5;       // px
constexpr double kLabelSpacing = 1.6;   // tick labels stand this many label widths apart
constexpr double kLineSpacing = 2.5;    // vertical tick labels stand this many lines apart
constexpr double kFillStrength = 0.45;  // share of the verdict colour in a cell's fill
constexpr double kMarkerRadius = 6;
constexpr int kLegendRows = 4;  // three verdicts and the current case
// The marker's arms reach 12 pixels to either side of its centre, 24 in all, and 6 more separate
// it from the text: 30 pixels.
constexpr double kLegendTextIndent = kMarkerRadius * 4 + 6;

const QColor kBoundaryColour(32, 32, 32);

// The verdict's numeric value is the index, so the enum's order must stay usable, caution,
// unusable, from 0. PaintCells relies on the same order.
QColor ColourOf(const MapPalette& palette, Verdict verdict) {
    const std::array<QColor, 3> colours{palette.usable, palette.caution, palette.unusable};
    return colours[static_cast<std::size_t>(verdict)];
}

// One axis of the plot: the scale positions of its ends and the pixels they lie on.
struct AxisPlacement {
    AxisScale scale;
    double from;  // scale position of the first edge
    double to;    // of the last edge
    double pixelFrom;
    double pixelTo;

    // A logarithmic axis needs values above zero. The base of the logarithm does not matter, as
    // only relative positions between the ends are used.
    double Position(double value) const {
        return scale == AxisScale::Logarithmic ? std::log(value) : value;
    }
    // A share of 0.25 between the pixels 100 and 300 gives 150. The pixels may also run backwards,
    // as they do on the vertical axis.
    double Pixel(double value) const {
        return pixelFrom + AxisShare(from, to, Position(value)) * (pixelTo - pixelFrom);
    }
};

// The axis of `cells` on `scale`, from pixel `from` at its first edge to `to` at its last.
AxisPlacement PlacementOf(AxisScale scale, const AxisCells& cells, double from, double to) {
    // The ends start as placeholders because Position needs the scale to be set first. `cells`
    // must have edges, since front and back are undefined on an empty list.
    AxisPlacement axis{scale, 0, 1, from, to};
    axis.from = axis.Position(cells.edges.front());
    axis.to = axis.Position(cells.edges.back());
    return axis;
}

AxisPlacement HorizontalAxis(const VerdictMapPicture& picture, const QRectF& plot) {
    return PlacementOf(picture.xScale, picture.map.x, plot.left(), plot.right());
}

// From the bottom to the top, against the direction of pixel y, so that greater values lie higher.
AxisPlacement VerticalAxis(const VerdictMapPicture& picture, const QRectF& plot) {
    return PlacementOf(picture.yScale, picture.map.y, plot.bottom(), plot.top());
}

// The vertical axis's ticks on a plot `height` pixels high, their labels kLineSpacing lines
// apart.
std::vector<AxisTick> VerticalTicks(const VerdictMapPicture& picture, double height,
                                    const QFontMetricsF& metrics) {
    const AxisCells& cells = picture.map.y;
    if (cells.edges.empty()) {
        return {};
    }
    const int most = static_cast<int>(height / (metrics.height() * kLineSpacing));
    return AxisTicks(picture.yScale, cells.edges.front(), cells.edges.back(), most);
}

// The horizontal axis's ticks on a plot `width` pixels wide, their labels kLabelSpacing label
// widths apart: as many as labels of the shortest kind ("5e8", "100") would allow, then fewer
// until the labels the range really takes fit.
std::vector<AxisTick> HorizontalTicks(const VerdictMapPicture& picture, double width,
                                      const QFontMetricsF& metrics) {
    const AxisCells& cells = picture.map.x;
    if (cells.edges.empty()) {
        return {};
    }
    const double shortest = metrics.horizontalAdvance(QStringLiteral("000"));
    // With "000" 20 pixels wide, a plot of 480 starts from at most 480 / 32 = 15 ticks.
    const int most = static_cast<int>(width / (shortest * kLabelSpacing));
    return FittingTicks(picture.xScale, cells.edges.front(), cells.edges.back(), most, width,
                        [&](const std::string& label) {
                            return metrics.horizontalAdvance(FromUtf8(label)) * kLabelSpacing;
                        });
}

void PaintCells(QPainter& painter, const QRectF& plot, const VerdictMapPicture& picture,
                const MapPalette& palette) {
    const VerdictMap& map = picture.map;
    // One pixel per cell, stretched over the plot when drawn, which costs one image instead of a
    // rectangle for each cell. The map must have at least one row and one column.
    QImage cells(static_cast<int>(map.columns()), static_cast<int>(map.rows()),
                 QImage::Format_RGB32);
    // Mixed once, before the loops, and indexed by the verdict's value as in ColourOf.
    const std::array<QRgb, 3> fills{MapFill(palette.usable).rgb(), MapFill(palette.caution).rgb(),
                                    MapFill(palette.unusable).rgb()};
    for (std::size_t row = 0; row < map.rows(); ++row) {
        // The first row of values lies at the bottom.
        auto* line =
            reinterpret_cast<QRgb*>(cells.scanLine(static_cast<int>(map.rows() - 1 - row)));
        for (std::size_t column = 0; column < map.columns(); ++column) {
            line[column] = fills[static_cast<std::size_t>(map.at(column, row))];
        }
    }
    // The stretching gives every cell the same size, so the cells match the ticks only where the
    // axis's edges are evenly spaced on its scale.
    painter.drawImage(plot, cells);
}

// Dark lines along the cell edges where the verdict changes.
void PaintBoundaries(QPainter& painter, const QRectF& plot, const VerdictMap& map) {
    const double width = plot.width() / static_cast<double>(map.columns());
    const double height = plot.height() / static_cast<double>(map.rows());
    const auto left = [&](std::size_t column) { return plot.left() + width * column; };
    // Gives the edge below `row`, despite its name: row 0 yields the plot's bottom, and the edge
    // above a row is top(row + 1).
    const auto top = [&](std::size_t row) { return plot.bottom() - height * row; };
    QList<QLineF> lines;
    for (std::size_t row = 0; row < map.rows(); ++row) {
        for (std::size_t column = 0; column < map.columns(); ++column) {
            // Each cell is compared only with its right and upper neighbours, so that every inner
            // edge is examined once and no line is drawn twice. The bounds are tested first, which
            // keeps `at` inside the map.
            if (column + 1 < map.columns() && map.at(column, row) != map.at(column + 1, row)) {
                lines.append(QLineF(left(column + 1), top(row), left(column + 1), top(row + 1)));
            }
            if (row + 1 < map.rows() && map.at(column, row) != map.at(column, row + 1)) {
                lines.append(QLineF(left(column), top(row + 1), left(column + 1), top(row + 1)));
            }
        }
    }
    painter.setPen(QPen(kBoundaryColour, 1.5));
    painter.drawLines(lines);
}

void PaintAxes(QPainter& painter, const MapLayout& layout, const VerdictMapPicture& picture) {
    const QRectF& plot = layout.plot;
    const QFontMetricsF metrics(painter.font());
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    // Needs edges on both axes; PaintVerdictMap calls this only for a map with cells.
    const AxisPlacement x = HorizontalAxis(picture, plot);
    for (const AxisTick& tick : HorizontalTicks(picture, plot.width(), metrics)) {
        const double at = x.Pixel(tick.value);
        painter.drawLine(QLineF(at, plot.bottom(), at, plot.bottom() + kTickLength));
        const QString text = FromUtf8(tick.text);
        const double textWidth = metrics.horizontalAdvance(text);
        // The label is centred under its tick. drawText takes the baseline, so the ascent is added
        // to put the top of the text at the tick's end.
        painter.drawText(
            QPointF(at - textWidth / 2, plot.bottom() + kTickLength + metrics.ascent()), text);
    }
    const AxisPlacement y = VerticalAxis(picture, plot);
    for (const AxisTick& tick : VerticalTicks(picture, plot.height(), metrics)) {
        const double at = y.Pixel(tick.value);
        painter.drawLine(QLineF(plot.left() - kTickLength, at, plot.left(), at));
        const QString text = FromUtf8(tick.text);
        const double textWidth = metrics.horizontalAdvance(text);
        // Labels end 2 pixels before their ticks, right-aligned, and about half the ascent lowers
        // the baseline so that the figures stand level with the tick.
        painter.drawText(
            QPointF(plot.left() - kTickLength - 2 - textWidth, at + metrics.ascent() / 2 - 1),
            text);
    }
    // Titles: below the horizontal ticks, and turned along the vertical axis.
    const QString xTitle = FromUtf8(picture.xTitle);
    painter.drawText(QPointF(plot.center().x() - metrics.horizontalAdvance(xTitle) / 2,
                             plot.bottom() + kTickLength + metrics.height() * 2 + 2),
                     xTitle);
    const QString yTitle = FromUtf8(picture.yTitle);
    painter.save();
    painter.translate(kMargin + metrics.ascent(), plot.center().y());
    painter.rotate(-90);
    painter.drawText(QPointF(-metrics.horizontalAdvance(yTitle) / 2, 0), yTitle);
    painter.restore();
}

// The arms start at the circle's rim and leave its white inside free. From the centre the marker
// reaches twice the radius, which the legend's indent allows for.
void PaintMarker(QPainter& painter, const QPointF& at) {
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(at, kMarkerRadius, kMarkerRadius);
    painter.drawLine(QLineF(at.x() - kMarkerRadius * 2, at.y(), at.x() - kMarkerRadius, at.y()));
    painter.drawLine(QLineF(at.x() + kMarkerRadius, at.y(), at.x() + kMarkerRadius * 2, at.y()));
    painter.drawLine(QLineF(at.x(), at.y() - kMarkerRadius * 2, at.x(), at.y() - kMarkerRadius));
    painter.drawLine(QLineF(at.x(), at.y() + kMarkerRadius, at.x(), at.y() + kMarkerRadius * 2));
}

void PaintCurrent(QPainter& painter, const QRectF& plot, const VerdictMapPicture& picture) {
    const VerdictMap& map = picture.map;
    if (!map.x.current || !map.y.current) {
        return;
    }
    // The mark stands at the value of the current cell, taken through the same placement as the
    // ticks.
    const QPointF at(HorizontalAxis(picture, plot).Pixel(map.x.values[*map.x.current]),
                     VerticalAxis(picture, plot).Pixel(map.y.values[*map.y.current]));
    PaintMarker(painter, at);
}

void PaintLegend(QPainter& painter, const QRectF& legend, const VerdictMapPicture& picture,
                 const MapPalette& palette) {
    const QFontMetricsF metrics(painter.font());
    // The factor 1.6 is also in the legend's height in MapLayoutOf; the two have to change
    // together.
    const double row = metrics.height() * 1.6;
    const double swatch = metrics.height();
    // Swatches and the marker share one centre line; the texts start right of the marker.
    const double centre = legend.left() + kMarkerRadius * 2;
    const double textLeft = legend.left() + kLegendTextIndent;
    const std::array<std::pair<Verdict, const std::string*>, 3> entries{{
        {Verdict::Usable, &picture.usable},
        {Verdict::Caution, &picture.caution},
        {Verdict::Unusable, &picture.unusable},
    }};
    double y = legend.top();
    // Fills use MapFill as the cells do, so a swatch matches its area in the map, with the full
    // colour as outline. After the loop `y` stands at the fourth row, that of the marker.
    for (const auto& [verdict, text] : entries) {
        const QRectF box(centre - swatch / 2, y, swatch, swatch);
        painter.setPen(QPen(ColourOf(palette, verdict), 1.5));
        painter.setBrush(MapFill(ColourOf(palette, verdict)));
        painter.drawRect(box);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(textLeft, y + metrics.ascent()), FromUtf8(*text));
        y += row;
    }
    PaintMarker(painter, QPointF(centre, y + swatch / 2));
    painter.setPen(Qt::black);
    painter.drawText(QPointF(textLeft, y + metrics.ascent()), FromUtf8(picture.current));
}

}  // namespace

MapPalette FormPalette() {
    // The colours are given by position, so their order has to follow the fields of MapPalette.
    return {QColor(res::kPassingColour), QColor(res::kCautionColour), QColor(res::kFailingColour)};
}

// Mixes the colour with white: a channel of 55 becomes 255 - 200 * 0.45 = 165, while 255 stays
// 255. The result is opaque, so nothing underneath shows through.
QColor MapFill(const QColor& colour) {
    const auto mix = [](int channel) {
        return static_cast<int>(std::lround(255 - (255 - channel) * kFillStrength));
    };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

// The steps depend on each other: the height fixes the vertical ticks, their widest label fixes
// the left edge, and the legend's width fixes the right one.
MapLayout MapLayoutOf(const QRectF& bounds, const QFont& font, const VerdictMapPicture& picture) {
    const QFontMetricsF metrics(font);
    double legendWidth = 0;
    for (const std::string* text :
         {&picture.usable, &picture.caution, &picture.unusable, &picture.current}) {
        legendWidth = std::max(legendWidth, metrics.horizontalAdvance(FromUtf8(*text)));
    }
    legendWidth += kLegendTextIndent;
    const double top = bounds.top() + kMargin + metrics.height() * 1.5;
    // At least one pixel high, however small the bounds are, so that later divisions by the plot's
    // height are never by zero.
    const double bottom =
        std::max(top + 1, bounds.bottom() - kMargin - metrics.height() * 2 - kTickLength - 4);
    // Room left of the plot for the widest label of the vertical axis.
    double tickWidth = metrics.horizontalAdvance(QStringLiteral("0.00000"));
    for (const AxisTick& tick : VerticalTicks(picture, bottom - top, metrics)) {
        tickWidth = std::max(tickWidth, metrics.horizontalAdvance(FromUtf8(tick.text)));
    }
    const double left = bounds.left() + kMargin + metrics.height() + tickWidth + kTickLength;
    const double right = bounds.right() - kMargin * 2 - legendWidth;
    // The width is held to at least one pixel too; in very narrow bounds the legend then runs past
    // the right edge.
    const QRectF plot(QPointF(left, top), QPointF(std::max(left + 1, right), bottom));
    const QRectF legend(plot.right() + kMargin * 2, plot.top(), legendWidth,
                        metrics.height() * 1.6 * kLegendRows);
    return {plot, legend};
}

void PaintVerdictMap(QPainter& painter, const QRectF& bounds, const VerdictMapPicture& picture,
                     const MapPalette& palette) {
    painter.save();
    painter.fillRect(bounds, Qt::white);
    // The layout follows the painter's font, so MapCellAt and MapCellRect must be given that same
    // font to find the cells where they were drawn.
    const MapLayout layout = MapLayoutOf(bounds, painter.font(), picture);
    const QFontMetricsF metrics(painter.font());
    painter.setPen(Qt::black);
    const QString title = FromUtf8(picture.title);
    painter.drawText(QPointF(layout.plot.center().x() - metrics.horizontalAdvance(title) / 2,
                             bounds.top() + kMargin + metrics.ascent()),
                     title);
    // A map without cells shows just its title and legend; the functions inside would otherwise
    // read edges that do not exist.
    if (picture.map.columns() > 0 && picture.map.rows() > 0) {
        PaintCells(painter, layout.plot, picture, palette);
        // Switched on only after the cells are painted, for the lines and the marker. The restore
        // at the end undoes it.
        painter.setRenderHint(QPainter::Antialiasing, true);
        PaintBoundaries(painter, layout.plot, picture.map);
        PaintAxes(painter, layout, picture);
        PaintCurrent(painter, layout.plot, picture);
    }
    PaintLegend(painter, layout.legend, picture, palette);
    painter.restore();
}

// Gives the column and the row, the row counted from the bottom, or nothing outside the plot or
// for an empty map.
std::optional<std::pair<std::size_t, std::size_t>> MapCellAt(const QRectF& bounds,
                                                             const QFont& font,
                                                             const VerdictMapPicture& picture,
                                                             const QPointF& point) {
    const QRectF plot = MapLayoutOf(bounds, font, picture).plot;
    const VerdictMap& map = picture.map;
    if (!plot.contains(point) || map.columns() == 0 || map.rows() == 0) {
        return std::nullopt;
    }
    // In a plot 200 pixels wide with 10 columns, a point 130 pixels from the left gives 6.5, cut
    // to column 6.
    const auto column = static_cast<std::size_t>((point.x() - plot.left()) / plot.width() *
                                                 static_cast<double>(map.columns()));
    const auto row = static_cast<std::size_t>((plot.bottom() - point.y()) / plot.height() *
                                              static_cast<double>(map.rows()));
    // A point on the right or top edge counts as inside the plot but comes out one past the last
    // cell, so it is drawn back to that cell.
    return std::pair{std::min(column, map.columns() - 1), std::min(row, map.rows() - 1)};
}

// The counterpart of MapCellAt. The indices are not checked: one beyond the map gives a rectangle
// outside the plot.
QRectF MapCellRect(const QRectF& bounds, const QFont& font, const VerdictMapPicture& picture,
                   std::size_t column, std::size_t row) {
    const QRectF plot = MapLayoutOf(bounds, font, picture).plot;
    const VerdictMap& map = picture.map;
    const double width =
        plot.width() / static_cast<double>(std::max<std::size_t>(map.columns(), 1));
    // The count is taken as at least 1, so that an empty map does not lead to a division by zero.
    const double height = plot.height() / static_cast<double>(std::max<std::size_t>(map.rows(), 1));
    // Row 0 ends at the plot's bottom, so the rectangle's top is one height further up, hence row
    // + 1.
    return QRectF(plot.left() + width * static_cast<double>(column),
                  plot.bottom() - height * static_cast<double>(row + 1), width, height);
}

QByteArray VerdictMapBytes(PictureFormat format, int width, int height,
                           const VerdictMapPicture& picture, const MapPalette& palette) {
    // The callback holds references to `picture` and `palette`, which is enough because the
    // painting is finished when PictureBytes returns.
    return PictureBytes(format, QSize(width, height), FromUtf8(picture.title),
                        [&](QPainter& painter, const QRectF& bounds) {
                            PaintVerdictMap(painter, bounds, picture, palette);
                        });
}

}  // namespace torvex
