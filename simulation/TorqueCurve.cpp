#include "simulation/TorqueCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/NumberText.h"
#include "simulation/Truncate.h"
#include "units/DisplayUnits.h"
#include "units/UnitConversion.h"

namespace torvex {

TorqueInputs TorqueInputsOf(const SizingCase& form, const SizingResult& result) {
    return {.total = ReadNumber(result.totalTorque),
            .accel = ReadNumber(result.accelTorque),
            .external = ReadNumber(result.extTorque),
            .friction = ReadNumber(result.frictionTorque),
            .gravity = ReadNumber(result.gravityTorque),
            .decelRatio = ReadNumber(form.decelRatio),
            .direction = form.direction};
}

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

namespace {

// After this many time constants the lag has settled: exp(-x) is below 2^-54, so 1 - exp(-x)
// rounds to exactly 1 and the exponential need not be taken.
constexpr double kSettledTimeConstants = 38;

// The share of a step that a first-order lag has reached after x time constants.
double Rise(double x) {
    return x >= kSettledTimeConstants ? 1.0 : 1 - std::exp(-x);
}

// One curve being walked: the pixel heights of its three levels, the positions it holds from
// one phase into the next, and which of the walk's time constants is its.
struct CurveWalk {
    double accel = 0;
    double constant = 0;
    double decel = 0;
    double heldAccel = 0;
    double heldConst = 0;
    std::size_t lag = 0;
};

enum class Phase { Accel, Constant, Decel };

// The phase of the move at time t, and the time since that phase began.
struct PhasePoint {
    Phase phase;
    double since;
};

PhasePoint PhaseAt(double t, double ta, double tc) {
    if (ta > t) {
        return {Phase::Accel, t};
    }
    if (tc == 0 || (ta + tc) <= t) {
        return {Phase::Decel, t - (ta + tc)};
    }
    return {Phase::Constant, t - ta};
}

// Each curve's next y into `ys`, with the rises of the time constants in this phase, and what
// it holds for the next phase.
void Step(std::vector<CurveWalk>& walks, Phase phase, const std::vector<double>& rise, double ym,
          std::vector<double>& ys) {
    switch (phase) {
        case Phase::Accel:
            for (std::size_t n = 0; n < walks.size(); ++n) {
                CurveWalk& w = walks[n];
                ys[n] = ym - rise[w.lag] * w.accel;
                w.heldAccel = ys[n];
                w.heldConst = ys[n];
            }
            break;
        case Phase::Decel:
            for (std::size_t n = 0; n < walks.size(); ++n) {
                const CurveWalk& w = walks[n];
                ys[n] = rise[w.lag] * ((ym - w.heldConst) - w.decel) + w.heldConst;
            }
            break;
        case Phase::Constant:
            for (std::size_t n = 0; n < walks.size(); ++n) {
                CurveWalk& w = walks[n];
                w.heldConst = rise[w.lag] * ((ym - w.heldAccel) - w.constant) + w.heldAccel;
                ys[n] = w.heldConst;
            }
            break;
    }
}

// Walks the 1000 points of each curve over the move times of `move`, handing the curve's index,
// the point's index and its real y to `visit`, and gives each curve's sum of the squared heights
// over zero in `sums`. Each point's lag is taken once for each distinct time constant, and not at
// all once it has settled. The drawing and the load factors walk the same way, so they cannot
// disagree.
template <class Visit>
void WalkTorqueCurves(const GraphGeometry& g, const MotionProfile& move,
                      std::span<const CurveOfMove> curves, std::span<double> sums, Visit visit) {
    const double ta = move.accelTime;
    const double tc = move.constTime;
    const double td = move.decelTime;
    const double dt = ((ta + tc) + td) / 1000;
    const double hs = (5 * g.height) / 13;
    const double ym = g.middle;

    std::vector<double> timeConstants;
    std::vector<CurveWalk> walks;
    walks.reserve(curves.size());
    for (const CurveOfMove& curve : curves) {
        const double f = curve.levels.fullScale;
        const auto lag = static_cast<std::size_t>(
            std::find(timeConstants.begin(), timeConstants.end(), curve.timeConstant) -
            timeConstants.begin());
        if (lag == timeConstants.size()) {
            timeConstants.push_back(curve.timeConstant);
        }
        walks.push_back({.accel = f == 0 ? 0 : (curve.levels.accel / f) * hs,
                         .constant = f == 0 ? 0 : (curve.levels.constant / f) * hs,
                         .decel = f == 0 ? 0 : (curve.levels.decel / f) * hs,
                         .heldAccel = ym,
                         .heldConst = ym,
                         .lag = lag});
    }
    std::vector<double> rise(timeConstants.size());
    std::vector<double> ys(walks.size());
    std::vector<double> squares(walks.size());
    std::fill(sums.begin(), sums.end(), 0.0);
    int i = 0;
    while (i < kTorqueCurvePoints) {
        const PhasePoint at = PhaseAt(i * dt, ta, tc);
        bool settled = true;
        for (std::size_t k = 0; k < timeConstants.size(); ++k) {
            const double x = at.since / timeConstants[k];
            rise[k] = Rise(x);
            settled = settled && x >= kSettledTimeConstants;
        }
        // Once every lag has settled, each curve holds its level to the end of the phase: the
        // points up to there repeat this one.
        int end = i + 1;
        if (settled) {
            while (end < kTorqueCurvePoints && PhaseAt(end * dt, ta, tc).phase == at.phase) {
                ++end;
            }
        }
        Step(walks, at.phase, rise, ym, ys);
        for (std::size_t n = 0; n < walks.size(); ++n) {
            squares[n] = (ys[n] - ym) * (ys[n] - ym);
        }
        for (int point = i; point < end; ++point) {
            for (std::size_t n = 0; n < walks.size(); ++n) {
                sums[n] += squares[n];
                visit(n, point, ys[n]);
            }
        }
        i = end;
    }
}

}  // namespace

TorqueCurve ComputeTorqueCurve(const GraphGeometry& g, const TorqueLevels& levels,
                               const MotionProfile& profile) {
    TorqueCurve curve;
    curve.points.reserve(kTorqueCurvePoints);
    const CurveOfMove only[] = {{levels, profile.torqueTimeConstant}};
    WalkTorqueCurves(g, profile, only, std::span(&curve.sumOfSquares, 1),
                     [&](std::size_t, int i, double y) {
                         curve.points.push_back({(i * g.width) / 1300 + g.left, TruncToInt(y)});
                     });
    return curve;
}

void TorqueCurveSumsOfSquares(const GraphGeometry& g, const MotionProfile& move,
                              std::span<const CurveOfMove> curves, std::span<double> sums) {
    WalkTorqueCurves(g, move, curves, sums, [](std::size_t, int, double) {});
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
