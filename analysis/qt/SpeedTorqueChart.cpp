/*
 * Draws a motor's speed-torque chart with QPainter and works out the size it needs. Painting first
 * collects the move's operating points, then derives one Scale from the view, the points and the
 * legend's height, and every later step places its marks through that Scale. Text is kept apart by
 * a shared list of occupied rectangles: title, legend and axis titles enter it first, then tick
 * labels, then point labels, so the order of the calls decides which text wins a contested place.
 * SpeedTorqueChartFit measures with the same font and helpers as the painting does.
 */
#include "analysis/qt/SpeedTorqueChart.h"

#include <QImage>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "analysis/AxisTicks.h"
#include "analysis/qt/PictureBytes.h"
#include "base/qt/Utf8Text.h"
#include "engine/NumberText.h"
#include "simulation/TorqueCurve.h"
#include "units/DisplayUnits.h"
#include "units/UnitConversion.h"

namespace torvex {

namespace {

// Pixels between the chart's area and the plot: the left margin holds the torque axis's title and
// tick labels, the bottom one those of the speed axis, and the top one the chart's title.
constexpr double kMarginLeft = 66;
constexpr double kMarginRight = 16;
constexpr double kMarginTop = 30;
constexpr double kMarginBottom = 46;
constexpr double kHeadroom = 1.15;     // space right of the highest speed
constexpr int kMostTicks = 7;          // six steps along an axis at most
constexpr double kLabelSpacing = 1.6;  // speed labels stand this many label widths apart
constexpr int kFontPixels = 12;
constexpr double kMarker = 4;
constexpr double kLabelGap = 10;
constexpr double kLegendGap = 12;  // between the legend and the plot's frame, and below it
constexpr double kSwatch = 18;

const QColor kBeyondColour(246, 214, 214);
const QColor kIntermittentColour(251, 236, 190);
const QColor kContinuousColour(208, 234, 208);
const QColor kAvailableColour(20, 60, 170);
const QColor kRatedColour(20, 120, 40);

// Speeds and torques as drawn: min-1 across, labelled in the form's speed unit; the form's
// torque unit up.
struct Scale {
    QRectF plot;
    double speedMax = 1;
    double torqueMax = 1;
    double speedFactor = 1;  // the form's speed unit per min-1

    // Pixel y grows downwards, so torque is subtracted from the bottom edge. With speedMax 2000
    // and a plot 400 pixels wide, speed 500 lies 100 pixels right of the left edge. Both maxima
    // must be above zero, which MakeScale ensures.
    QPointF At(double speed, double torque) const {
        return {plot.left() + speed / speedMax * plot.width(),
                plot.bottom() - torque / torqueMax * plot.height()};
    }
};

// Turns NaN and infinity into 0, so that one bad value cannot spoil the maxima that the scale is
// built from.
double Finite(double value) {
    return std::isfinite(value) ? value : 0;
}

// A point of the move: drawn at the size of its torque, the motor's limits being the same
// either way, and labelled with its sign.
struct OperatingPoint {
    double speed;
    double torque;  // signed, in the form's torque unit
    // Points into the SpeedTorqueTexts given to OperatingPoints, which must outlive the point.
    const std::string* name;
    QColor colour;

