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
#include "simulation/TorqueCurve.h"

namespace torvex {

namespace {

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

// Speeds and torques as drawn: min-1 across, the form's torque unit up.
struct Scale {
    QRectF plot;
    double speedMax = 1;
    double torqueMax = 1;

    QPointF At(double speed, double torque) const {
        return {plot.left() + speed / speedMax * plot.width(),
                plot.bottom() - torque / torqueMax * plot.height()};
    }
};

double Finite(double value) {
    return std::isfinite(value) ? value : 0;
}

struct OperatingPoint {
    double speed;
    double torque;
    const std::string* name;
    QColor colour;
};

std::vector<OperatingPoint> OperatingPoints(const SpeedTorqueView& view,
                                            const SpeedTorqueTexts& texts, double unit) {
    if (!view.hasMove)
        return {};
    std::vector<OperatingPoint> points{
        {view.topSpeed, std::fabs(view.move.accel) * unit, &texts.accel, QColor(200, 30, 30)},
        {view.topSpeed, std::fabs(view.move.constant) * unit, &texts.constant,
         QColor(30, 110, 200)},
        {view.topSpeed, std::fabs(view.move.decel) * unit, &texts.decel, QColor(220, 120, 0)},
    };
    if (view.rmsTorque)
        points.push_back({view.meanSpeed, *view.rmsTorque * unit, &texts.rms, Qt::black});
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
        torque = std::max(torque, p.torque);
    }
    Scale scale;
    scale.plot = area.adjusted(kMarginLeft, kMarginTop, -kMarginRight, -kMarginBottom);
    const double dataShare = std::max(0.5, 1 - (legendHeight + kLegendGap) / scale.plot.height());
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

void PaintZones(QPainter& painter, const Scale& s, const SpeedTorqueView& view, double unit) {
    painter.fillRect(s.plot, kBeyondColour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kIntermittentColour);
    painter.drawPolygon(UnderCurve(s, view, unit, std::numeric_limits<double>::infinity()));
    painter.setBrush(kContinuousColour);
    painter.drawPolygon(UnderCurve(s, view, unit, view.ratedTorque * unit));
    painter.setBrush(Qt::NoBrush);
}

void PaintAxes(QPainter& painter, const Scale& s, const SpeedTorqueTexts& texts) {
    const QFontMetricsF metrics(painter.font());
    painter.setPen(QPen(QColor(0, 0, 0, 40), 1, Qt::DotLine));
    const std::vector<AxisTick> speedTicks =
        FittingTicks(AxisScale::Linear, 0, s.speedMax, kMostTicks, s.plot.width(),
                     [&](const std::string& label) {
                         return metrics.horizontalAdvance(FromUtf8(label)) * kLabelSpacing;
                     });
    const std::vector<AxisTick> torqueTicks =
        AxisTicks(AxisScale::Linear, 0, s.torqueMax, kMostTicks);
    for (const AxisTick& tick : speedTicks)
        painter.drawLine(s.At(tick.value, 0), s.At(tick.value, s.torqueMax));
    for (const AxisTick& tick : torqueTicks)
        painter.drawLine(s.At(0, tick.value), s.At(s.speedMax, tick.value));
    painter.setPen(Qt::black);
    painter.drawRect(s.plot);
    for (const AxisTick& tick : speedTicks) {
        const QString text = FromUtf8(tick.text);
        const QPointF at = s.At(tick.value, 0);
        painter.drawText(
            QPointF(at.x() - metrics.horizontalAdvance(text) / 2, at.y() + metrics.ascent() + 4),
            text);
    }
    for (const AxisTick& tick : torqueTicks) {
        const QString text = FromUtf8(tick.text);
        const QPointF at = s.At(0, tick.value);
        painter.drawText(QPointF(at.x() - metrics.horizontalAdvance(text) - 4,
                                 at.y() + metrics.ascent() / 2 - 1),
                         text);
    }
    const QString speedTitle = FromUtf8(texts.speedAxis);
    painter.drawText(QPointF(s.plot.center().x() - metrics.horizontalAdvance(speedTitle) / 2,
                             s.plot.bottom() + 2 * metrics.height() + 6),
                     speedTitle);
    const QString torqueTitle = FromUtf8(texts.torqueAxis);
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
            const double share = q.torque <= rated ? 0 : (q.torque - rated) / (q.torque - p.torque);
            return q.speed + share * (p.speed - q.speed);
        }
    }
    return view.maxSpeed;
}

