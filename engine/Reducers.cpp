/*
 * Reads the reducer fields of a case into a ReducerTrain and carries torques, inertias and motions
 * across it. ReducerTrainOf reads each present reducer through a table of member pointers, so both
 * share one reading routine, and splits the inertias by how many reducers the motor drives them
 * through. The train's methods then work from those ratios, loss factors and inertia shares alone,
 * without going back to the form.
 */
#include "engine/Reducers.h"

#include "engine/NumberText.h"
#include "units/ListContents.h"

namespace torvex {
namespace {

// Where the fields of one reducer live in the case.
struct ReducerFields {
    int SizingCase::*type;
    std::string SizingCase::*in;
    std::string SizingCase::*out;
    int SizingCase::*massMode;
    std::string SizingCase::*inMass;
    std::string SizingCase::*outMass;
    std::string SizingCase::*inPcd;
    std::string SizingCase::*outPcd;
    std::string SizingCase::*beltWeight;
    std::string SizingCase::*efficiency;
};

// The two tables must name the same fields in the same order, as ReadReducer follows them blindly;
// a swapped pair of string members would still compile.
constexpr ReducerFields kReducer1{&SizingCase::red1Type,       &SizingCase::red1In,
                                  &SizingCase::red1Out,        &SizingCase::red1MassMode,
                                  &SizingCase::red1InMass,     &SizingCase::red1OutMass,
                                  &SizingCase::red1InPcd,      &SizingCase::red1OutPcd,
                                  &SizingCase::red1BeltWeight, &SizingCase::red1Efficiency};
constexpr ReducerFields kReducer2{&SizingCase::red2Type,       &SizingCase::red2In,
                                  &SizingCase::red2Out,        &SizingCase::red2MassMode,
                                  &SizingCase::red2InMass,     &SizingCase::red2OutMass,
                                  &SizingCase::red2InPcd,      &SizingCase::red2OutPcd,
                                  &SizingCase::red2BeltWeight, &SizingCase::red2Efficiency};

// One present reducer in numbers.
struct Reducer {
    double ratio;
    double efficiencyFactor;
    double inInertia;   // kg·cm²
    double outInertia;  // kg·cm²
    double belt;        // kg·cm², pulley reducers only
};

// Any type other than gear or pulley, including -1 for no selection, counts as absent.
bool IsPresent(const SizingCase& form, const ReducerFields& f) {
    const int type = form.*f.type;
    return type == kReducerGear || type == kReducerPulley;
}

// A member given by weight is a solid disc of diameter `diameterMm`.
double DiscInertia(double weight, double diameterMm) {
    const double diameter = diameterMm / 1000;
    // W × D² / 8 in kg·m², times 10000 for kg·cm². A 2 kg disc of 100 mm gives 2 × 0.01 × 0.125 ×
    // 10000 = 25 kg·cm².
    return weight * (diameter * diameter) * 0.125 * 10000;
}

Reducer ReadReducer(const SizingCase& form, const ReducerFields& f) {
    const bool pulley = form.*f.type == kReducerPulley;
    const double in = ReadNumber(form.*f.in);
    const double out = ReadNumber(form.*f.out);
    // For 20 in and 60 out the ratio is 1/3, a reduction; an efficiency of 80 % becomes the factor
    // 1.25.
    Reducer reducer{in / out, 100 / ReadNumber(form.*f.efficiency), 0, 0, 0};
    if (form.*f.massMode == kMassWeight) {
        // A gear's disc is its pitch circle, a pulley's its diameter in the ratio row.
        const double inDiameter = pulley ? in : ReadNumber(form.*f.inPcd);
        const double outDiameter = pulley ? out : ReadNumber(form.*f.outPcd);
        reducer.inInertia = DiscInertia(ReadNumber(form.*f.inMass), inDiameter);
        reducer.outInertia = DiscInertia(ReadNumber(form.*f.outMass), outDiameter);
    } else {
        // In this mode the fields already hold kg·cm², so neither diameters nor pitch circles
        // enter.
        reducer.inInertia = ReadNumber(form.*f.inMass);
        reducer.outInertia = ReadNumber(form.*f.outMass);
    }
    if (pulley) {
        // The belt's mass runs on the radius of the input pulley.
        const double diameter = in / 1000;
        // All the mass lies at the radius, so it is W × D² / 4: 0.5 kg on a 40 mm pulley gives 2
        // kg·cm².
        reducer.belt = ReadNumber(form.*f.beltWeight) * (diameter * diameter) * 0.25 * 10000;
    }
    return reducer;
}

}  // namespace

double ReducerTrain::InertiaAtMotor(double loadInertia) const {
    // No test for presence is needed, because an absent reducer keeps ratio 1.
    return loadInertia * (r1 * r1) * (r2 * r2);
}

double ReducerTrain::Reflect(double loadTorque) const {
    double torque = loadTorque;
    if (second) {
        torque = torque * r2 * e2;
    }
    if (first) {
        torque = torque * r1 * e1;
    }
    return torque;
}

double ReducerTrain::ToMotor(double loadValue) const {
    double value = loadValue;
    if (second) {
        value = value / r2;
    }
    if (first) {
        value = value / r1;
    }
    return value;
}

double ReducerTrain::ToLoad(double motorValue) const {
    double value = motorValue;
    if (second) {
        value = value * r2;
    }
    if (first) {
        value = value * r1;
    }
    return value;
}

double ReducerTrain::AccelerationTorque(double accel, double total) const {
    // `total` must already contain `direct` and `throughFirst`; what remains is the load and the
    // output side of reducer 2.
    const double rest = total - direct - throughFirst;
    const double firstLoss = first ? e1 : 1;
    // With one reducer the rest takes that reducer's loss, with none it takes factor 1.
    const double lastLoss = second ? e2 : firstLoss;
    // Dividing by 10000 turns kg·cm² into kg·m², so the sum is in N·m. At 100 rad/s² with shares
    // 2, 3 and 5, e1 1.25 and e2 1.1, it is 0.02 + 0.0375 + 0.055 = 0.1125.
    return accel * (direct / 10000) + accel * (throughFirst / 10000) * firstLoss +
           accel * (rest / 10000) * lastLoss;
}

ReducerTrain ReducerTrainOf(const SizingCase& form, double rotorInertia) {
    ReducerTrain train;
    train.direct = rotorInertia;
    if (!IsPresent(form, kReducer1)) {
        // Leaves the rotor as the only inertia and the reducers' own inertia at 0.
        return train;
    }
    const Reducer one = ReadReducer(form, kReducer1);
    train.first = true;
    train.r1 = one.ratio;
    train.e1 = one.efficiencyFactor;
    const double r1Squared = one.ratio * one.ratio;
    // The input member and the belt turn with the motor shaft, so they join the rotor without a
    // ratio.
    train.direct = rotorInertia + one.inInertia + one.belt;
    // Inertia behind a ratio shrinks by its square: 8 kg·cm² behind r1 = 0.5 counts as 2 at the
    // motor.
    train.throughFirst = one.outInertia * r1Squared;
    const double firstOwn = one.inInertia + one.outInertia * r1Squared + one.belt;
    double secondOwn = 0;
    if (IsPresent(form, kReducer2)) {
        const Reducer two = ReadReducer(form, kReducer2);
        train.second = true;
        train.r2 = two.ratio;
        train.e2 = two.efficiencyFactor;
        // The input member and belt of reducer 2 sit on the output shaft of reducer 1, so only r1²
        // applies. Its output member is left out here and falls into the rest in
        // AccelerationTorque.
        train.throughFirst = train.throughFirst + two.inInertia * r1Squared + two.belt * r1Squared;
        // Gathered on the input shaft of reducer 2 first, then taken to the motor by r1² in one
        // step.
        const double atSecond = two.outInertia * (two.ratio * two.ratio) + two.inInertia + two.belt;
        secondOwn = atSecond * r1Squared;
    }
    // The rotor is not included, unlike in `direct`.
    train.inertia = firstOwn + secondOwn;
    return train;
}

}  // namespace torvex