    double drawn() const { return std::fabs(torque); }
};

// Yields no points without a move, three for its phases at top speed, and a fourth at the mean
// speed when there is an RMS torque. `unit` converts the view's torques to the form's unit.
std::vector<OperatingPoint> OperatingPoints(const SpeedTorqueView& view,
                                            const SpeedTorqueTexts& texts, double unit) {
    if (!view.hasMove)
        return {};
    std::vector<OperatingPoint> points{
        {view.topSpeed, view.move.accel * unit, &texts.accel, QColor(200, 30, 30)},
        {view.topSpeed, view.move.constant * unit, &texts.constant, QColor(30, 110, 200)},
        {view.topSpeed, view.move.decel * unit, &texts.decel, QColor(220, 120, 0)},
    };
    if (view.rmsTorque)
        points.push_back({view.meanSpeed, *view.rmsTorque * unit, &texts.rms, Qt::black});
    // Points that are not finite go here, once, so that the scale's maxima and the sort in
    // PaintPoints never meet a NaN, which would break the sort's ordering.
    std::erase_if(points, [](const OperatingPoint& p) {
        return !std::isfinite(p.speed) || !std::isfinite(p.torque);
    });
    return points;
}

// The scale puts every value below the band the legend takes at the top of the plot.
Scale MakeScale(const QRectF& area, const SpeedTorqueView& view,
                const std::vector<OperatingPoint>& points, double unit, double legendHeight) {
    double speed = Finite(view.maxSpeed);
    double torque = Finite(view.ratedTorque * unit);
    for (const SpeedTorquePoint& p : view.available)
        torque = std::max(torque, Finite(p.torque * unit));
    for (const OperatingPoint& p : points) {
        speed = std::max(speed, p.speed);
        torque = std::max(torque, p.drawn());
    }
    Scale scale;
    // Where no conversion to the display unit is found, the factor stays 1 and the axis is
    // labelled in min-1.
    const auto conversion = SpeedConversion(kSpeedMin, view.speedDisplayUnit);
    scale.speedFactor = conversion ? conversion->Apply(1) : 1;
    scale.plot = area.adjusted(kMarginLeft, kMarginTop, -kMarginRight, -kMarginBottom);
    // The share of the plot's height left for data under the legend's band, at least half. With a
    // legend 76 pixels high in a plot of 344, it is 1 - 88 / 344 = 0.744, so a highest torque of
    // 10 gives an axis that ends at about 13.4.
    const double dataShare = std::max(0.5, 1 - (legendHeight + kLegendGap) / scale.plot.height());
    // A highest speed of 3000 gives an axis to 3450. The cap keeps a huge speed from overflowing
    // to infinity, and the fallbacks of 1000 and 1 keep Scale::At from dividing by zero when there
    // is nothing to show.
    scale.speedMax =
        speed > 0 ? std::min(speed * kHeadroom, std::numeric_limits<double>::max()) : 1000;
    scale.torqueMax =
        torque > 0 ? std::min(torque / dataShare, std::numeric_limits<double>::max()) : 1;
    return scale;
}

// The available torque as a polygon closed along the speed axis, and the same clipped at the
// rated torque: the first bounds the intermittent zone, the second the continuous one.
QPolygonF UnderCurve(const Scale& s, const SpeedTorqueView& view, double unit, double cap) {
    QPolygonF polygon;
    if (view.available.size() < 2)
        return polygon;
    polygon << s.At(0, 0);
    for (std::size_t i = 0; i < view.available.size(); ++i) {
        const SpeedTorquePoint& p = view.available[i];
        const double torque = p.torque * unit;
        if (i > 0) {
            const SpeedTorquePoint& q = view.available[i - 1];
            const double before = q.torque * unit;
            // The signs differ only when the segment crosses the cap strictly, and then the
            // crossing becomes a vertex of its own; without it the clipped edge would cut the
            // corner. For cap 2 and a fall from 3 at speed 1000 to 1 at 2000, the share is (2 - 3)
            // / (1 - 3) = 0.5 and the vertex lies at 1500. An infinite cap gives a positive
            // product, so no vertex is added.
            if ((before - cap) * (torque - cap) < 0) {
                const double share = (cap - before) / (torque - before);
                polygon << s.At(q.speed + share * (p.speed - q.speed), cap);
            }
        }
        polygon << s.At(p.speed, std::min(torque, cap));
    }
    polygon << s.At(view.available.back().speed, 0);
    return polygon;
}

// Each zone is painted over the one before, from the widest to the narrowest: the whole plot, the
// area under the curve, then the part of it up to the rated torque. Another order would hide the
// smaller zones.
void PaintZones(QPainter& painter, const Scale& s, const SpeedTorqueView& view, double unit) {
    painter.fillRect(s.plot, kBeyondColour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kIntermittentColour);
    painter.drawPolygon(UnderCurve(s, view, unit, std::numeric_limits<double>::infinity()));
    painter.setBrush(kContinuousColour);
    painter.drawPolygon(UnderCurve(s, view, unit, view.ratedTorque * unit));
    painter.setBrush(Qt::NoBrush);
}

// The texts the chart has placed, each by its rectangle, so that no later text overlaps one; a
// text that would is left out.
struct PlacedLabels {
    QPainter& painter;
    std::vector<QRectF> placed;

