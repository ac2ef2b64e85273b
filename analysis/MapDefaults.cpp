#include "analysis/MapDefaults.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Calculate.h"
#include "engine/InputDomains.h"
#include "engine/Judgement.h"
#include "engine/MotorCatalogue.h"
#include "engine/NumberText.h"

namespace torvex {
namespace {

// Each step of widening spans four times more either side of the value.
constexpr double kSpanFactor = 4;
// How many times the defaults widen at most: up to 4^9 (about 260 000) times either side.
constexpr int kMostWidenings = 8;
// The coarse map that tells whether ranges hold two verdicts.
constexpr int kProbeCells = 16;
// The pairs tried for the default map are those of this many first candidates.
constexpr std::size_t kSearchedInputs = 4;

// The inputs each limit depends on, most telling first, by their keys in the case.
constexpr std::string_view kInertiaInputs[] = {"load-inertia", "load-weight",     "red1-out",
                                               "screw-lead",   "pulley-diameter", "red2-out",
                                               "belt-weight",  "pulley-mass",     "screw-mass"};
constexpr std::string_view kSpeedInputs[] = {
    "speed", "red1-out", "pulley-diameter", "screw-lead", "red2-out", "distance", "accel"};
constexpr std::string_view kTorqueInputs[] = {"accel",    "load-weight", "load-inertia",
                                              "friction", "ext-force",   "speed",
                                              "red1-out", "screw-lead",  "pulley-diameter"};

std::span<const std::string_view> InputsOfLimit(Limit limit) {
    switch (limit) {
        case Limit::InertiaRatio:
            return kInertiaInputs;
        case Limit::TopSpeed:
            return kSpeedInputs;
        case Limit::TorqueRatio:
            break;
    }
    return kTorqueInputs;
}

// The map inputs of the case that `limit` depends on, in the order of InputsOfLimit, then the
// case's other map inputs.
std::vector<int> CandidateFields(const CalculationInputs& inputs, Limit limit) {
    const std::vector<int> fields = MapInputsOf(inputs);
    std::vector<int> candidates;
    for (const std::string_view key : InputsOfLimit(limit)) {
        for (const int field : fields) {
            if (MeaningOf(field, inputs.form, inputs.currentMechanism).key == key &&
                std::ranges::find(candidates, field) == candidates.end()) {
                candidates.push_back(field);
            }
        }
    }
    for (const int field : fields) {
        if (std::ranges::find(candidates, field) == candidates.end()) {
            candidates.push_back(field);
        }
    }
    return candidates;
}

bool HoldsTwoVerdicts(const CalculationInputs& inputs, const std::array<int, 2>& fields,
                      const std::array<AxisRange, 2>& ranges) {
    if (!IsUsableRange(ranges[0]) || !IsUsableRange(ranges[1])) {
        return false;
    }
    const MapRequest probe{
        inputs, {fields[0], ranges[0]}, {fields[1], ranges[1]}, kProbeCells, kProbeCells};
    const std::optional<VerdictMap> map = ComputeVerdictMap(probe);
    return map && !map->cells.empty() &&
           std::ranges::any_of(map->cells, [&](Verdict v) { return v != map->cells.front(); });
}

bool SameRange(const AxisRange& a, const AxisRange& b) {
    return a.from == b.from && a.to == b.to && a.scale == b.scale;
}

// The ranges of the first widening that holds two verdicts, if any does.
std::optional<std::array<AxisRange, 2>> TwoVerdictRanges(const CalculationInputs& inputs,
                                                         const std::array<int, 2>& fields) {
    std::optional<std::array<AxisRange, 2>> before;
    for (int widening = 0; widening <= kMostWidenings; ++widening) {
        const std::array<AxisRange, 2> ranges{DefaultRangeOf(inputs, fields[0], widening),
                                              DefaultRangeOf(inputs, fields[1], widening)};
        if (before && SameRange((*before)[0], ranges[0]) && SameRange((*before)[1], ranges[1])) {
            break;  // both inputs are at the ends of their domains
        }
        if (HoldsTwoVerdicts(inputs, fields, ranges)) {
            return ranges;
        }
        before = ranges;
    }
    return std::nullopt;
}

}  // namespace

Limit DecidingLimitOf(const CalculationInputs& inputs) {
    const MoveFigures figures = CalculateFigures(inputs);
    const unsigned flags = figures.verdictFlags;
    if (flags & VerdictFlags::InertiaNG) {
        return Limit::InertiaRatio;
    }
    if (flags & VerdictFlags::SpeedNG) {
        return Limit::TopSpeed;
    }
    if (flags & (VerdictFlags::TorqueNG | VerdictFlags::TorqueCaution)) {
        return Limit::TorqueRatio;
    }
    // A passing case: the reading nearest to where its verdict would change.
    const double inertia = figures.inertiaRatio / kInertiaRatioLimit;
    const double speed = figures.profile.motorSpeedMin / MotorRow(inputs.form.motorModel).maxSpeed;
    const double torque = figures.torqueRatio.value_or(0) / kTorqueCautionPercent;
    const auto share = [](double value) { return std::isfinite(value) ? value : 0; };
    if (share(inertia) >= share(speed) && share(inertia) >= share(torque)) {
        return Limit::InertiaRatio;
    }
    return share(speed) >= share(torque) ? Limit::TopSpeed : Limit::TorqueRatio;
}

AxisRange DefaultRangeOf(const CalculationInputs& inputs, int field, int widening) {
    const double value = ReadNumber(InputText(inputs.form, field));
    const InputDomain domain =
        DomainOf(field, inputs.currentMechanism).value_or(InputDomain::AnyNumber);
    constexpr double kMostPercent = 100;
    const double factor = std::pow(kSpanFactor, widening + 1);
    if (value > 0 && std::isfinite(value)) {
        double to = value * factor;
        if (domain == InputDomain::Percentage && value < kMostPercent) {
            to = std::min(to, kMostPercent);
        }
        return {value / factor, to, AxisScale::Logarithmic};
    }
    if (domain == InputDomain::AboveZero) {
        return {1 / factor, factor, AxisScale::Logarithmic};
    }
    const double centre = std::isfinite(value) ? value : 0;
    const double span = std::max(std::abs(centre), 1.0) * std::pow(kSpanFactor, widening);
    if (domain == InputDomain::AnyNumber) {
        return {centre - span, centre + span, AxisScale::Linear};
    }
    const double most = domain == InputDomain::Percentage ? kMostPercent : HUGE_VAL;
    return {std::max(centre - span, 0.0), std::min(centre + span, most), AxisScale::Linear};
}

std::array<AxisRange, 2> DefaultMapRanges(const CalculationInputs& inputs,
                                          const std::array<int, 2>& fields) {
    if (const auto ranges = TwoVerdictRanges(inputs, fields)) {
        return *ranges;
    }
    return {DefaultRangeOf(inputs, fields[0]), DefaultRangeOf(inputs, fields[1])};
}

std::optional<MapRequest> DefaultMapRequest(const CalculationInputs& inputs) {
    const std::vector<int> candidates = CandidateFields(inputs, DecidingLimitOf(inputs));
    if (candidates.size() < 2) {
        return std::nullopt;
    }
    // The first pair of the limit's inputs whose widened map holds two verdicts; the other map
    // inputs join only when the limit's own cannot show one.
    const std::size_t searched = std::min(candidates.size(), kSearchedInputs);
    for (std::size_t a = 0; a + 1 < searched; ++a) {
        for (std::size_t b = a + 1; b < searched; ++b) {
            const std::array<int, 2> fields{candidates[a], candidates[b]};
            if (const auto ranges = TwoVerdictRanges(inputs, fields)) {
                return MapRequest{inputs, {fields[0], (*ranges)[0]}, {fields[1], (*ranges)[1]}};
            }
        }
    }
    const std::array<int, 2> fields{candidates[0], candidates[1]};
    return MapRequest{inputs,
                      {fields[0], DefaultRangeOf(inputs, fields[0])},
                      {fields[1], DefaultRangeOf(inputs, fields[1])}};
}

}  // namespace torvex
