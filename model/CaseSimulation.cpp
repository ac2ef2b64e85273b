/*
 * Carries values both ways between a case's form and its simulation. Typed settings, unit choices
 * and the calculated torque are gathered into one input struct, and the readouts of a finished
 * drawing come back as report texts keyed by control name or as new operating inputs. An absent
 * optional among the readouts means that the form's own input stands.
 */
#include "model/CaseSimulation.h"

#include "engine/NumberText.h"

namespace torvex {

SimulationInputs SimulationInputsOf(const SizingCase& form, const SizingResult& result,
                                    const DisplayUnits& units, const MotionProfile& profile,
                                    std::string timeTitle) {
    SimulationInputs in;
    in.profile = profile;
    // Both settings are typed texts, so they are parsed here; an empty or non-numeric one reaches
    // the simulation as 0.
    in.drive = {ReadNumber(form.resolution), ReadNumber(form.ppsUnit)};
    in.choices = {form.motionBasis, form.speedUnit, form.accelUnit, form.distanceUnit};
    in.torque = TorqueInputsOf(form, result);
    in.speedDisplayUnit = units.speed;
    in.torqueDisplayUnit = units.torque;
    in.speedGraphUnit = form.speedGraphUnit;
    in.torqueGraphUnit = form.torqueGraphUnit;
    in.timeTitle = std::move(timeTitle);
    return in;
}

SimulationTexts SimulationTextsOf(const SimulationOutputs& out) {
    const PulseReadouts& r = out.readouts;
    SimulationTexts texts;
    texts.results = {{"IDC_R_LOAD_FACTOR", out.loadFactor},
                     {"IDC_PARAM_P", r.paramP},
                     {"IDC_PARAM_S", r.paramS},
                     {"IDC_PARAM_A", r.paramA},
                     {"IDC_APP_DISTANCE", r.appDistance},
                     {"IDC_APP_SPEED", r.appSpeed}};
    const std::pair<std::string_view, const std::optional<std::string>*> writeBacks[] = {
        {"IDC_SPEED", &r.speedInput},
        {"IDC_DISTANCE", &r.distanceInput},
        {"IDC_ACCEL", &r.accelInput},
    };
    // The table holds pointers into `out`, so a text is copied only once it is known to be
    // present. An absent one adds no row, which leaves between zero and three inputs.
    for (const auto& [control, text] : writeBacks) {
        if (*text) {
            texts.inputs.emplace_back(control, **text);
        }
    }
    return texts;
}

// Presence alone decides: a readout that is present but blank still overwrites the typed text.
void ApplyWrittenBackInputs(const PulseReadouts& r, SizingCase& form) {
    if (r.speedInput) {
        form.speed = *r.speedInput;
    }
    if (r.distanceInput) {
        form.distance = *r.distanceInput;
    }
    if (r.accelInput) {
        form.accel = *r.accelInput;
    }
}

}  // namespace torvex
