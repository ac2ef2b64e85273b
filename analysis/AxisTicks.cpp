#include "analysis/AxisTicks.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <system_error>
#include <utility>

namespace torvex {
namespace {

// A label of more digits than this takes an exponent.
constexpr int kMostFixedDigits = 7;
// The decimals of a mantissa beyond which a double holds no more digits.
constexpr int kMostMantissaDecimals = 16;
// A decade below every double above 0 (the smallest is about 4.9e-324).
constexpr int kBelowEveryDecade = -326;
// The decades tried for a linear step beyond the rough one, which rounding can miss.
constexpr int kStepDecadesTried = 4;

constexpr std::array<int, 3> kStepMantissas{1, 2, 5};
// The mantissas a logarithmic axis puts in each decade, most ticks first.
constexpr std::array<int, 3> kEveryOneTwoFive{1, 2, 5};
constexpr std::array<int, 2> kEveryOneThree{1, 3};
constexpr std::array<int, 1> kEveryPower{1};
constexpr std::array<std::span<const int>, 3> kDecadeMantissas{kEveryOneTwoFive, kEveryOneThree,
                                                               kEveryPower};
// Every n-th power of ten, for ranges too wide for one tick a decade (doubles span 633 decades).
constexpr std::array<int, 9> kDecadeStrides{2, 5, 10, 20, 50, 100, 200, 500, 1000};

// mantissa x 10^exponent as the double nearest to it; nothing where that rounds to 0 or lies
// beyond the doubles.
std::optional<double> Decimal(int mantissa, int exponent) {
    const std::string text = std::to_string(mantissa) + "e" + std::to_string(exponent);
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) {
        return std::nullopt;
    }
    return value;
}

// The power of ten of a finite value other than 0.
int DecadeOf(double value) {
    return static_cast<int>(std::floor(std::log10(std::abs(value))));
}

std::string Formatted(double value, std::chars_format format, int decimals) {
    std::array<char, 64> text{};
    const char* end =
        std::to_chars(text.data(), text.data() + text.size(), value, format, decimals).ptr;
    return std::string(text.data(), static_cast<std::size_t>(end - text.data()));
}

// "2.5e+08" as "2.5e8", "1e-07" as "1e-7".
std::string ShortExponent(const std::string& text) {
    const std::size_t mark = text.find('e');
    std::size_t digits = mark + 1;
    const bool negative = text[digits] == '-';
    ++digits;  // past the exponent's sign
    while (digits + 1 < text.size() && text[digits] == '0') {
        ++digits;
    }
    return text.substr(0, mark + 1) + (negative ? "-" : "") + text.substr(digits);
}

// The label of `value` on an axis whose labels need the digits down to the power of ten
// `resolution` and up to `largest`: fixed point, or with an exponent where fixed point would
// take more than kMostFixedDigits digits.
std::string TickText(double value, int resolution, int largest) {
    const int decimals = std::max(-resolution, 0);
    if (std::max(largest, 0) + 1 + decimals <= kMostFixedDigits) {
        return Formatted(value, std::chars_format::fixed, decimals);
    }
    if (value == 0) {
        return "0";
    }
    const int mantissaDecimals = std::clamp(DecadeOf(value) - resolution, 0, kMostMantissaDecimals);
    return ShortExponent(Formatted(value, std::chars_format::scientific, mantissaDecimals));
}

// The label of a tick of a logarithmic axis, a one, two or five times a power of ten: fixed
// point from 0.001 to 9000, above and below with an exponent ("1e4", "5e-6"), so that labels
// stay short on a wide range.
std::string LogTickText(double value) {
    constexpr int kFixedDecades = 3;
    const int decade = DecadeOf(value);
    if (std::abs(decade) <= kFixedDecades) {
        return TickText(value, decade, decade);
    }
    return ShortExponent(Formatted(value, std::chars_format::scientific, 0));
}

// Linear ticks and the power of ten of their step.
struct LinearValues {
    std::vector<double> values;
    int resolution = 0;
};

// The multiples of `step` within [low, high]; nothing when there are more than `most`.
std::optional<std::vector<double>> Multiples(double low, double high, double step, int most) {
    const double first = std::ceil(low / step);
    const double last = std::floor(high / step);
    if (!(last - first < most)) {
        return std::nullopt;
    }
    std::vector<double> values;
    // Counted, and each kept only above the one before: far from 0 in steps, neighbours coincide.
    for (int i = 0; i < most && first + i <= last; ++i) {
        const double value = (first + i) * step + 0.0;  // + 0.0: no -0
        if (value >= low && value <= high && (values.empty() || value > values.back())) {
            values.push_back(value);
        }
    }
    return values;
}

// The multiples of the smallest step of 1, 2 or 5 times a power of ten that gives at most
// `most` ticks.
LinearValues LinearTicks(double low, double high, int most) {
    // The span over most - 1 steps, halved first so that it stays finite.
    const double halfSpan = high / 2 - low / 2;
    const int rough = halfSpan > 0
                          ? static_cast<int>(std::floor(std::log10(halfSpan) +
                                                        std::log10(2.0 / std::max(most - 1, 1))))
                          : kBelowEveryDecade;
    for (int decade = rough - 1; decade < rough - 1 + kStepDecadesTried; ++decade) {
        for (const int mantissa : kStepMantissas) {
            const std::optional<double> step = Decimal(mantissa, decade);
            if (!step) {
                continue;
            }
            if (std::optional<std::vector<double>> values = Multiples(low, high, *step, most)) {
                return {std::move(*values), decade};
            }
        }
    }
    return {};
}

std::vector<AxisTick> LinearLabelled(const LinearValues& ticks) {
    double largest = 0;
    for (const double value : ticks.values) {
        largest = std::max(largest, std::abs(value));
    }
    const int largestDecade = largest > 0 ? DecadeOf(largest) : ticks.resolution;
    std::vector<AxisTick> labelled;
    for (const double value : ticks.values) {
        labelled.push_back({value, TickText(value, ticks.resolution, largestDecade)});
    }
    return labelled;
}

// `mantissas` times every `stride`-th power of ten within [low, high] (0 < low), each labelled
// as LogTickText gives it; stops once there are more than `most`.
std::vector<AxisTick> DecadeTicks(double low, double high, std::span<const int> mantissas,
                                  int stride, int most) {
    std::vector<AxisTick> ticks;
    const int last = DecadeOf(high);
    for (int decade = DecadeOf(low); decade <= last; ++decade) {
        if (decade % stride != 0) {
            continue;
        }
        for (const int mantissa : mantissas) {
            const std::optional<double> value = Decimal(mantissa, decade);
            const bool inOrder = ticks.empty() || (value && *value > ticks.back().value);
            if (value && *value >= low && *value <= high && inOrder) {
                ticks.push_back({*value, LogTickText(*value)});
            }
        }
        if (ticks.size() > static_cast<std::size_t>(most)) {
            break;
        }
    }
    return ticks;
}

std::vector<AxisTick> LogTicks(double low, double high, int most) {
    const auto fits = [most](const std::vector<AxisTick>& ticks) {
        return ticks.size() <= static_cast<std::size_t>(most);
    };
    // The first choice with two ticks or more; failing that, the one with the most ticks.
    std::vector<AxisTick> fewer;
    const auto consider = [&](std::vector<AxisTick> ticks) {
        if (!fits(ticks)) {
            return false;
        }
        if (ticks.size() >= 2) {
            fewer = std::move(ticks);
            return true;
        }
        if (ticks.size() > fewer.size()) {
            fewer = std::move(ticks);
        }
        return false;
    };
    for (const std::span<const int> mantissas : kDecadeMantissas) {
        if (consider(DecadeTicks(low, high, mantissas, 1, most))) {
            return fewer;
        }
    }
    for (const int stride : kDecadeStrides) {
        if (consider(DecadeTicks(low, high, kEveryPower, stride, most))) {
            return fewer;
        }
    }
    // Within a decade or so, steps of one size.
    consider(LinearLabelled(LinearTicks(low, high, most)));
    return fewer;
}

}  // namespace

