/*
 * Tells how many items each selection list of a case holds, so that a selection can be checked
 * without the window. Fixed lists come from a table; the others depend on the mechanism, the
 * motion basis and the acceleration mode. The mechanism is passed separately from the form, with a
 * negative number for none.
 */
#include "tools/calc/SelectionLists.h"

#include <array>
#include <utility>

namespace torvex::calc {

namespace {

constexpr int kMechanisms = 5;
// The last mechanism index; valid ones run from 0 to kMechanisms - 1.
constexpr int kRotary = 4;

// Lists whose items never change.
constexpr std::array<std::pair<int, int>, 11> kFixedLists{{
    {CaseFieldOf("IDC_MOTOR_MODEL"), 15},  // the catalogue rows
    {CaseFieldOf("IDC_RED1_TYPE"), 3},
    {CaseFieldOf("IDC_RED1_MASS_MODE"), 2},
    {CaseFieldOf("IDC_RED2_TYPE"), 3},
    {CaseFieldOf("IDC_RED2_MASS_MODE"), 2},
    {CaseFieldOf("IDC_MECHANISM"), kMechanisms},
    {CaseFieldOf("IDC_MOTION_BASIS"), 2},
    {CaseFieldOf("IDC_ACCEL_MODE"), 2},
    {CaseFieldOf("IDC_DIRECTION"), 2},
    {CaseFieldOf("IDC_SPEED_GRAPH_UNIT"), 3},
    {CaseFieldOf("IDC_TORQUE_GRAPH_UNIT"), 2},
}};

constexpr int kFrictionModeField = CaseFieldOf("IDC_FRICTION_MODE");
constexpr int kMechMassModeField = CaseFieldOf("IDC_MECH_MASS_MODE");
constexpr int kSpeedUnitListField = CaseFieldOf("IDC_SPEED_UNIT");
constexpr int kAccelUnitListField = CaseFieldOf("IDC_ACCEL_UNIT");
constexpr int kDistanceUnitListField = CaseFieldOf("IDC_DISTANCE_UNIT");

// Items of the three unit lists by motion basis (rows: application, motor) for a linear
// mechanism and for the rotary table; no mechanism or no basis leaves them empty.
struct UnitLists {
    int speed;
    int accel;  // in acceleration mode; acceleration-time mode holds "sec" only
    int distance;
};
// Indexed by motionBasis. A linear mechanism with basis 0 has 1 speed, 2 acceleration and 1
// distance unit; with basis 1 it has 2 of each.
constexpr std::array<UnitLists, 2> kLinearUnitLists{{{1, 2, 1}, {2, 2, 2}}};
constexpr std::array<UnitLists, 2> kRotaryUnitLists{{{1, 1, 1}, {2, 2, 2}}};

// The range check on motionBasis also guards the table index. Any mechanism other than kRotary
// that is not negative uses the linear table.
std::optional<UnitLists> UnitListsOf(const SizingCase& form, int currentMechanism) {
    if (currentMechanism < 0 || form.motionBasis < 0 || form.motionBasis > 1) {
        return std::nullopt;
    }
    const auto& table = currentMechanism == kRotary ? kRotaryUnitLists : kLinearUnitLists;
    return table[static_cast<std::size_t>(form.motionBasis)];
}

}  // namespace

// Folds every selection out of range into -1, the value the functions here treat as no mechanism:
// 4 stays 4, while 5 gives -1.
int MechanismOfSelection(int selection) {
    return selection >= 0 && selection < kMechanisms ? selection : -1;
}

// Zero and no value differ: 0 is a list that is empty for now, while nullopt means the field has
// no list to choose from in this state, or is not one of the lists known here.
std::optional<int> SelectionListSize(int field, const SizingCase& form, int currentMechanism) {
    for (const auto& [number, size] : kFixedLists) {
        if (number == field) {
            return size;
        }
    }
    const auto units = UnitListsOf(form, currentMechanism);
    switch (field) {
        case kFrictionModeField:
            // Without a mechanism the list still has both items; only the rotary table cuts it to
            // one.
            return currentMechanism == kRotary ? 1 : 2;
        case kMechMassModeField:
            if (currentMechanism == kRotary || currentMechanism < 0) {
                return std::nullopt;
            }
            return 3;
        case kSpeedUnitListField:
            return units ? units->speed : 0;
        case kAccelUnitListField:
            // Tested before the unit table, so the single item is there even when no mechanism or
            // basis is chosen.
            if (form.accelMode != 0) {
                return 1;
            }
            return units ? units->accel : 0;
        case kDistanceUnitListField:
            return units ? units->distance : 0;
        default:
            return std::nullopt;
    }
}

}  // namespace torvex::calc
