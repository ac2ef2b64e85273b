#include "res/SpeedTorqueTexts.h"

#include <cmath>
#include <initializer_list>

#include "engine/NumberText.h"
#include "res/MessageIds.h"
#include "simulation/TorqueCurve.h"
#include "units/UnitNames.h"

namespace torvex::res {

namespace {

// `text` with "%1", "%2" replaced by the parts in order.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> parts) {
    std::string out(text);
    char marker = '1';
    for (const std::string_view part : parts) {
        const std::string placeholder{'%', marker++};
        if (const auto at = out.find(placeholder); at != std::string::npos)
            out.replace(at, placeholder.size(), part);
    }
    return out;
}

std::string DwellText(const ResourceSet& resources, const Dwell& dwell) {
    switch (dwell.need) {
        case DwellNeed::None:
            return std::string(resources.string(IDS_ST_DWELL_NONE));
        case DwellNeed::Rest:
            return Filled(resources.string(IDS_ST_DWELL_SECONDS), {FormatResult(dwell.seconds)});
        case DwellNeed::Impossible:
            return std::string(resources.string(IDS_ST_DWELL_IMPOSSIBLE));
        case DwellNeed::Undefined:
            break;
    }
    return std::string(resources.string(IDS_ST_NOT_A_NUMBER));
}

}  // namespace

SpeedTorqueTexts SpeedTorqueTextsOf(const ResourceSet& resources, const SpeedTorqueView& view) {
    const auto string = resources.string;
    return {
        .title = Filled(string(IDS_ST_MOTOR), {view.motor}),
        .speedAxis = std::string(string(IDS_ST_SPEED_AXIS)),
        .torqueAxis = Filled(string(IDS_ST_TORQUE_AXIS), {TorqueUnitName(view.torqueDisplayUnit)}),
        .available = std::string(string(IDS_ST_AVAILABLE)),
        .rated = std::string(string(IDS_ST_RATED)),
        .continuous = std::string(string(IDS_ST_ZONE_CONTINUOUS)),
        .intermittent = std::string(string(IDS_ST_ZONE_INTERMITTENT)),
        .beyond = std::string(string(IDS_ST_ZONE_BEYOND)),
        .accel = std::string(string(IDS_ST_POINT_ACCEL)),
        .constant = std::string(string(IDS_ST_POINT_CONST)),
        .decel = std::string(string(IDS_ST_POINT_DECEL)),
        .rms = std::string(string(IDS_ST_POINT_RMS))};
}

SpeedTorqueReadouts SpeedTorqueReadoutsOf(const ResourceSet& resources,
                                          const SpeedTorqueView& view) {
    const double share = view.rmsTorque ? *view.rmsTorque / view.ratedTorque * 100 : NAN;
    std::string rms(resources.string(IDS_ST_NOT_A_NUMBER));
    if (view.rmsTorque && std::isfinite(share)) {
        const std::string torque =
            FormatResult(*view.rmsTorque * TorqueUnitFactor(view.torqueDisplayUnit)) + " " +
            std::string(TorqueUnitName(view.torqueDisplayUnit));
        rms = Filled(resources.string(IDS_ST_RMS_OF_RATED), {torque, FormatResult(share)});
    }
    return {std::move(rms), DwellText(resources, view.dwell)};
}

}  // namespace torvex::res
