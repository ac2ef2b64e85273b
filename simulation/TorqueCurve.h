#pragma once

#include <span>
#include <vector>

#include "engine/MotionProfile.h"
#include "engine/SizingCase.h"
#include "engine/SizingResult.h"
#include "simulation/Canvas.h"
#include "simulation/GraphGeometry.h"

namespace torvex {

// The torque results of the form read as numbers, all in the shown torque unit, with the
// deceleration ratio (percent) and the direction selection (0 up, 1 down).
struct TorqueInputs {
    double total = 0;
    double accel = 0;
    double external = 0;
    double friction = 0;
    double gravity = 0;
    double decelRatio = 0;
    int direction = 0;
};

// The torque inputs of a calculated case: its torque result texts, its deceleration ratio and
// its direction, as the torque graph reads them.
TorqueInputs TorqueInputsOf(const SizingCase& form, const SizingResult& result);

// The torque of each phase of the move and the torque drawn on the top grid line.
struct TorqueLevels {
    double accel = 0;
    double constant = 0;
    double decel = 0;
    double fullScale = 0;
};

// Levels of the move. A vertical mechanism going down is driven by the acceleration torque alone
// and holds the load against gravity at constant speed; every other move starts at the total.
TorqueLevels ComputeTorqueLevels(const TorqueInputs& in, bool verticalMechanism);

// 1 when torques are shown in N·m, 10.2 when in kgf·cm.
double TorqueUnitFactor(int torqueDisplayUnit);

// The drawn torque curve: 1000 points approaching each phase level as a first-order lag, and the
// sum of the squared pixel heights over zero that the load factor is made of.
struct TorqueCurve {
    std::vector<Point> points;
    double sumOfSquares = 0;
};

inline constexpr int kTorqueCurvePoints = 1000;

TorqueCurve ComputeTorqueCurve(const GraphGeometry& g, const TorqueLevels& levels,
                               const MotionProfile& profile);

// One of several torque curves over the same move: its levels and the motor's time constant.
struct CurveOfMove {
    TorqueLevels levels;
    double timeConstant = 0;  // s
};

// The sums of squares of several curves over the move times of `move`, into `sums` (one per
// curve), each as ComputeTorqueCurve gives it for those levels and that time constant; curves of
// equal time constants share the work.
void TorqueCurveSumsOfSquares(const GraphGeometry& g, const MotionProfile& move,
                              std::span<const CurveOfMove> curves, std::span<double> sums);

// The root mean square of the drawn torque over the rated torque, in percent, computed from the
// pixel heights with the single-precision steps the shown value is known by.
double LoadFactor(double sumOfSquares, int height, double ratedTorque, double unitFactor,
                  double fullScale);

}  // namespace torvex
