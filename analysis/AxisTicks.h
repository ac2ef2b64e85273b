#pragma once

#include <functional>
#include <string>
#include <vector>

namespace torvex {

enum class AxisScale { Linear, Logarithmic };

// One tick of a chart's axis: its value and its label.
struct AxisTick {
    double value = 0;
    std::string text;
};

// The ticks of an axis over [low, high] (the ends in either order), ascending, at most `most`
// of them. Linear: the multiples of one step of 1, 2 or 5 times a power of ten. Logarithmic:
// 1, 2 and 5 (or 1 and 3, or 1) times each power of ten, or every second, fifth, tenth... power
// of ten; a range too narrow for two of those takes linear ticks. None where an end is not
// finite, or not above 0 on a logarithmic scale. The labels are fixed point with the decimals
// the ticks need, with an exponent where that would take more than seven digits.
std::vector<AxisTick> AxisTicks(AxisScale scale, double low, double high, int most);

// The ticks of AxisTicks that fit `length`: at most `most`, fewer where each, given the room
// `room(label)` of the widest label, would not fit.
std::vector<AxisTick> FittingTicks(AxisScale scale, double low, double high, int most,
                                   double length,
                                   const std::function<double(const std::string&)>& room);

// Where `value` lies between `from` (0) and `to` (1), for any finite ends; 0.5 when the two are
// equal.
double AxisShare(double from, double to, double value);

}  // namespace torvex