    // Draws `text` with the top left corner of its line at `topLeft`, where it overlaps nothing.
    void Draw(QPointF topLeft, const QString& text) {
        const QFontMetricsF metrics(painter.font());
        const QRectF box(topLeft, QSizeF(metrics.horizontalAdvance(text), metrics.height()));
        // Rectangles that merely touch do not count as intersecting. Text that is refused leaves
        // no rectangle behind, so it blocks nothing that comes later.
        if (std::any_of(placed.begin(), placed.end(),
                        [&](const QRectF& other) { return box.intersects(other); }))
            return;
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
        placed.push_back(box);
    }
};

void PaintAxes(QPainter& painter, const Scale& s, const SpeedTorqueTexts& texts,
               PlacedLabels& labels) {
    const QFontMetricsF metrics(painter.font());
    // The axes' titles are placed before any tick label; the torque axis's, turned a quarter,
    // stands up along the left edge.
    const QString torqueTitle = FromUtf8(texts.torqueAxis);
    const double titleWidth = metrics.horizontalAdvance(torqueTitle);
    // Reserved directly, not through Draw, because the title is turned: its rectangle is one line
    // height wide and as tall as the text is long. The text itself is drawn at the end of this
    // function whatever else is placed.
    labels.placed.emplace_back(s.plot.left() - kMarginLeft + 2,
                               s.plot.center().y() - titleWidth / 2, metrics.height(), titleWidth);
    painter.setPen(QPen(QColor(0, 0, 0, 40), 1, Qt::DotLine));
    // The ticks are chosen in the display unit, so that the round numbers are those the reader
    // sees. The callback gives the room each label takes, with its spacing.
    const std::vector<AxisTick> speedTicks =
        FittingTicks(AxisScale::Linear, 0, s.speedMax * s.speedFactor, kMostTicks, s.plot.width(),
                     [&](const std::string& label) {
                         return metrics.horizontalAdvance(FromUtf8(label)) * kLabelSpacing;
                     });
    const std::vector<AxisTick> torqueTicks =
        AxisTicks(AxisScale::Linear, 0, s.torqueMax, kMostTicks);
    // Leads a tick back to min-1, the unit of Scale::At: with a factor of 0.1, the tick 300 is
    // drawn at speed 3000.
    const auto speedAt = [&](const AxisTick& tick) { return s.At(tick.value / s.speedFactor, 0); };
    for (const AxisTick& tick : speedTicks)
        painter.drawLine(speedAt(tick), speedAt(tick) - QPointF(0, s.plot.height()));
    for (const AxisTick& tick : torqueTicks)
        painter.drawLine(s.At(0, tick.value), s.At(s.speedMax, tick.value));
    painter.setPen(Qt::black);
    painter.drawRect(s.plot);
    const QString speedTitle = FromUtf8(texts.speedAxis);
    // Placed before the tick labels, so that the title wins where they would collide. Draw expects
    // a top left corner, hence the ascent taken off the baseline's position.
    labels.Draw(QPointF(s.plot.center().x() - metrics.horizontalAdvance(speedTitle) / 2,
                        s.plot.bottom() + 2 * metrics.height() + 6 - metrics.ascent()),
                speedTitle);
    // A tick label that finds no room is dropped, while its grid line, drawn above, remains.
    for (const AxisTick& tick : speedTicks) {
        const QString text = FromUtf8(tick.text);
        const QPointF at = speedAt(tick);
        labels.Draw(QPointF(at.x() - metrics.horizontalAdvance(text) / 2, at.y() + 4), text);
    }
    for (const AxisTick& tick : torqueTicks) {
        const QString text = FromUtf8(tick.text);
        const QPointF at = s.At(0, tick.value);
        labels.Draw(QPointF(at.x() - metrics.horizontalAdvance(text) - 4,
                            at.y() - metrics.ascent() / 2 - 1),
                    text);
    }
    // After the quarter turn to the left the text runs upwards, and its own x axis follows the
    // plot's height, so half its length is taken off to centre it. The save and restore confine
    // the turn to this title.
    painter.save();
    painter.translate(s.plot.left() - kMarginLeft + metrics.ascent() + 2, s.plot.center().y());
    painter.rotate(-90);
    painter.drawText(QPointF(-metrics.horizontalAdvance(torqueTitle) / 2, 0), torqueTitle);
    painter.restore();
}

// The speed up to which the motor gives its rated torque: where its curve first falls below it.
double RatedReach(const SpeedTorqueView& view) {
    const double rated = view.ratedTorque;
    for (std::size_t i = 1; i < view.available.size(); ++i) {
        const SpeedTorquePoint& q = view.available[i - 1];
        const SpeedTorquePoint& p = view.available[i];
        if (p.torque < rated) {
            // A segment that starts at or below the rated torque gives share 0, which means its
            // starting speed; this also keeps the result from lying before the segment.
            const double share = q.torque <= rated ? 0 : (q.torque - rated) / (q.torque - p.torque);
            return q.speed + share * (p.speed - q.speed);
        }
    }
    // The curve never falls below the rated torque after its first point, or has too few points to
    // tell.
    return view.maxSpeed;
}

void PaintLimits(QPainter& painter, const Scale& s, const SpeedTorqueView& view, double unit) {
    if (view.available.size() >= 2) {
        QPolygonF curve;
        for (const SpeedTorquePoint& p : view.available)
            curve << s.At(p.speed, p.torque * unit);
        // Closes the curve with a vertical drop to the speed axis at its last speed, in line with
        // the edge of the zones.
        curve << s.At(view.available.back().speed, 0);
        painter.setPen(QPen(kAvailableColour, 2));
        painter.drawPolyline(curve);
    }
    if (view.ratedTorque > 0 && view.maxSpeed > 0) {
        painter.setPen(QPen(kRatedColour, 2, Qt::DashLine));
        const double rated = view.ratedTorque * unit;
        painter.drawLine(s.At(0, rated), s.At(RatedReach(view), rated));
    }
}

// The point's name, a negative torque's braking word, and the torque with its sign.
QString PointText(const OperatingPoint& p, const SpeedTorqueTexts& texts) {
    const QString braking = FromUtf8(texts.braking);
    // The braking text is used as a pattern only when it holds the placeholder; without one, arg
    // would have nowhere to put the name and the label would lose it.
    const QString name = p.torque < 0 && braking.contains(QStringLiteral("%1"))
                             ? braking.arg(FromUtf8(*p.name))
                             : FromUtf8(*p.name);
    return name + QStringLiteral(" ") + FromUtf8(FormatFigure(p.torque));
}

// A column of point labels with its left edge at `x`, highest torque first: each label beside its
// point, moved down where it would overlap the one above or a text placed before, the column
// moved up where it would leave the plot.
std::vector<QRectF> LabelColumn(const Scale& s, const std::vector<OperatingPoint>& points,
                                const std::vector<QString>& texts, const QFontMetricsF& metrics,
                                double x, const std::vector<QRectF>& placed) {
    std::vector<QRectF> boxes;
    double bottom = s.plot.top();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double pointY = s.At(points[i].speed, points[i].drawn()).y();
        // With the box above ending at y 100 and a line height of 12, a point at y 95 would want
        // its label at 89, but gets 101. The 4 extra pixels of width are the padding PaintPoints
        // also counts.
        QRectF box(x, std::max(pointY - metrics.height() / 2, bottom + 1),
                   metrics.horizontalAdvance(texts[i]) + 4, metrics.height());
        // One pass, in the order of placing: a box pushed below one rectangle is compared with the
        // later ones from its new place, not with the earlier ones again.
        for (const QRectF& other : placed) {
            if (box.intersects(other))
                box.moveTop(other.bottom() + 1);
        }
        boxes.push_back(box);
        bottom = box.bottom();
    }
    // The whole column moves by the same amount, so the labels keep their order and gaps, though
    // they may now meet a text they had been moved away from.
    if (const double over = bottom - s.plot.bottom(); over > 0) {
        for (QRectF& box : boxes)
            box.translate(0, -over);
    }
    return boxes;
}

// True for an empty list of boxes. It compares boxes with placed texts only, not with each other.
bool ClearOf(const std::vector<QRectF>& boxes, const std::vector<QRectF>& placed) {
    return std::none_of(boxes.begin(), boxes.end(), [&](const QRectF& box) {
        return std::any_of(placed.begin(), placed.end(),
                           [&](const QRectF& other) { return box.intersects(other); });
    });
}

// The points with their labels in one column clear of every text placed before: right of the
// rightmost point, else left of the leftmost, else at the plot's left edge, where a label that
// would still overlap is left out. A thin line joins each label to its point. Returns how many
// labels it drew.
std::size_t PaintPoints(QPainter& painter, const Scale& s, std::vector<OperatingPoint> points,
                        const SpeedTorqueTexts& texts, std::vector<QRectF>& placed) {
    if (points.empty())
        return 0;
    const QFontMetricsF metrics(painter.font());
    // LabelColumn relies on this order. `points` is the function's own copy, so the caller's order
    // is untouched.
    std::sort(points.begin(), points.end(), [](const OperatingPoint& a, const OperatingPoint& b) {
        return a.drawn() > b.drawn();
    });
    std::vector<QString> names;
    double width = 0;
    double leftmost = s.plot.right();
    double rightmost = s.plot.left();
    for (const OperatingPoint& p : points) {
        names.push_back(PointText(p, texts));
        width = std::max(width, metrics.horizontalAdvance(names.back()) + 4);
        leftmost = std::min(leftmost, s.At(p.speed, p.drawn()).x());
        rightmost = std::max(rightmost, s.At(p.speed, p.drawn()).x());
    }
    // The candidates in order of preference. The second leaves room for the widest label, so that
    // even this one ends left of the leftmost point.
    const std::array<double, 3> columns{rightmost + kLabelGap, leftmost - kLabelGap - width,
                                        s.plot.left() + 2};
    std::vector<QRectF> boxes;
    bool onTheLeft = false;
    // A column that would stick out of the plot sideways is not tried. When none is clear, `boxes`
    // keeps the last one tried, and its labels are then judged one by one.
    for (const double x : columns) {
        if (x < s.plot.left() || x + width > s.plot.right())
            continue;
        boxes = LabelColumn(s, points, names, metrics, x, placed);
        onTheLeft = x < leftmost;
        if (ClearOf(boxes, placed))
            break;
    }
    // No column was wide enough to be tried; the one at the left edge is taken regardless of its
    // width.
    if (boxes.empty())
        boxes = LabelColumn(s, points, names, metrics, columns.back(), placed);
    std::vector<bool> shown(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Accepted boxes join `placed` at once, so each later label is tested against them too.
        // With the points sorted, the label of the higher torque wins.
        shown[i] = ClearOf({boxes[i]}, placed);
        if (shown[i])
            placed.push_back(boxes[i]);
    }
    // Three passes set the layers: joining lines at the bottom, label backgrounds and texts over
    // them, markers on top. A single pass would let one point's line run across another's label.
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!shown[i])
            continue;
        const QPointF anchor(onTheLeft ? boxes[i].right() : boxes[i].left(), boxes[i].center().y());
        painter.setPen(QPen(points[i].colour, 1));
        painter.drawLine(s.At(points[i].speed, points[i].drawn()), anchor);
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!shown[i])
            continue;
        painter.fillRect(boxes[i], QColor(255, 255, 255, 220));
        painter.setPen(points[i].colour.darker(130));
        painter.drawText(boxes[i].adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, names[i]);
    }
    // Every point gets its marker, also one whose label was left out.
    for (const OperatingPoint& p : points) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(p.colour);
        painter.drawEllipse(s.At(p.speed, p.drawn()), kMarker, kMarker);
    }
    painter.setBrush(Qt::NoBrush);
    return static_cast<std::size_t>(std::count(shown.begin(), shown.end(), true));
}

