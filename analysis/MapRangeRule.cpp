/*
 * Tests the ends of a map axis in a fixed order and reports the first fault found, with a flag for
 * each end that causes it. Later tests rely on earlier ones: once both ends are known to be
 * finite, the domain and scale tests compare ordinary numbers.
 */
#include "analysis/MapRangeRule.h"

#include <cmath>

#include "engine/InputDomains.h"

namespace torvex {

std::optional<MapRangeProblem> MapRangeProblemOf(const CalculationInputs& inputs, int field,
                                                 const AxisRange& range) {
    const InputDomain domain =
        DomainOf(field, inputs.currentMechanism).value_or(InputDomain::AnyNumber);
    const auto refused = [&](MapRangeFault fault, bool from, bool to) {
        return std::optional(MapRangeProblem{fault, domain, from, to});
    };
    const bool fromFinite = std::isfinite(range.from);
    const bool toFinite = std::isfinite(range.to);
    if (!fromFinite || !toFinite) {
        return refused(MapRangeFault::NotANumber, !fromFinite, !toFinite);
    }
    const bool fromInside = DomainContains(domain, range.from);
    const bool toInside = DomainContains(domain, range.to);
    if (!fromInside || !toInside) {
        return refused(MapRangeFault::OutsideDomain, !fromInside, !toInside);
    }
    // Reached only when the domain admits both ends; with ends 0 and 10, `from` alone is flagged.
    if (range.scale == AxisScale::Logarithmic && !(range.from > 0 && range.to > 0)) {
        return refused(MapRangeFault::LogThroughZero, !(range.from > 0), !(range.to > 0));
    }
    // Neither end is wrong by itself here, so both are flagged.
    if (!IsUsableRange(range)) {
        return refused(MapRangeFault::SameEnds, true, true);
    }
    return std::nullopt;
}

}  // namespace torvex
