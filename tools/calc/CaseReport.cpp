/*
 * Copies the state of a model after opening a case into one CaseReport, and adds the speed-torque
 * view and the simulation texts worked out from its results. It only reads the model and does not
 * start a calculation.
 */
#include "tools/calc/CaseReport.h"

#include "model/CaseSimulation.h"

namespace torvex::calc {

CaseReport ReportOpenedCase(std::string file, const CaseModel& model) {
    CaseReport report;
    report.file = std::move(file);
    report.inputReadyMask = model.ReadyMask();
    report.mechanism = model.ShownMechanism();
    report.units = model.Units();
    report.complete = model.Freshness() == ResultsFreshness::Current;
    // An incomplete case leaves the remaining fields at their defaults. Results() is dereferenced
    // only past this point, where the results are current.
    if (!report.complete) {
        return report;
    }
    const CaseResults& calculated = *model.Results();
    for (const ResultField& field : kResultFields) {
        report.results.emplace_back(field.control, calculated.result.*field.text);
    }
    report.speedTorque = SpeedTorqueOf(calculated.calculated.form, calculated.result,
                                       calculated.profile, calculated.calculated.units.torque);
    report.speedTorque.speedDisplayUnit = calculated.calculated.units.speed;
    report.simulation = calculated.simulation;
    SimulationTexts texts = SimulationTextsOf(calculated.motion);
    // Added after the entries of kResultFields, so JsonReport writes the simulation's readouts
    // last.
    report.results.insert(report.results.end(), texts.results.begin(), texts.results.end());
    report.inputs = std::move(texts.inputs);
    report.verdictFlags = model.Sizing().verdictFlags;
    for (const ProfileField& field : kProfileFields) {
        report.motionProfile.emplace_back(field.name, model.Sizing().profile.*field.value);
    }
    return report;
}

}  // namespace torvex::calc
