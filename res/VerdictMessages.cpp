#include "res/VerdictMessages.h"

#include <string>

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
    };
}

}  // namespace torvex::res
