/*
 * Tells how many items a selection field offers by branching on the list source that kCaseInputs
 * gives for it. Fixed lists return their stored size, while the others follow the mechanism, the
 * motion basis and the acceleration mode, so those must be settled in the form before the question
 * is asked.
 */
#include "engine/SelectionLists.h"

#include "engine/CaseInputs.h"
#include "units/ListContents.h"

namespace torvex {

std::optional<int> SelectionListSize(int field, const SizingCase& form,
                                     std::optional<Mechanism> currentMechanism) {
    // Indexes outside kCaseInputs are answered as empty before the table is read.
    if (field < 0 || static_cast<std::size_t>(field) >= kCaseInputs.size()) {
        return std::nullopt;
    }
    const CaseInput& input = kCaseInputs[static_cast<std::size_t>(field)];
    // Called only in the unit cases, so the other fields skip this lookup.
    const auto units = [&] {
        return UnitListSizesFor(form.motionBasis, currentMechanism, form.accelMode);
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
            // Size 0 marks a mechanism that does not fill this list, so the answer is empty, not
            // 0.
            if (!currentMechanism || ModeListSizesOf(*currentMechanism).massMode == 0) {
                return std::nullopt;
            }
            return ModeListSizesOf(*currentMechanism).massMode;
        case ListFrom::SpeedUnits:
            return units().speed;
        case ListFrom::AccelUnits:
            return units().accel;
        case ListFrom::DistanceUnits:
            return units().distance;
        case ListFrom::None:
            break;
    }
    return std::nullopt;
}

}  // namespace torvex
