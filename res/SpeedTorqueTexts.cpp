/*
 * Turns a SpeedTorqueView into words of one resource set. SpeedTorqueTextsOf gathers the chart's
 * labels and fills the motor and unit names into the title and axis texts. SpeedTorqueReadoutsOf
 * builds the RMS line itself and leaves the rest time to DwellText. Where a figure can't be given,
 * both readouts fall back on the same not-a-number text.
 */
#include "res/SpeedTorqueTexts.h"

#include <cmath>

#include "engine/NumberText.h"
#include "res/MessageArgs.h"
#include "res/MessageIds.h"
#include "simulation/TorqueCurve.h"
#include "units/UnitNames.h"

namespace torvex::res {

namespace {

std::string DwellText(const ResourceSet& resources, const Dwell& dwell) {
    switch (dwell.need) {
        case DwellNeed::None:
            return std::string(resources.string(IDS_ST_DWELL_NONE));
        case DwellNeed::Rest:
            return WithArgs(resources.string(IDS_ST_DWELL_SECONDS), {FormatFigure(dwell.seconds)});
        case DwellNeed::Impossible:
            return std::string(resources.string(IDS_ST_DWELL_IMPOSSIBLE));
        case DwellNeed::Undefined:
            break;
    }
    // Reached for Undefined, and for a value outside the enumerators, so a text is returned in
    // either case.
    return std::string(resources.string(IDS_ST_NOT_A_NUMBER));
}

}  // namespace

SpeedTorqueTexts SpeedTorqueTextsOf(const ResourceSet& resources, const SpeedTorqueView& view) {
    const auto string = resources.string;
    return {
        .title = WithArgs(string(IDS_ST_MOTOR), {view.motor}),
        .speedAxis = WithArgs(string(IDS_ST_SPEED_AXIS), {SpeedUnitName(view.speedDisplayUnit)}),
        .torqueAxis =
            WithArgs(string(IDS_ST_TORQUE_AXIS), {TorqueUnitName(view.torqueDisplayUnit)}),
        .available = std::string(string(IDS_ST_AVAILABLE)),
        .rated = std::string(string(IDS_ST_RATED)),
        .continuous = std::string(string(IDS_ST_ZONE_CONTINUOUS)),
        .intermittent = std::string(string(IDS_ST_ZONE_INTERMITTENT)),
        .beyond = std::string(string(IDS_ST_ZONE_BEYOND)),
        .accel = std::string(string(IDS_ST_POINT_ACCEL)),
        .constant = std::string(string(IDS_ST_POINT_CONST)),
        .decel = std::string(string(IDS_ST_POINT_DECEL)),
        .rms = std::string(string(IDS_ST_POINT_RMS)),
        .braking = std::string(string(IDS_ST_POINT_BRAKING))};
}

SpeedTorqueReadouts SpeedTorqueReadoutsOf(const ResourceSet& resources,
                                          const SpeedTorqueView& view) {
    // The share is a ratio of two unconverted torques: 0.6 against a rated 1.2 gives 50. A missing
    // RMS torque gives NaN, and a rated torque of zero gives infinity or NaN, so the isfinite test
    // below keeps the fallback text in both cases.
    const double share = view.rmsTorque ? *view.rmsTorque / view.ratedTorque * 100 : NAN;
    std::string rms(resources.string(IDS_ST_NOT_A_NUMBER));
    if (view.rmsTorque && std::isfinite(share)) {
        // Only the displayed torque is multiplied by the unit factor; the percentage doesn't
        // depend on the display unit.
        const std::string torque =
            FormatFigure(*view.rmsTorque * TorqueUnitFactor(view.torqueDisplayUnit)) + " " +
            std::string(TorqueUnitName(view.torqueDisplayUnit));
        rms = WithArgs(resources.string(IDS_ST_RMS_OF_RATED), {torque, FormatFigure(share)});
    }
    return {std::move(rms), DwellText(resources, view.dwell)};
}

}  // namespace torvex::res
