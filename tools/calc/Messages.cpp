#include "tools/calc/Messages.h"

#include "res/Resources.h"
#include "res/VerdictMessages.h"

namespace torvex::calc {

const VerdictMessages& EnglishVerdictMessages() {
    static const VerdictMessages messages{
        .inertiaNG = "Not usable: reduce the load inertia\r\n",
        .speedNG = "Not usable: lower the maximum speed\r\n",
        .torqueNG = "Not usable: reduce the load torque\r\n",
        .usable = "Usable",
        .torqueCaution = "Check: no torque margin\r\n",
    };
    return messages;
}

VerdictMessages VerdictMessagesFor(OutputLanguage language) {
    if (language == OutputLanguage::English) {
        return EnglishVerdictMessages();
    }
    return res::VerdictMessagesOf(res::JapaneseResources());
}

}  // namespace torvex::calc
