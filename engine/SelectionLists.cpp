#include "engine/SelectionLists.h"

#include "engine/CaseInputs.h"
#include "units/ListContents.h"

namespace torvex {

namespace {

int SizeOf(const std::vector<std::string_view>& items) {
    return static_cast<int>(items.size());
}

}  // namespace

std::optional<int> SelectionListSize(int field, const SizingCase& form,
                                     std::optional<Mechanism> currentMechanism) {
    if (field < 0 || static_cast<std::size_t>(field) >= kCaseInputs.size()) {
        return std::nullopt;
    }
    const CaseInput& input = kCaseInputs[static_cast<std::size_t>(field)];
    // Only the counts matter here, so the display units do not.
    const auto units = [&] {
        return UnitListItemsFor(form.motionBasis, currentMechanism, form.accelMode, DisplayUnits{});
    };
    switch (input.list) {
        case ListFrom::Catalogue:
        case ListFrom::Template:
            return input.listSize;
        case ListFrom::FrictionModes:
            // Without a mechanism the list holds the dialog template's items.
            return currentMechanism ? ModeListSizesOf(*currentMechanism).frictionMode
                                    : input.listSize;
        case ListFrom::MassModes:
            if (!currentMechanism || ModeListSizesOf(*currentMechanism).massMode == 0) {
                return std::nullopt;
            }
            return ModeListSizesOf(*currentMechanism).massMode;
        case ListFrom::SpeedUnits:
            return SizeOf(units().speed);
        case ListFrom::AccelUnits:
            // The acceleration-mode handler fills the time list even without a mechanism.
            return form.accelMode != kAccelerationGiven ? static_cast<int>(kAccelTimeUnits.size())
                                                        : SizeOf(units().accel);
        case ListFrom::DistanceUnits:
            return SizeOf(units().distance);
        case ListFrom::None:
            break;
    }
    return std::nullopt;
}

}  // namespace torvex
