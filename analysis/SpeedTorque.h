#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/MoveRms.h"
#include "engine/CalculationInputs.h"
#include "engine/MotionProfile.h"
#include "engine/MoveFigures.h"
#include "engine/SizingCase.h"
#include "engine/SizingResult.h"

namespace torvex {

// One point of a speed-torque chart: motor speed in min-1, torque in N·m.
struct SpeedTorquePoint {
    double speed = 0;
    double torque = 0;
};

// A calculated move against the chosen motor's speed-torque curve. Torques are in N·m and speeds
// in min-1 whatever the form shows.
struct SpeedTorqueView {
    std::string_view motor;  // the catalogue's model name; empty for no motor
    // AvailableTorque at every curve point from 0 up to the motor's maximum speed; the torque is
    // linear in between, so these points draw the curve exactly.
    std::vector<SpeedTorquePoint> available;
    double ratedTorque = 0;
    double maxSpeed = 0;
    bool hasMove = false;  // false: the motor's curve alone, no move calculated
    // The phase torques of the move as the torque graph holds them (signed), at the top speed.
    PhaseTorques move;
    double topSpeed = 0;
    // The RMS torque stands at the mean speed of the move: its revolutions over its duration.
    std::optional<double> rmsTorque;
    double meanSpeed = 0;
    Dwell dwell;
    int torqueDisplayUnit = 0;  // the unit the form shows torques in, for the chart's labels
    int speedDisplayUnit = 0;   // the unit the form shows speeds in, for the chart's speed axis
};

// The words of a speed-torque chart in one language (UTF-8): the view does not choose them;
// res/ makes them from a string table.
struct SpeedTorqueTexts {
    std::string title;       // names the motor
    std::string speedAxis;   // names the speed unit
    std::string torqueAxis;  // names the torque unit
    std::string available;
    std::string rated;
    std::string continuous;
    std::string intermittent;
    std::string beyond;
    std::string accel;
    std::string constant;
    std::string decel;
    std::string rms;
    std::string braking;  // names a point of negative torque: %1 is the point's name
};

// The phase torques (N·m) of a move from its figures, with the levels of the torque graph. A
// vertical axis at rest holds its load against gravity: the holding torque is the gravity
// torque; any other axis rests at zero torque.
PhaseTorques MoveTorquesOf(const SizingCase& form, const MoveFigures& figures);

// The curve of the motor chosen by `motorModel` (a motor-list selection), without a move.
SpeedTorqueView MotorCurveView(int motorModel, int torqueDisplayUnit);

// What one Calculate of the inputs gives: its result texts and the profile it publishes.
struct CalculatedMove {
    SizingResult result;
    MotionProfile profile;
};

// Calculates the inputs as Calculate does, the mechanism's vertical flag set as the form sets it.
CalculatedMove CalculateMove(const CalculationInputs& inputs);

// The view of the move of `inputs` in its display units, from its figures at full precision
// (CalculateFigures): the phase torques, the RMS and the rest are not read back from rounded
// result texts.
SpeedTorqueView SpeedTorqueOf(const CalculationInputs& inputs);

// The load factor (percent) the torque graph of a `width` x `height` client area shows for the
// calculated move: the RMS of its 1000-point curve over the rated torque. Not a number for a
// move of no finite, positive duration, for which the graph draws no curve and shows none.
double SimulatedLoadFactor(const SizingCase& form, const CalculatedMove& move,
                           int torqueDisplayUnit, int width, int height);

}  // namespace torvex