std::vector<AxisTick> AxisTicks(AxisScale scale, double low, double high, int most) {
    if (low > high) {
        std::swap(low, high);
    }
    const bool logarithmic = scale == AxisScale::Logarithmic;
    // An axis of no length has no ticks.
    if (most < 1 || !std::isfinite(low) || !std::isfinite(high) || !(low < high) ||
        (logarithmic && !(low > 0))) {
        return {};
    }
    return logarithmic ? LogTicks(low, high, most) : LinearLabelled(LinearTicks(low, high, most));
}

std::vector<AxisTick> FittingTicks(AxisScale scale, double low, double high, int most,
                                   double length,
                                   const std::function<double(const std::string&)>& room) {
    std::vector<AxisTick> ticks = AxisTicks(scale, low, high, most);
    // Each round asks for fewer ticks than the last gave, so it ends.
    while (ticks.size() > 1) {
        double widest = 0;
        for (const AxisTick& tick : ticks) {
            widest = std::max(widest, room(tick.text));
        }
        const auto count = static_cast<double>(ticks.size());
        if (widest * count <= length) {
            break;
        }
        const double fit = length / widest;
        const double fewer = fit > 0 ? std::min(std::floor(fit), count - 1) : 0;
        ticks = AxisTicks(scale, low, high, static_cast<int>(fewer));
    }
    return ticks;
}

double AxisShare(double from, double to, double value) {
    if (from == to) {
        return 0.5;
    }
    const double span = to - from;
    if (std::isfinite(span)) {
        return (value - from) / span;
    }
    // Ends of opposite signs near the largest doubles: halved, the span is finite.
    return (value / 2 - from / 2) / (to / 2 - from / 2);
}

}  // namespace torvex