struct LegendEntry {
    // Points into the SpeedTorqueTexts the entries were made from, which must outlive them.
    const std::string* text;
    QColor colour;
    Qt::PenStyle line;  // Qt::NoPen for a zone's swatch
};

// The order is that of the rows. LegendSize counts five rows as a literal, so a change in the
// number of entries has to be made there as well.
std::array<LegendEntry, 5> LegendEntries(const SpeedTorqueTexts& texts) {
    return {{{&texts.continuous, kContinuousColour, Qt::NoPen},
             {&texts.intermittent, kIntermittentColour, Qt::NoPen},
             {&texts.beyond, kBeyondColour, Qt::NoPen},
             {&texts.available, kAvailableColour, Qt::SolidLine},
             {&texts.rated, kRatedColour, Qt::DashLine}}};
}

QSizeF LegendSize(const QFontMetricsF& metrics, const SpeedTorqueTexts& texts) {
    double width = 0;
    for (const LegendEntry& e : LegendEntries(texts))
        width = std::max(width, metrics.horizontalAdvance(FromUtf8(*e.text)));
    // The 16 pixels are 4 before the swatch, 6 between it and the text, and 6 after the longest
    // text. A line height of 12 gives (12 + 2) * 5 + 6 = 76, with 3 pixels free above and below
    // the rows. PaintLegend uses the same distances.
    return {kSwatch + width + 16, (metrics.height() + 2) * 5 + 6};
}

