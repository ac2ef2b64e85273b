#include "tools/calc/CaseReport.h"

namespace torvex::calc {

CaseReport SizeOpenedCase(std::string file, CalcSession& session, const VerdictMessages& messages,
                          const CalcOptions& /*options: graph outputs are added here*/) {
    CaseReport report;
    report.file = std::move(file);
    report.inputReadyMask = session.record.inputReadyMask;
    report.mechanism = session.currentMechanism;
    report.units = session.record.units;
    report.complete = session.record.inputReadyMask == kCompleteInputMask;
    if (!report.complete) {
        return report;
    }
    const SizingResult result = Calculate(session.record.form, session.currentMechanism,
                                          session.record.units, messages, session.state);
    for (const ResultField& field : kResultFields) {
        report.results.emplace_back(field.control, result.*field.text);
    }
    report.verdictFlags = session.state.verdictFlags;
    for (const ProfileField& field : kProfileFields) {
        report.motionProfile.emplace_back(field.name, session.state.profile.*field.value);
    }
    return report;
}

}  // namespace torvex::calc
