#include "analysis/qt/SpeedTorqueChart.h"

#include <QBuffer>
#include <QImage>
#include <QPainterPath>
#include <QPolygonF>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "simulation/TorqueCurve.h"

namespace torvex {

namespace {

constexpr double kMarginLeft = 66;
constexpr double kMarginRight = 16;
constexpr double kMarginTop = 30;
constexpr double kMarginBottom = 46;
constexpr double kHeadroom = 1.15;  // space above the highest torque and right of the top speed
constexpr int kTargetTicks = 6;
constexpr int kFontPixels = 12;
constexpr double kMarker = 4;
constexpr double kLabelGap = 6;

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

// 1, 2 or 5 times a power of ten, giving about kTargetTicks steps over `range`.
double NiceStep(double range) {
    const double rough = range / kTargetTicks;
    const double power = std::pow(10, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    return 10 * power;
}

QString TickText(double value, double step) {
    const int decimals = std::clamp(static_cast<int>(-std::floor(std::log10(step))), 0, 6);
    return QString::number(value, 'f', decimals);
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

Scale MakeScale(const QRectF& area, const SpeedTorqueView& view,
                const std::vector<OperatingPoint>& points, double unit) {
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
    scale.speedMax = speed > 0 ? speed * (view.maxSpeed >= speed ? 1.05 : kHeadroom) : 1000;
    scale.torqueMax = torque > 0 ? torque * kHeadroom : 1;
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
    const double speedStep = NiceStep(s.speedMax);
    const double torqueStep = NiceStep(s.torqueMax);
    for (double v = speedStep; v < s.speedMax; v += speedStep)
        painter.drawLine(s.At(v, 0), s.At(v, s.torqueMax));
    for (double v = torqueStep; v < s.torqueMax; v += torqueStep)
        painter.drawLine(s.At(0, v), s.At(s.speedMax, v));
    painter.setPen(Qt::black);
    painter.drawRect(s.plot);
    for (double v = 0; v <= s.speedMax; v += speedStep) {
        const QString text = TickText(v, speedStep);
        const QPointF at = s.At(v, 0);
        painter.drawText(
            QPointF(at.x() - metrics.horizontalAdvance(text) / 2, at.y() + metrics.ascent() + 4),
            text);
    }
    for (double v = 0; v <= s.torqueMax; v += torqueStep) {
        const QString text = TickText(v, torqueStep);
        const QPointF at = s.At(0, v);
        painter.drawText(QPointF(at.x() - metrics.horizontalAdvance(text) - 4,
                                 at.y() + metrics.ascent() / 2 - 1),
                         text);
    }
    const QString speedTitle = QString::fromStdString(texts.speedAxis);
    painter.drawText(QPointF(s.plot.center().x() - metrics.horizontalAdvance(speedTitle) / 2,
                             s.plot.bottom() + 2 * metrics.height() + 6),
                     speedTitle);
    const QString torqueTitle = QString::fromStdString(texts.torqueAxis);
    painter.save();
    painter.translate(s.plot.left() - kMarginLeft + metrics.ascent() + 2, s.plot.center().y());
    painter.rotate(-90);
    painter.drawText(QPointF(-metrics.horizontalAdvance(torqueTitle) / 2, 0), torqueTitle);
    painter.restore();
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
        painter.drawLine(s.At(0, view.ratedTorque * unit),
                         s.At(view.maxSpeed, view.ratedTorque * unit));
    }
}

// Each point with its name and value on the right (on the left near the right edge); labels
// that would overlap are moved down below one another.
void PaintPoints(QPainter& painter, const Scale& s, std::vector<OperatingPoint> points) {
    const QFontMetricsF metrics(painter.font());
    std::sort(points.begin(), points.end(),
              [](const OperatingPoint& a, const OperatingPoint& b) { return a.torque > b.torque; });
    std::vector<QRectF> placed;
    for (const OperatingPoint& p : points) {
        const QPointF at = s.At(std::min(p.speed, s.speedMax), std::min(p.torque, s.torqueMax));
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(p.colour);
        painter.drawEllipse(at, kMarker, kMarker);
        painter.setBrush(Qt::NoBrush);
        const QString text = QString::fromStdString(*p.name) + QStringLiteral(" ") +
                             QString::number(p.torque, 'f', 3);
        QRectF box(0, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
        box.moveTopLeft({at.x() + kLabelGap, at.y() - metrics.height() / 2});
        if (box.right() > s.plot.right())
            box.moveRight(at.x() - kLabelGap);
        for (const QRectF& other : placed) {
            if (box.intersects(other))
                box.moveTop(other.bottom() + 1);
        }
        placed.push_back(box);
        painter.fillRect(box, QColor(255, 255, 255, 210));
        painter.setPen(p.colour.darker(130));
        painter.drawText(box.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

void PaintLegend(QPainter& painter, const Scale& s, const SpeedTorqueTexts& texts) {
    struct Entry {
        const std::string* text;
        QColor colour;
        Qt::PenStyle line;  // Qt::NoPen for a zone's swatch
    };
    const std::array<Entry, 5> entries{{{&texts.continuous, kContinuousColour, Qt::NoPen},
                                        {&texts.intermittent, kIntermittentColour, Qt::NoPen},
                                        {&texts.beyond, kBeyondColour, Qt::NoPen},
                                        {&texts.available, kAvailableColour, Qt::SolidLine},
                                        {&texts.rated, kRatedColour, Qt::DashLine}}};
    const QFontMetricsF metrics(painter.font());
    const double swatch = 18;
    double width = 0;
    for (const Entry& e : entries)
        width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(*e.text)));
    const double row = metrics.height() + 2;
    QRectF box(0, 0, swatch + width + 16, row * entries.size() + 6);
    box.moveTopRight(s.plot.topRight() + QPointF(-6, 6));
    painter.setPen(QPen(Qt::gray, 1));
    painter.setBrush(QColor(255, 255, 255, 225));
    painter.drawRect(box);
    double y = box.top() + 3;
    for (const Entry& e : entries) {
        const QRectF mark(box.left() + 4, y + 2, swatch, row - 4);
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
        painter.drawText(QRectF(mark.right() + 6, y, width + 4, row),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(*e.text));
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
    const Scale scale = MakeScale(area, view, points, unit);
    painter.setPen(Qt::black);
    painter.drawText(
        QRectF(area.left() + kMarginLeft, area.top(), area.width() - kMarginLeft, kMarginTop),
        Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(texts.title));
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

namespace {

bool IsSvgName(const std::string& path) {
    return QString::fromStdString(path).endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

QByteArray ChartBytes(bool svg, QSize size, const SpeedTorqueView& view,
                      const SpeedTorqueTexts& texts) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(QString::fromStdString(texts.title));
        QPainter painter(&generator);
        PaintSpeedTorqueChart(painter, QRectF(QPointF(0, 0), size), view, texts);
    } else {
        QImage image(size, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            PaintSpeedTorqueChart(painter, QRectF(QPointF(0, 0), size), view, texts);
        }
        image.save(&buffer, "PNG");
    }
    return bytes;
}

}  // namespace

Expected<void, std::string> SaveSpeedTorqueChart(const std::string& path, QSize size,
                                                 const SpeedTorqueView& view,
                                                 const SpeedTorqueTexts& texts) {
    const QByteArray bytes = ChartBytes(IsSvgName(path), size, view, texts);
    if (bytes.isEmpty())
        return Unexpected(path + ": the picture cannot be encoded");
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return Unexpected(path + ": " + file.errorString().toStdString());
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return Unexpected(path + ": " + file.errorString().toStdString());
    }
    if (!file.commit())
        return Unexpected(path + ": " + file.errorString().toStdString());
    return {};
}

}  // namespace torvex
