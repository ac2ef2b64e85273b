#include "tools/calc/SelectionLists.h"

#include <array>
#include <utility>

namespace torvex::calc {

namespace {

constexpr int kMechanisms = 5;
constexpr int kRotary = 4;

// Lists whose items never change.
constexpr std::array<std::pair<int, int>, 11> kFixedLists{{
    {0, 15},  // IDC_MOTOR_MODEL: the catalogue rows
    {1, 3},   // IDC_RED1_TYPE
    {4, 2},   // IDC_RED1_MASS_MODE
    {11, 3},  // IDC_RED2_TYPE
    {14, 2},  // IDC_RED2_MASS_MODE
    {21, kMechanisms},
    {31, 2},  // IDC_MOTION_BASIS
    {35, 2},  // IDC_ACCEL_MODE
    {41, 2},  // IDC_DIRECTION
    {44, 3},  // IDC_SPEED_GRAPH_UNIT
    {45, 2},  // IDC_TORQUE_GRAPH_UNIT
}};

constexpr int kFrictionModeField = 23;
constexpr int kMechMassModeField = 26;
constexpr int kSpeedUnitField = 34;
constexpr int kAccelUnitField = 37;
constexpr int kDistanceUnitField = 40;

// Items of the three unit lists by motion basis (rows: application, motor) for a linear
// mechanism and for the rotary table; no mechanism or no basis leaves them empty.
struct UnitLists {
    int speed;
    int accel;  // in acceleration mode; acceleration-time mode holds "sec" only
    int distance;
};
constexpr std::array<UnitLists, 2> kLinearUnitLists{{{1, 2, 1}, {2, 2, 2}}};
constexpr std::array<UnitLists, 2> kRotaryUnitLists{{{1, 1, 1}, {2, 2, 2}}};

std::optional<UnitLists> UnitListsOf(const SizingCase& form, int currentMechanism) {
    if (currentMechanism < 0 || form.motionBasis < 0 || form.motionBasis > 1) {
        return std::nullopt;
    }
    const auto& table = currentMechanism == kRotary ? kRotaryUnitLists : kLinearUnitLists;
    return table[static_cast<std::size_t>(form.motionBasis)];
}

}  // namespace

int MechanismOfSelection(int selection) {
    return selection >= 0 && selection < kMechanisms ? selection : -1;
}

std::optional<int> SelectionListSize(int field, const SizingCase& form, int currentMechanism) {
    for (const auto& [number, size] : kFixedLists) {
        if (number == field) {
            return size;
        }
    }
    const auto units = UnitListsOf(form, currentMechanism);
    switch (field) {
        case kFrictionModeField:
            return currentMechanism == kRotary ? 1 : 2;
        case kMechMassModeField:
            if (currentMechanism == kRotary || currentMechanism < 0) {
                return std::nullopt;
            }
            return 3;
        case kSpeedUnitField:
            return units ? units->speed : 0;
        case kAccelUnitField:
            if (form.accelMode != 0) {
                return 1;
            }
            return units ? units->accel : 0;
        case kDistanceUnitField:
            return units ? units->distance : 0;
        default:
            return std::nullopt;
    }
}

}  // namespace torvex::calc
