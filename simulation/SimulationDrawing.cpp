/*
 * Draws the speed and torque graphs on two canvases and gathers the values that come out of the
 * drawing. Each graph starts with the shared base, then adds its zero line, its curve and its time
 * labels; value labels are a separate pass that can replace themselves. The torque drawing yields
 * the full scales, which DrawSimulation puts into a copy of the profile before the value labels
 * and readouts are made from it. Without a calculated move the curves are left out, while base,
 * axes and labels are still drawn.
 */
#include "simulation/SimulationDrawing.h"

#include "engine/NumberText.h"
#include "simulation/LabelSpacing.h"
#include "simulation/Truncate.h"

namespace torvex {
namespace {

void DrawLabels(Canvas& canvas, const std::vector<GraphLabel>& labels) {
    for (const GraphLabel& label : labels) {
        canvas.Label(label.at, label.anchor, label.text);
    }
}

// The title, then as many time values as stand clear of each other and of the title.
void DrawTimeLabels(Canvas& canvas, const GraphGeometry& g, double totalTime,
                    std::string_view title) {
    // The title is drawn whatever its neighbours and then serves as the obstacle. Time values are
    // shifted inside the width before they are spaced, because the shift changes the gaps between
    // them.
    const GraphLabel titleLabel = TimeAxisTitle(g, title);
    canvas.Label(titleLabel.at, titleLabel.anchor, titleLabel.text);
    DrawLabels(canvas, SpacedLabels(InsideWidth(TimeValueLabels(g, totalTime), canvas, g.width),
                                    canvas, {titleLabel}));
}

void DrawPolyline(Canvas& canvas, const std::vector<Point>& points) {
    if (points.empty()) {
        return;
    }
    canvas.MoveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        canvas.LineTo(points[i]);
    }
}

}  // namespace

void DrawGraphBase(Canvas& canvas, const GraphGeometry& g) {
    canvas.Frame(g.width, g.height);
    canvas.SelectPen(PenKind::Grid);
    for (int i = 1; i <= 11; ++i) {
        canvas.Line({g.left, g.Row(i)}, {g.right, g.Row(i)});
    }
    for (int i = 2; i <= 12; ++i) {
        canvas.Line({g.Column(i), g.bottom}, {g.Column(i), g.top});
    }
    // The axis pen stays selected on return; both graph functions draw their horizontal axis with
    // it before choosing their own pen.
    canvas.SelectPen(PenKind::Axis);
    canvas.Line({g.left, g.bottom}, {g.left, g.top});
}

std::vector<Point> SpeedTrapezoid(const GraphGeometry& g, const MotionProfile& profile) {
    if (!HoldsMove(profile)) {
        return {};
    }
    const double ta = profile.accelTime;
    const double tc = profile.constTime;
    const double s3 = (ta + tc) + profile.decelTime;
    // Phase times become shares of the time width: for 1 s, 2 s and 1 s the top corners lie at 1/4
    // and 3/4 of it. Without constant speed both corners coincide and the shape is a triangle.
    const double x1 = (ta / s3) * g.timeWidth + g.left;
    const double x2 = ((ta + tc) / s3) * g.timeWidth + g.left;
    return {
        {g.left, g.bottom}, {TruncToInt(x1), g.top}, {TruncToInt(x2), g.top}, {g.right, g.bottom}};
}

void DrawSpeedGraph(Canvas& canvas, const GraphGeometry& g, const MotionProfile& profile,
                    std::string_view timeTitle) {
    DrawGraphBase(canvas, g);
    canvas.Line({g.left, g.bottom}, {g.right, g.bottom});
    canvas.SelectPen(PenKind::Speed);
    DrawPolyline(canvas, SpeedTrapezoid(g, profile));
    DrawTimeLabels(canvas, g, profile.totalTime, timeTitle);
}