// Where the legend stands: in the plot's top right corner.
QRectF LegendBox(const QFontMetricsF& metrics, const Scale& s, const SpeedTorqueTexts& texts) {
    QRectF box(QPointF(0, 0), LegendSize(metrics, texts));
    // Half the gap lies above the legend; of the band that MakeScale keeps free, the other half is
    // left between the legend and the highest value, unless the data share was held at one half.
    box.moveTopRight(s.plot.topRight() + QPointF(-kLegendGap, kLegendGap / 2));
    return box;
}

void PaintLegend(QPainter& painter, const QRectF& box, const SpeedTorqueTexts& texts) {
    const QFontMetricsF metrics(painter.font());
    painter.setPen(QPen(Qt::gray, 1));
    painter.setBrush(QColor(255, 255, 255, 225));
    painter.drawRect(box);
    const double row = metrics.height() + 2;
    double y = box.top() + 3;
    for (const LegendEntry& e : LegendEntries(texts)) {
        const QRectF mark(box.left() + 4, y + 2, kSwatch, row - 4);
        // A zone shows as a filled box with a grey outline, a limit as a line in the style it has
        // in the plot.
        if (e.line == Qt::NoPen) {
            painter.setPen(QPen(Qt::gray, 1));
            painter.setBrush(e.colour);
            painter.drawRect(mark);
        } else {
            painter.setPen(QPen(e.colour, 2, e.line));
            painter.drawLine(QPointF(mark.left(), mark.center().y()),
                             QPointF(mark.right(), mark.center().y()));
        }
        painter.setPen(Qt::black);
        painter.drawText(QRectF(mark.right() + 6, y, box.right() - mark.right() - 6, row),
                         Qt::AlignLeft | Qt::AlignVCenter, FromUtf8(*e.text));
        y += row;
    }
    painter.setBrush(Qt::NoBrush);
}

