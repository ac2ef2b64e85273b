/*
 * Holds two short cuts to the longer way round. AsShown must return the number that FormatResult's
 * text reads back as, and CalculateVerdict must leave the same mark, flags and two profile values
 * as a full Calculate. Doubles are compared by their bits, so a rounding difference or a lost sign
 * of zero fails. The verdict cases come from VerdictCases, and both calculations start from equal
 * states.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "engine/Calculate.h"
#include "engine/InputDomains.h"
#include "engine/NumberText.h"
#include "tests/engine/VerdictCases.h"

namespace torvex {
namespace {

using testing_cases::NamedInputs;

// The bits of a double, so that -0.0 and 0.0 (and NaN against itself) compare as they are.
std::uint64_t Bits(double value) {
    // memcpy reads the representation without breaking the aliasing rules, as a cast pointer
    // would.
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

void ExpectReadsBackAsItsText(double value) {
    const double expected = ReadNumber(FormatResult(value));
    // NaNs may differ in their bits, so here it is enough that both sides are NaN.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(AsShown(value))) << value;
    } else {
        EXPECT_EQ(Bits(AsShown(value)), Bits(expected)) << FormatResult(value);
    }
}

TEST(AsShown, ReadsBackAsTheTextOfTrickyValues) {
    for (const double value : {0.0,       -0.0,
                               -0.0001,   0.0004999,
                               0.0005,    0.0015,
                               0.0025,    0.0625,
                               -0.0625,   1.0005,
                               2.675,     95.492965857866594,
                               0.1 + 0.2, 999999999999.9995,
                               1e12,      -1e12,
                               1e15,      1e300,
                               5e-324,    HUGE_VAL,
                               -HUGE_VAL, std::nan("")}) {
        ExpectReadsBackAsItsText(value);
    }
}

TEST(AsShown, ReadsBackAsTheTextOfManyValues) {
    // A fixed seed repeats the engine's sequence, so a failing value can be met again.
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> exponent(-8, 14);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    for (int i = 0; i < 200000; ++i) {
        ExpectReadsBackAsItsText(mantissa(random) * std::pow(10.0, exponent(random)));
    }
    // Halves of thousandths and their neighbours, where rounding is closest to a tie.
    for (int n = -20000; n <= 20000; ++n) {
        // For n = 0 the tie is 0.0005, and for n = 20000 it is 20.0005.
        const double tie = (n + 0.5) / 1000;
        ExpectReadsBackAsItsText(tie);
        ExpectReadsBackAsItsText(std::nextafter(tie, 0.0));
        ExpectReadsBackAsItsText(std::nextafter(tie, 1.0));
    }
}

class CalculateVerdict : public testing::TestWithParam<NamedInputs> {};

TEST_P(CalculateVerdict, GivesTheMarkAndFlagsOfCalculate) {
    const CalculationInputs& inputs = GetParam().inputs;
    const bool vertical = inputs.currentMechanism && IsVertical(*inputs.currentMechanism);
    SizingState full;
    full.profile.verticalMechanism = vertical ? 1 : 0;
    // The copy is taken before Calculate writes to full; taken later, fast would already hold the
    // answers it is compared with.
    SizingState fast = full;
    const SizingResult result = Calculate(inputs.form, inputs.currentMechanism, inputs.units,
                                          testing_cases::JapaneseMessages(), full);
    const bool usable = InputProblems(inputs.form, inputs.currentMechanism).empty();
    // Inside the fixture the bare name would mean the test class, so the function needs its
    // namespace.
    EXPECT_EQ(torvex::CalculateVerdict(inputs, usable, fast), result.verdictMark);
    EXPECT_EQ(fast.verdictFlags, full.verdictFlags);
    EXPECT_EQ(Bits(fast.profile.motorSpeedMin), Bits(full.profile.motorSpeedMin));
    EXPECT_EQ(Bits(fast.profile.totalTime), Bits(full.profile.totalTime));
}

INSTANTIATE_TEST_SUITE_P(Cases, CalculateVerdict, testing::ValuesIn(testing_cases::VerdictCases()),
                         [](const testing::TestParamInfo<NamedInputs>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace torvex
