#include "simulation/TorqueCurve.h"

#include <cmath>

#include "simulation/Truncate.h"
#include "units/DisplayUnits.h"
#include "units/UnitConversion.h"

namespace torvex {

TorqueLevels ComputeTorqueLevels(const TorqueInputs& in, bool verticalMechanism) {
    TorqueLevels levels;
    const bool goingDown = verticalMechanism && in.direction != 0;
    if (goingDown) {
        levels.accel = in.accel;
        levels.constant = -in.external - in.friction - in.gravity;
    } else {
        levels.accel = in.total;
        levels.constant = in.total - in.accel;
    }
    levels.decel = levels.constant - (in.decelRatio * in.accel) / 100;
    levels.fullScale =
        goingDown ? std::fmax(std::fabs(levels.accel), std::fabs(levels.decel)) : in.total;
    return levels;
}

double TorqueUnitFactor(int torqueDisplayUnit) {
    return torqueDisplayUnit == kTorqueKgfcm ? kKgfcmPerNm : 1.0;
}

TorqueCurve ComputeTorqueCurve(const GraphGeometry& g, const TorqueLevels& levels,
                               const MotionProfile& profile) {
    const double ta = profile.accelTime;
    const double tc = profile.constTime;
    const double td = profile.decelTime;
    const double tau = profile.torqueTimeConstant;
    const double dt = ((ta + tc) + td) / 1000;

    const double hs = (5 * g.height) / 13;
    const double f = levels.fullScale;
    const double a = f == 0 ? 0 : (levels.accel / f) * hs;
    const double c = f == 0 ? 0 : (levels.constant / f) * hs;
    const double d = f == 0 ? 0 : (levels.decel / f) * hs;

    const double ym = g.middle;
    double heldAccel = ym;
    double heldConst = ym;
    TorqueCurve curve;
    curve.points.reserve(kTorqueCurvePoints);
    for (int i = 0; i < kTorqueCurvePoints; ++i) {
        const int x = (i * g.width) / 1300 + g.left;
        const double t = i * dt;
        double y = 0;
        if (ta > t) {
            y = ym - (1 - std::exp(-(t / tau))) * a;
            heldAccel = y;
            heldConst = y;
        } else if (tc == 0 || (ta + tc) <= t) {
            y = (1 - std::exp(-((t - (ta + tc)) / tau))) * ((ym - heldConst) - d) + heldConst;
        } else {
            y = (1 - std::exp(-((t - ta) / tau))) * ((ym - heldAccel) - c) + heldAccel;
            heldConst = y;
        }
        curve.sumOfSquares += (y - ym) * (y - ym);
        curve.points.push_back({x, TruncToInt(y)});
    }
    return curve;
}

double LoadFactor(double sumOfSquares, int height, double ratedTorque, double unitFactor,
                  double fullScale) {
    const double ratedHeight = height * ((ratedTorque * unitFactor) / fullScale) * 5.0 / 13.0;
    const float meanSquare =
        static_cast<float>((sumOfSquares / 1000) / (ratedHeight * ratedHeight));
    const float rms = static_cast<float>(std::sqrt(static_cast<double>(meanSquare)));
    return rms * 100.0;
}

}  // namespace torvex
