#include "tools/calc/CaseReport.h"

#include "simulation/RecordingCanvas.h"
#include "tools/calc/CaseSimulation.h"

namespace torvex::calc {

CaseReport SizeOpenedCase(std::string file, CalcSession& session, const VerdictMessages& messages,
                          const CalcOptions& options) {
    CaseReport report;
    report.file = std::move(file);
    report.inputReadyMask = session.record.inputReadyMask;
    report.mechanism = session.currentMechanism;
    report.units = session.record.units;
    report.complete = session.record.inputReadyMask == INPUT_READY_ALL;
    if (!report.complete) {
        return report;
    }
    const SizingResult result = Calculate(session.record.form, session.currentMechanism,
                                          session.record.units, messages, session.state);
    for (const ResultField& field : kResultFields) {
        report.results.emplace_back(field.control, result.*field.text);
    }
    report.speedTorque = SpeedTorqueOf(session.record.form, result, session.state.profile,
                                       session.record.units.torque);
    report.simulation = SimulationInputsOf(session.record.form, result, session.record.units,
                                           session.state.profile, std::string());
    RecordingCanvas speed;
    RecordingCanvas torque;
    const SimulationOutputs drawn =
        DrawCaseSimulation(report.simulation, options.graphSize, speed, torque);
    session.state.profile = drawn.profile;
    ApplyWrittenBackInputs(drawn, session.record.form);
    SimulationTexts texts = SimulationTextsOf(drawn);
    report.results.insert(report.results.end(), texts.results.begin(), texts.results.end());
    report.inputs = std::move(texts.inputs);
    report.verdictFlags = session.state.verdictFlags;
    for (const ProfileField& field : kProfileFields) {
        report.motionProfile.emplace_back(field.name, session.state.profile.*field.value);
    }
    return report;
}

}  // namespace torvex::calc
