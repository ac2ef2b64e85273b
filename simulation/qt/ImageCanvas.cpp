#include "simulation/qt/ImageCanvas.h"

#include <QFontMetricsF>
#include <QPen>
#include <QString>
#include <QtMath>

#include "base/qt/Utf8Text.h"

namespace torvex {
namespace {

constexpr double kGraphDpi = 96;
constexpr int kGraphDotsPerMeter = 3780;  // 96 dpi

QPen PenFor(PenKind kind) {
    switch (kind) {
        case PenKind::Grid:
            return QPen(QBrush(Qt::black), 1, Qt::DotLine, Qt::SquareCap);
        case PenKind::Speed:
            return QPen(QBrush(QColor(0, 0, 255)), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        case PenKind::Torque:
            return QPen(QBrush(QColor(255, 0, 0)), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        case PenKind::Axis:
        default:
            return QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::SquareCap);
    }
}

bool IsThin(PenKind kind) {
    return kind == PenKind::Axis || kind == PenKind::Grid;
}

// The last pixel a line from `from` to `to` covers when its end point is left out: one step
// back along the longer axis.
QPoint PointBeforeEnd(QPoint from, QPoint to) {
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const double steps = qMax(qAbs(dx), qAbs(dy));
    return to - QPoint(qRound(dx / steps), qRound(dy / steps));
}

// The label font: the cell (ascent plus descent) is 10 pixels, so the em is a little smaller.
QFont MakeLabelFont() {
    // Measured on a large size for precision, given in points at the graph images' 96 dpi.
    constexpr int kMeasurePixels = 100;
    QFont font(QStringLiteral("IPAPGothic"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kMeasurePixels);
    const QFontMetricsF metrics(font);
    const double emPixels = kLabelHeight * kMeasurePixels / metrics.height();
    font.setPointSizeF(emPixels * 72.0 / kGraphDpi);
    return font;
}

}  // namespace

QFont GraphLabelFont() {
    static const QFont font = MakeLabelFont();
    return font;
}

QImage MakeGraphImage(int width, int height) {
    QImage image(qMax(width, 1), qMax(height, 1), QImage::Format_RGB32);
    image.setDotsPerMeterX(kGraphDotsPerMeter);
    image.setDotsPerMeterY(kGraphDotsPerMeter);
    image.fill(Qt::white);
    return image;
}

ImageCanvas::~ImageCanvas() {
    FlushPolyline();
}

ImageCanvas::ImageCanvas(QImage& image)
    : painter_(&image), labelMetrics_(GraphLabelFont(), &image) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setFont(GraphLabelFont());
    SelectPen(PenKind::Axis);
}

void ImageCanvas::Frame(int width, int height) {
    FlushPolyline();
    const QPen pen = painter_.pen();
    painter_.fillRect(0, 0, width, height, Qt::white);
    painter_.setPen(PenFor(PenKind::Axis));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(0, 0, width - 1, height - 1);
    painter_.setPen(pen);
}

void ImageCanvas::Erase(int left, int top, int right, int bottom) {
    FlushPolyline();
    painter_.fillRect(left, top, right - left, bottom - top, Qt::white);
}

void ImageCanvas::SelectPen(PenKind pen) {
    FlushPolyline();
    pen_ = pen;
    painter_.setPen(PenFor(pen));
}

void ImageCanvas::MoveTo(Point to) {
    FlushPolyline();
    position_ = QPoint(to.x, to.y);
}

void ImageCanvas::LineTo(Point to) {
    const QPoint end(to.x, to.y);
    if (IsThin(pen_)) {
        // Thin lines stop one pixel short of their end point.
        if (end != position_) {
            painter_.drawLine(position_, PointBeforeEnd(position_, end));
        }
    } else {
        // The 2-pixel pens draw their whole length, as wide pens do; a run of them is painted
        // as one polyline.
        if (polyline_.isEmpty()) {
            polyline_ << position_;
        }
        polyline_ << end;
    }
    position_ = end;
}

void ImageCanvas::FlushPolyline() {
    if (polyline_.size() > 1) {
        painter_.drawPolyline(polyline_);
    }
    polyline_.clear();
}

int ImageCanvas::LabelWidth(std::string_view text) const {
    return qCeil(labelMetrics_.horizontalAdvance(FromUtf8(text)));
}

void ImageCanvas::Label(Point at, TextAnchor anchor, std::string_view text) {
    FlushPolyline();
    const QString label = FromUtf8(text);
    const QFontMetricsF& metrics = labelMetrics_;
    const double width = metrics.horizontalAdvance(label);
    double left = anchor == TextAnchor::TopCentre ? at.x - width / 2 : at.x - width;
    const double top = anchor == TextAnchor::TopCentre ? at.y : at.y - metrics.ascent();
    // A label too wide for the room left of its anchor is narrowed to fit instead of losing
    // its leading digits at the image's edge.
    const double room = anchor == TextAnchor::TopCentre ? 2.0 * (at.x - 1) : at.x - 1.0;
    const double squeeze = width > room && room > 0 ? room / width : 1.0;
    if (squeeze < 1.0) {
        left = anchor == TextAnchor::TopCentre ? 1.0 : at.x - width * squeeze;
    }
    const QPen pen = painter_.pen();
    painter_.save();
    painter_.translate(left, top);
    painter_.scale(squeeze, 1.0);
    painter_.fillRect(QRectF(0, 0, width, metrics.height()), Qt::white);
    painter_.setPen(Qt::black);
    painter_.drawText(QPointF(0, metrics.ascent()), label);
    painter_.restore();
    painter_.setPen(pen);
}

}  // namespace torvex
