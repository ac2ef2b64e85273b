#include "engine/SelectionLists.h"

#include <array>
#include <utility>

#include "engine/MotorCatalogue.h"
#include "units/ListContents.h"

namespace torvex {

namespace {

// Lists whose items never change.
constexpr std::array<std::pair<int, int>, 11> kFixedLists{{
    {CaseFieldOf("IDC_MOTOR_MODEL"), kMotorCount},
    {CaseFieldOf("IDC_RED1_TYPE"), 3},
    {CaseFieldOf("IDC_RED1_MASS_MODE"), 2},
    {CaseFieldOf("IDC_RED2_TYPE"), 3},
    {CaseFieldOf("IDC_RED2_MASS_MODE"), 2},
    {CaseFieldOf("IDC_MECHANISM"), kMechanismCount},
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

int SizeOf(const std::vector<std::string_view>& items) {
    return static_cast<int>(items.size());
}

}  // namespace

std::optional<int> SelectionListSize(int field, const SizingCase& form,
                                     std::optional<Mechanism> currentMechanism) {
    for (const auto& [number, size] : kFixedLists) {
        if (number == field) {
            return size;
        }
    }
    // Only the counts matter here, so the display units do not.
    const UnitListItems units =
        UnitListItemsFor(form.motionBasis, currentMechanism, form.accelMode, DisplayUnits{});
    switch (field) {
        case kFrictionModeField:
            // Without a mechanism the list holds the dialog template's two items.
            return currentMechanism ? ModeListSizesOf(*currentMechanism).frictionMode : 2;
        case kMechMassModeField:
            if (!currentMechanism || ModeListSizesOf(*currentMechanism).massMode == 0) {
                return std::nullopt;
            }
            return ModeListSizesOf(*currentMechanism).massMode;
        case kSpeedUnitListField:
            return SizeOf(units.speed);
        case kAccelUnitListField:
            // The acceleration-mode handler fills the time list even without a mechanism.
            return form.accelMode != kAccelerationGiven ? static_cast<int>(kAccelTimeUnits.size())
                                                        : SizeOf(units.accel);
        case kDistanceUnitListField:
            return SizeOf(units.distance);
        default:
            return std::nullopt;
    }
}

}  // namespace torvex