TorqueDrawing DrawTorqueGraph(Canvas& canvas, const GraphGeometry& g, const MotionProfile& profile,
                              const TorqueInputs& torque, int torqueDisplayUnit,
                              std::string_view timeTitle) {
    DrawGraphBase(canvas, g);
    canvas.Line({g.left, g.middle}, {g.right, g.middle});
    canvas.SelectPen(PenKind::Torque);

    const TorqueLevels levels = ComputeTorqueLevels(torque, profile.verticalMechanism == 1);
    const double k = TorqueUnitFactor(torqueDisplayUnit);
    TorqueDrawing out;
    // Set even when there is no move, since the value labels are drawn regardless.
    out.fullScale = levels.fullScale;
    // Dividing by k brings the shown unit back to N·m before the query factor applies: 20.4 kgf·cm
    // / 10.2 = 2.
    out.fullScaleQuery = (levels.fullScale / k) * profile.torqueQueryFactor;
    if (HoldsMove(profile)) {
        const TorqueCurve curve = ComputeTorqueCurve(g, levels, profile);
        // The first segment starts on the zero line at the value axis.
        canvas.MoveTo({g.left, g.middle});
        for (const Point& point : curve.points) {
            canvas.LineTo(point);
        }
        out.loadFactor = LoadFactorText(curve.sumOfSquares, g, profile, levels, torqueDisplayUnit);
    }
    DrawTimeLabels(canvas, g, profile.totalTime, timeTitle);
    return out;
}

// The sum is in squared pixels, so it must come from a curve drawn on a geometry of the same
// height and with the same levels; only then does the pixel scale cancel against the rated
// torque's height.
std::string LoadFactorText(double sumOfSquares, const GraphGeometry& g,
                           const MotionProfile& profile, const TorqueLevels& levels,
                           int torqueDisplayUnit) {
    return FormatResult(LoadFactor(sumOfSquares, g.height, profile.ratedTorque,
                                   TorqueUnitFactor(torqueDisplayUnit), levels.fullScale));
}

void DrawValueLabels(Canvas& canvas, const GraphGeometry& g,
                     const std::vector<GraphLabel>& labels) {
    // Old labels must go first, as a new set may keep fewer of them. Starting at 1 spares the
    // outline on the left and top edges.
    canvas.Erase(1, 1, g.left, g.labelTop);
    canvas.SelectPen(PenKind::Axis);
    DrawLabels(canvas, SpacedLabels(labels, canvas));
}

// The profile is passed apart from the inputs because DrawSimulation hands over its updated copy,
// not the one in `in`.
std::vector<GraphLabel> ValueLabelsFor(GraphKind kind, const GraphGeometry& g,
                                       const SimulationInputs& in, const MotionProfile& profile) {
    if (kind == GraphKind::Speed) {
        const PulseCommands commands = ComputePulseCommands(in.drive, profile);
        return SpeedValueLabels(
            g, SpeedValueScale(in.speedGraphUnit, profile, in.speedDisplayUnit, commands.speed));
    }
    return TorqueValueLabels(g, TorqueValueScale(in.torqueGraphUnit, profile));
}

SimulationOutputs DrawSimulation(Canvas& speedCanvas, const GraphGeometry& speedGeometry,
                                 Canvas& torqueCanvas, const GraphGeometry& torqueGeometry,
                                 const SimulationInputs& in) {
    SimulationOutputs out;
    out.profile = in.profile;
    DrawSpeedGraph(speedCanvas, speedGeometry, in.profile, in.timeTitle);
    const TorqueDrawing torque = DrawTorqueGraph(torqueCanvas, torqueGeometry, in.profile,
                                                 in.torque, in.torqueDisplayUnit, in.timeTitle);
    // Both scales must be stored before ValueLabelsFor runs below, or the labels would be made
    // from the scales of the input profile.
    out.profile.torqueFullScale = torque.fullScale;
    out.profile.torqueFullScaleQuery = torque.fullScaleQuery;
    out.loadFactor = torque.loadFactor;
    DrawValueLabels(speedCanvas, speedGeometry,
                    ValueLabelsFor(GraphKind::Speed, speedGeometry, in, out.profile));
    DrawValueLabels(torqueCanvas, torqueGeometry,
                    ValueLabelsFor(GraphKind::Torque, torqueGeometry, in, out.profile));
    out.readouts = ComputePulseReadouts(in.drive, out.profile, in.choices);
    return out;
}

}  // namespace torvex
