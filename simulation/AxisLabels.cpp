/*
 * Computes position, anchor and text of the labels on a graph's axes. The scale functions pick a
 * quantity by the selection number, and the resulting ValueScale then drives SpeedValueLabels or
 * TorqueValueLabels. Both place their labels through ValueLabel, which counts steps of a
 * thirteenth of the height upwards from the bottom grid line. When a scale or the total time isn't
 * finite, the zero is labelled alone.
 */
#include "simulation/AxisLabels.h"

#include <array>
#include <cmath>

#include "engine/NumberText.h"
#include "simulation/Truncate.h"
#include "units/DisplayUnits.h"

namespace torvex {
namespace {

// The time labels between 0 and T, as fractions of T.
constexpr std::array<double, 4> kTimeFractions{0.2, 0.4, 0.6, 0.8};

std::string ValueText(double value, bool integer) {
    return integer ? FormatIntPadded(TruncToInt(value)) : FormatFixedPadded(value);
}

std::string ZeroText(bool integer) {
    return integer ? FormatIntPadded(0) : FormatResult(0);
}

GraphLabel ValueLabel(const GraphGeometry& g, int step, std::string text) {
    // y grows downwards, hence the subtraction: with a height of 260 the bottom line is at 220 and
    // step 10 lies 200 pixels higher, at 20, the top line.
    return {{g.valueRight, g.bottom - (g.height * step) / 13},
            TextAnchor::BaselineRight,
            std::move(text)};
}

}  // namespace

GraphLabel TimeAxisTitle(const GraphGeometry& g, std::string_view title) {
    return {{g.Column(5) + g.left, g.Row(12)}, TextAnchor::TopCentre, std::string(title)};
}

std::vector<GraphLabel> TimeValueLabels(const GraphGeometry& g, double totalTime) {
    std::vector<GraphLabel> labels;
    labels.push_back({{g.left, g.labelTop}, TextAnchor::TopCentre, FormatResult(0)});
    // A time that could not be computed gives no scale: the origin alone is labelled.
    if (!std::isfinite(totalTime)) {
        return labels;
    }
    for (std::size_t k = 0; k < kTimeFractions.size(); ++k) {
        // Each fifth of the time spans two of the ten columns: k = 0 puts 0.2 T at column 2, k = 3
        // puts 0.8 T at column 8.
        const int column = 2 * static_cast<int>(k + 1);
        labels.push_back({{g.Column(column) + g.left, g.labelTop},
                          TextAnchor::TopCentre,
                          FormatResult(totalTime * kTimeFractions[k])});
    }
    labels.push_back(
        {{g.Column(10) + g.left, g.labelTop}, TextAnchor::TopCentre, FormatResult(totalTime)});
    return labels;
}

ValueScale SpeedValueScale(int selection, const MotionProfile& profile, int speedDisplayUnit,
                           double speedCommand) {
    switch (selection) {
        case 0:
            return {speedDisplayUnit == kSpeedRadS ? profile.motorSpeedRadS : profile.motorSpeedMin,
                    false};
        case 1:
            return {speedCommand, true};
        case 2:
            return {profile.appSpeed, false};
        default:
            // A zero scale is finite, so an unknown selection still gets eleven labels, all of
            // them zero.
            return {0, false};
    }
}

ValueScale TorqueValueScale(int selection, const MotionProfile& profile) {
    switch (selection) {
        case 0:
            return {profile.torqueFullScale, false};
        case 1:
            return {profile.torqueFullScaleQuery, true};
        default:
            return {0, false};
    }
}

std::vector<GraphLabel> SpeedValueLabels(const GraphGeometry& g, const ValueScale& scale) {
    std::vector<GraphLabel> labels;
    labels.push_back(ValueLabel(g, 0, ZeroText(scale.integerLabels)));
    if (!std::isfinite(scale.fullScale)) {
        return labels;
    }
    for (int i = 1; i <= 10; ++i) {
        labels.push_back(
            ValueLabel(g, i, ValueText((i * scale.fullScale) * 0.1, scale.integerLabels)));
    }
    return labels;
}

std::vector<GraphLabel> TorqueValueLabels(const GraphGeometry& g, const ValueScale& scale) {
    if (!std::isfinite(scale.fullScale)) {
        // Step 5 is the middle line, where torque zero lies, not the bottom as on the speed graph.
        return {ValueLabel(g, 5, ZeroText(scale.integerLabels))};
    }
    std::vector<GraphLabel> labels;
    // Runs from the bottom up: with a full scale of 2, n = 5 writes -2 at step 0 and n = 1 writes
    // -0.4 at step 4. Zero is added after the loop through ZeroText; here 0 * -0.2 would give a
    // negative zero.
    for (int n = 5; n >= 1; --n) {
        labels.push_back(
            ValueLabel(g, 5 - n, ValueText((n * scale.fullScale) * -0.2, scale.integerLabels)));
    }
    labels.push_back(ValueLabel(g, 5, ZeroText(scale.integerLabels)));
    for (int i = 6; i <= 10; ++i) {
        labels.push_back(
            ValueLabel(g, i, ValueText(((i - 5) * scale.fullScale) * 0.2, scale.integerLabels)));
    }
    return labels;
}

}  // namespace torvex