QFont ChartFont() {
    // Sized in pixels, not points, so that text keeps its proportion to the margins, which are
    // pixels too, whatever the device's resolution.
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(kFontPixels);
    return font;
}

}  // namespace

// Expects an active painter and hands it back with its state as it was. The returned rectangles
// are in the painter's coordinates.
PlacedTexts PaintSpeedTorqueChart(QPainter& painter, const QRectF& area,
                                  const SpeedTorqueView& view, const SpeedTorqueTexts& texts) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(ChartFont());
    painter.fillRect(area, Qt::white);
    const QFontMetricsF metrics(painter.font());
    const double unit = TorqueUnitFactor(view.torqueDisplayUnit);
    const std::vector<OperatingPoint> points = OperatingPoints(view, texts, unit);
    // The legend's height comes first, because the torque axis is stretched to leave a band for
    // it; its position follows later from the finished scale.
    const Scale scale = MakeScale(area, view, points, unit, LegendSize(metrics, texts).height());
    PlacedLabels labels{painter, {}};
    painter.setPen(Qt::black);
    QRectF title;
    // Qt writes the rectangle the title really takes into `title`, and that is reserved, not the
    // whole top margin.
    painter.drawText(
        QRectF(area.left() + kMarginLeft, area.top(), area.width() - kMarginLeft, kMarginTop),
        Qt::AlignLeft | Qt::AlignVCenter, FromUtf8(texts.title), &title);
    labels.placed.push_back(title);
    painter.save();
    // The clip holds curves and zones inside the plot where their points run past the scale, and
    // is lifted before the axes, whose labels lie outside.
    painter.setClipRect(scale.plot);
    PaintZones(painter, scale, view, unit);
    PaintLimits(painter, scale, view, unit);
    painter.restore();
    const QRectF legend = LegendBox(metrics, scale, texts);
    // Reserved before any tick or point label is placed, though the legend is painted last, so
    // that it covers nothing drawn as text.
    labels.placed.push_back(legend);
    PaintAxes(painter, scale, texts, labels);
    const std::size_t pointLabels = PaintPoints(painter, scale, points, texts, labels.placed);
    PaintLegend(painter, legend, texts);
    painter.restore();
    return {std::move(labels.placed), pointLabels};
}

