// Writes the example case files: torvex-make-examples OUTPUT_FOLDER
#include <filesystem>
#include <iostream>

#include "casefile/CaseFileCodec.h"
#include "casefile/CaseFileIo.h"
#include "casefile/CaseRecord.h"
#include "res/FileFailureTexts.h"
#include "units/Mechanism.h"

namespace {

// Literals of one character are assigned as strings, not C strings: GCC 12 at -O3 warns
// falsely (-Wrestrict) on std::string::operator=(const char*) with a one-character literal.
using namespace std::string_literals;

using namespace torvex;

// KX10-S1 on a horizontal belt, no reducer: the worked example of the Calculate command.
CaseRecord BeltHorizontal() {
    CaseRecord c;
    c.form.motorModel = 0;  // KX10-S1
    c.form.mechanism = IndexOf(Mechanism::BeltHorizontal);
    c.form.loadWeight = "1"s;
    c.form.frictionMode = 0;  // friction force
    c.form.friction = "0"s;
    c.form.mechField3 = "0.1";   // belt weight, kg
    c.form.mechMassMode = 0;     // pulleys given by inertia
    c.form.mechField4 = "0.05";  // kgcm^2 each
    c.form.mechField5 = "20";    // pulley diameter, mm
    c.form.motionBasis = 0;      // application motion
    c.form.extForce = "0"s;
    c.form.speed = "100";  // mm/s
    c.form.speedUnit = 0;
    c.form.accelMode = 0;  // acceleration
    c.form.accel = "1000";
    c.form.accelUnit = 0;  // mm/s^2
    c.form.distance = "100";
    c.form.distanceUnit = 0;
    c.inputReadyMask = INPUT_READY_ALL;
    return c;
}

// KX20-B(200W), a 1:3 gear, a vertical ball screw lifting 5 kg, acceleration time given.
CaseRecord BallScrewVerticalBehindGear() {
    CaseRecord c;
    c.form.motorModel = 7;  // KX20-B(200W)
    c.form.red1Type = 1;    // gear
    c.form.red1In = "1"s;
    c.form.red1Out = "3"s;
    c.form.red1MassMode = 0;  // inertia
    c.form.red1InMass = "0.01";
    c.form.red1OutMass = "0.05";
    c.form.red1Efficiency = "95";
    c.form.mechanism = IndexOf(Mechanism::BallScrewVertical);
    c.form.loadWeight = "5"s;
    c.form.frictionMode = 1;  // coefficient: no friction on a vertical axis
    c.form.friction = "0.1";
    c.form.mechField3 = "10";  // pitch, mm
    c.form.mechMassMode = 1;   // screw given by weight
    c.form.mechField4 = "1.2";
    c.form.mechField5 = "16";  // screw diameter, mm
    c.form.mechField7 = "90";  // screw efficiency, %
    c.form.motionBasis = 0;
    c.form.extForce = "0"s;
    c.form.speed = "200";  // mm/s
    c.form.speedUnit = 0;
    c.form.accelMode = 1;  // acceleration time
    c.form.accel = "0.1";  // s
    c.form.accelUnit = 0;  // sec
    c.form.distance = "300";
    c.form.distanceUnit = 0;
    c.form.direction = 0;  // up
    c.inputReadyMask = INPUT_READY_ALL;
    return c;
}

// KX20-C(100W) turning a rotary table, entered in rad/s, kgfcm and rad.
CaseRecord RotaryTableInRadAndKgfcm() {
    CaseRecord c;
    c.form.motorModel = 8;  // KX20-C(100W)
    c.form.mechanism = IndexOf(Mechanism::RotaryTable);
    c.form.loadWeight = "2"s;
    c.form.frictionMode = 0;   // friction torque
    c.form.friction = "1.02";  // kgfcm
    c.form.mechField3 = "5"s;  // load inertia, kgcm^2
    c.form.mechMassMode = 0;
    c.form.motionBasis = 0;
    c.form.extForce = "0"s;  // kgfcm
    c.form.speed = "6.283";  // rad/s
    c.form.speedUnit = 0;
    c.form.accelMode = 0;
    c.form.accel = "50";  // rad/s^2
    c.form.accelUnit = 0;
    c.form.distance = "3.142";  // rad
    c.form.distanceUnit = 0;
    c.inputReadyMask = INPUT_READY_ALL;
    c.units = {kSpeedRadS, kTorqueKgfcm, kAngleRad, kSpeedRadS, kTorqueKgfcm, kAngleRad};
    return c;
}

struct Example {
    const char* file;
    CaseRecord (*make)();
};

constexpr Example kExamples[] = {
    {"belt-horizontal-kx10-s1.tvx", BeltHorizontal},
    {"ballscrew-vertical-gear.tvx", BallScrewVerticalBehindGear},
    {"rotary-table-rads-kgfcm.tvx", RotaryTableInRadAndKgfcm},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: torvex-make-examples OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const Example& example : kExamples) {
        const auto image = EncodeCaseFile(CaptureCaseTexts(example.make()));
        if (!image) {
            std::cerr << example.file << ": " << image.error().message << '\n';
            return 1;
        }
        if (const auto written = SaveCaseFile(folder / example.file, *image); !written) {
            std::cerr << res::FileFailureText(written.error(), res::JapaneseResources()) << '\n';
            return 1;
        }
        std::cout << (folder / example.file).string() << '\n';
    }
    return 0;
}
