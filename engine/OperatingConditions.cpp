/*
 * Turns the typed speed, acceleration and travel of a case into one LoadMotion, whichever side of
 * the drive train they were typed for. Application input is read through the mechanism model, and
 * its acceleration is carried back through the reducers to the motor. Motor input is first brought
 * to revolutions and rad/s², then taken through the mechanism and the reducers to the load. Both
 * paths use the ratios of the ReducerTrain, so it has to be built first.
 */
#include "engine/OperatingConditions.h"

#include "engine/NumberText.h"
#include "units/ListContents.h"

namespace torvex {
namespace {

enum MotorUnit : int { kDisplayUnit = 0, kPulseUnit = 1 };  // speed, accel and distance lists

bool InPulses(int selection) {
    return selection == kPulseUnit;
}

// The typed motor acceleration in rad/s².
double MotorAccel(const MechanismInput& in, double resolution) {
    const SizingCase& form = in.form;
    const double typed = ReadNumber(form.accel);
    if (form.accelMode != kAccelerationTimeGiven) {
        // A pulse entry counts thousands of pulses per s²: 500 at a resolution of 10000 is 50
        // rev/s², about 314.16 rad/s².
        return InPulses(form.accelUnit) ? typed * 1000 / resolution * kTwoPi : typed;
    }
    // Here `accel` holds the time to reach the typed speed, so the acceleration unit is not
    // consulted: 3000 r/min in 0.1 s is 50 / 0.1 = 500 rev/s², about 3141.6 rad/s².
    const double speed = ReadNumber(form.speed);
    if (InPulses(form.speedUnit)) {
        return (speed / resolution) / typed * kTwoPi;
    }
    return in.units.speed == kSpeedRadS ? speed / typed : (speed / 60) / typed * kTwoPi;
}

// The typed motor top speed in revolutions per second.
double MotorSpeedRevS(const MechanismInput& in, double resolution) {
    const double typed = ReadNumber(in.form.speed);
    if (InPulses(in.form.speedUnit)) {
        return typed / resolution;
    }
    return in.units.speed == kSpeedRadS ? typed / kTwoPi : typed / 60;
}

// The typed motor travel in revolutions.
double MotorTravelRev(const MechanismInput& in, double resolution) {
    const double typed = ReadNumber(in.form.distance);
    if (InPulses(in.form.distanceUnit)) {
        return typed / resolution;
    }
    return in.units.angle == kAngleRad ? typed / kTwoPi : typed / 360;
}

}  // namespace

LoadMotion ApplicationMotion(const MechanismModel& model, const MechanismInput& in,
                             const ReducerTrain& reducers) {
    LoadMotion motion;
    motion.speed = model.typedSpeed(in);
    motion.accel = model.typedAccel(in);
    motion.travel = model.typedTravel(in);
    motion.appDistance = ReadNumber(in.form.distance);
    // Needs motion.accel from above, since the model derives the angular acceleration from it.
    motion.motorAccel = reducers.ToMotor(model.angularAccel(in, motion.accel));
    return motion;
}

LoadMotion MotorMotion(const MechanismModel& model, const MechanismInput& in,
                       const ReducerTrain& reducers) {
    const double resolution = ReadNumber(in.form.resolution);
    LoadMotion motion;
    motion.motorAccel = MotorAccel(in, resolution);
    const double accelRevS2 = motion.motorAccel / kTwoPi;
    // Speed and acceleration go through the travel conversion as revolutions per second and per
    // second squared.
    const auto atLoad = [&](double motorRevolutions) {
        return reducers.ToLoad(model.travelPerRevolutions(in, motorRevolutions));
    };
    motion.speed = atLoad(MotorSpeedRevS(in, resolution));
    motion.accel = atLoad(accelRevS2);
    motion.travel = atLoad(MotorTravelRev(in, resolution));
    motion.appDistance = model.shownTravel(in, motion.travel);
    return motion;
}

LoadMotion OperatingConditions(const MechanismModel& model, const MechanismInput& in,
                               const ReducerTrain& reducers) {
    return in.form.motionBasis == kMotorMotion ? MotorMotion(model, in, reducers)
                                               : ApplicationMotion(model, in, reducers);
}

}  // namespace torvex