QSize SpeedTorqueChartFit(const SpeedTorqueView& view, const SpeedTorqueTexts& texts) {
    // Room for the curves beside the legend and the labels, and above the legend's band.
    constexpr double kCurveWidth = 240;
    constexpr double kCurveHeight = 120;
    const QFontMetricsF metrics(ChartFont());
    // Builds the points as the painting does, so the labels measured here are the ones that will
    // be drawn.
    const std::vector<OperatingPoint> points =
        OperatingPoints(view, texts, TorqueUnitFactor(view.torqueDisplayUnit));
    double labels = 0;
    for (const OperatingPoint& p : points)
        labels = std::max(labels, metrics.horizontalAdvance(PointText(p, texts)) + 4);
    const QSizeF legend = LegendSize(metrics, texts);
    const double columnHeight = static_cast<double>(points.size()) * (metrics.height() + 1);
    const double title = metrics.horizontalAdvance(FromUtf8(texts.title));
    // For a legend 120 wide and labels of 100, with a short title, this is 66 + 16 + 120 + 12 +
    // 100 + 20 + 240 = 574. A title longer than the content sets the width instead.
    const double width =
        kMarginLeft + kMarginRight +
        std::max(title, legend.width() + kLegendGap + labels + 2 * kLabelGap + kCurveWidth);
    // For a legend 76 high and four labels of 13 pixels each, this is 30 + 46 + 76 + 24 + 120 =
    // 296, the curve's height being more than the column's 52.
    const double height = kMarginTop + kMarginBottom + legend.height() + 2 * kLegendGap +
                          std::max(columnHeight, kCurveHeight);
    return QSizeF(width, height).toSize();
}

// The title goes in twice: into the SVG's metadata here, and into the drawing through the
// painting. The report of placed texts is not needed and is dropped.
QByteArray SpeedTorqueChartBytes(PictureFormat format, QSize size, const SpeedTorqueView& view,
                                 const SpeedTorqueTexts& texts) {
    return PictureBytes(format, size, FromUtf8(texts.title),
                        [&](QPainter& painter, const QRectF& area) {
                            PaintSpeedTorqueChart(painter, area, view, texts);
                        });
}

}  // namespace torvex
