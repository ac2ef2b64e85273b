/*
 * Copies the verdict texts of one language into a VerdictMessages and adds a callback that looks
 * up an input's label when it is called.
 */
#include "res/VerdictMessages.h"

#include <string>

#include "res/CaseFieldLabels.h"
#include "res/MessageIds.h"
#include "res/ResourceIds.h"

namespace torvex::res {

VerdictMessages VerdictMessagesOf(const ResourceSet& resources) {
    const auto text = [&resources](int id) { return std::string(resources.string(id)); };
    return VerdictMessages{
        .inertiaNG = text(IDS_INERTIA_NG),
        .speedNG = text(IDS_SPEED_NG),
        .torqueNG = text(IDS_TORQUE_NG),
        .usable = text(IDS_USABLE),
        .torqueCaution = text(IDS_TORQUE_CAUTION),
        .inputUnusable = text(IDS_VERDICT_INPUT_UNUSABLE),
        .resultNotFinite = text(IDS_VERDICT_RESULT_NOT_FINITE),
        .inputSeparator = text(IDS_VERDICT_INPUT_SEPARATOR),
        .inputLabel =
            [resources](const SizingCase& form, std::optional<Mechanism> mechanism, int field) {
                // The callback keeps its own ResourceSet because it outlives this call; that copy
                // holds pointers and views, so the texts behind it aren't duplicated.
                return std::string(CaseInputLabel(resources, form, mechanism, field));
            },
    };
}

}  // namespace torvex::res