void PaintLimits(QPainter& painter, const Scale& s, const SpeedTorqueView& view, double unit) {
    if (view.available.size() >= 2) {
        QPolygonF curve;
        for (const SpeedTorquePoint& p : view.available)
            curve << s.At(p.speed, p.torque * unit);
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

QString PointText(const OperatingPoint& p) {
    return FromUtf8(*p.name) + QStringLiteral(" ") + QString::number(p.torque, 'f', 3);
}

// The points with one column of labels, highest torque first, right of the rightmost point (left
// of the leftmost where the plot has no room): a label moves down where it would overlap the one
// above, the column moves up where it would leave the plot, and a thin line joins each label to
// its point.
void PaintPoints(QPainter& painter, const Scale& s, std::vector<OperatingPoint> points) {
    if (points.empty())
        return;
    const QFontMetricsF metrics(painter.font());
    std::sort(points.begin(), points.end(),
              [](const OperatingPoint& a, const OperatingPoint& b) { return a.torque > b.torque; });
    double width = 0;
    double leftmost = s.plot.right();
    double rightmost = s.plot.left();
    for (const OperatingPoint& p : points) {
        width = std::max(width, metrics.horizontalAdvance(PointText(p)) + 4);
        leftmost = std::min(leftmost, s.At(p.speed, p.torque).x());
        rightmost = std::max(rightmost, s.At(p.speed, p.torque).x());
    }
    const bool onTheRight = rightmost + kLabelGap + width <= s.plot.right();
    const double x = onTheRight ? rightmost + kLabelGap
                                : std::max(s.plot.left() + 2, leftmost - kLabelGap - width);
    std::vector<QRectF> boxes;
    double bottom = -std::numeric_limits<double>::infinity();
    for (const OperatingPoint& p : points) {
        const double y = std::max(s.At(p.speed, p.torque).y() - metrics.height() / 2, bottom + 1);
        boxes.emplace_back(x, y, metrics.horizontalAdvance(PointText(p)) + 4, metrics.height());
        bottom = boxes.back().bottom();
    }
    if (const double over = bottom - s.plot.bottom(); over > 0) {
        for (QRectF& box : boxes)
            box.translate(0, -over);
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF anchor(onTheRight ? boxes[i].left() : boxes[i].right(),
                             boxes[i].center().y());
        painter.setPen(QPen(points[i].colour, 1));
        painter.drawLine(s.At(points[i].speed, points[i].torque), anchor);
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        painter.fillRect(boxes[i], QColor(255, 255, 255, 220));
        painter.setPen(points[i].colour.darker(130));
        painter.drawText(boxes[i].adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         PointText(points[i]));
    }
    for (const OperatingPoint& p : points) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(p.colour);
        painter.drawEllipse(s.At(p.speed, p.torque), kMarker, kMarker);
    }
    painter.setBrush(Qt::NoBrush);
}

struct LegendEntry {
    const std::string* text;
    QColor colour;
    Qt::PenStyle line;  // Qt::NoPen for a zone's swatch
};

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
    return {kSwatch + width + 16, (metrics.height() + 2) * 5 + 6};
}

void PaintLegend(QPainter& painter, const Scale& s, const SpeedTorqueTexts& texts) {
    const QFontMetricsF metrics(painter.font());
    QRectF box(QPointF(0, 0), LegendSize(metrics, texts));
    box.moveTopRight(s.plot.topRight() + QPointF(-kLegendGap, kLegendGap / 2));
    painter.setPen(QPen(Qt::gray, 1));
    painter.setBrush(QColor(255, 255, 255, 225));
    painter.drawRect(box);
    const double row = metrics.height() + 2;
    double y = box.top() + 3;
    for (const LegendEntry& e : LegendEntries(texts)) {
        const QRectF mark(box.left() + 4, y + 2, kSwatch, row - 4);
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
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(kFontPixels);
    return font;
}

}  // namespace

void PaintSpeedTorqueChart(QPainter& painter, const QRectF& area, const SpeedTorqueView& view,
                           const SpeedTorqueTexts& texts) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(ChartFont());
    painter.fillRect(area, Qt::white);
    const double unit = TorqueUnitFactor(view.torqueDisplayUnit);
    const std::vector<OperatingPoint> points = OperatingPoints(view, texts, unit);
    const Scale scale = MakeScale(area, view, points, unit,
                                  LegendSize(QFontMetricsF(painter.font()), texts).height());
    painter.setPen(Qt::black);
    painter.drawText(
        QRectF(area.left() + kMarginLeft, area.top(), area.width() - kMarginLeft, kMarginTop),
        Qt::AlignLeft | Qt::AlignVCenter, FromUtf8(texts.title));
    painter.save();
    painter.setClipRect(scale.plot);
    PaintZones(painter, scale, view, unit);
    PaintLimits(painter, scale, view, unit);
    painter.restore();
    PaintAxes(painter, scale, texts);
    PaintPoints(painter, scale, points);
    PaintLegend(painter, scale, texts);
    painter.restore();
}

QByteArray SpeedTorqueChartBytes(PictureFormat format, QSize size, const SpeedTorqueView& view,
                                 const SpeedTorqueTexts& texts) {
    return PictureBytes(format, size, FromUtf8(texts.title),
                        [&](QPainter& painter, const QRectF& area) {
                            PaintSpeedTorqueChart(painter, area, view, texts);
                        });
}

}  // namespace torvex
