/*
 * Checks unit conversion, unit names and the test for rotational speed input. Conversions are
 * looked up by previous and current unit, and an empty result means that the value stays as it is.
 * The chain test feeds each rounded text into the next step, so the rounding loss of repeated unit
 * changes is part of the expected results. A separate test fixes the order of the arithmetic to
 * the last bit.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "units/DisplayUnits.h"
#include "units/UnitConversion.h"
#include "units/UnitNames.h"

namespace torvex {
namespace {

// Converts a three-decimal text the way the form does: read it, convert, write "%0.3f".
std::string ConvertText(const std::string& text, const UnitConversion& conversion) {
    char buffer[100];
    // strtod gives 0 for an empty text, which is how an empty field turns into "0.000" after a
    // conversion.
    std::snprintf(buffer, sizeof buffer, "%0.3f",
                  conversion.Apply(std::strtod(text.c_str(), nullptr)));
    return buffer;
}

using ConversionLookup = std::optional<UnitConversion> (*)(int, int);

// A chain of n units needs n - 1 texts, because the start text belongs to the first unit.
struct ChainCase {
    const char* name;
    ConversionLookup lookup;
    std::string start;
    std::vector<int> units;          // first entry is the unit of `start`
    std::vector<std::string> texts;  // the text after each further unit
};

void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

class UnitConversionChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(UnitConversionChain, EachStepStartsFromTheThreeDecimalText) {
    const ChainCase& c = GetParam();
    std::string text = c.start;
    for (std::size_t i = 1; i < c.units.size(); ++i) {
        std::optional<UnitConversion> conversion = c.lookup(c.units[i - 1], c.units[i]);
        // Without a conversion the text is kept exactly, not even reformatted. That is why the
        // step from rpm to min-1 leaves "59.998" untouched.
        if (conversion) {
            text = ConvertText(text, *conversion);
        }
        EXPECT_EQ(text, c.texts[i - 1]) << "step " << i;
    }
}

// In the speed chain, 60 / 60 * 6.283185307 is written as "6.283", and reading that back gives
// 6.283 / 6.283185307 * 60 = 59.998. The angle chain drifts in the same way: 180 degrees become
// "3.142", which returns as 180.023.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, UnitConversionChain,
    ::testing::Values(
        ChainCase{"SpeedRoundTripLosesTheFourthDecimal",
                  &SpeedConversion,
                  "60",
                  {kSpeedMin, kSpeedRadS, kSpeedRpm, kSpeedMin},
                  {"6.283", "59.998", "59.998"}},
        ChainCase{"KgfcmToNm", &TorqueConversion, "10.2", {kTorqueKgfcm, kTorqueNm}, {"1.000"}},
        ChainCase{"NmToKgfcm", &TorqueConversion, "1.5", {kTorqueNm, kTorqueKgfcm}, {"15.300"}},
        ChainCase{"DegreeToRadAndBack",
                  &AngleConversion,
                  "180",
                  {kAngleDegree, kAngleRad, kAngleDegree},
                  {"3.142", "180.023"}},
        ChainCase{
            "EmptyTextReadsAsZero", &AngleConversion, "", {kAngleDegree, kAngleRad}, {"0.000"}}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

struct NoConversionCase {
    const char* name;
    ConversionLookup lookup;
    int previous;
    int current;
};

void PrintTo(const NoConversionCase& c, std::ostream* os) {
    *os << c.name;
}

class UnitWithoutConversion : public ::testing::TestWithParam<NoConversionCase> {};

TEST_P(UnitWithoutConversion, LeavesTheValueAlone) {
    const NoConversionCase& c = GetParam();
    EXPECT_FALSE(c.lookup(c.previous, c.current).has_value());
}

// An empty lookup covers three situations: the unit did not change, the two names stand for the
// same quantity as with min-1 and rpm, or one of the units is out of range.
INSTANTIATE_TEST_SUITE_P(
    SameQuantity, UnitWithoutConversion,
    ::testing::Values(NoConversionCase{"MinToRpm", &SpeedConversion, kSpeedMin, kSpeedRpm},
                      NoConversionCase{"RpmToMin", &SpeedConversion, kSpeedRpm, kSpeedMin},
                      NoConversionCase{"RadSUnchanged", &SpeedConversion, kSpeedRadS, kSpeedRadS},
                      NoConversionCase{"NmUnchanged", &TorqueConversion, kTorqueNm, kTorqueNm},
                      NoConversionCase{"RadUnchanged", &AngleConversion, kAngleRad, kAngleRad},
                      NoConversionCase{"SpeedOutOfRange", &SpeedConversion, kSpeedMin, 3},
                      NoConversionCase{"TorqueOutOfRange", &TorqueConversion, -1, kTorqueNm}),
    [](const ::testing::TestParamInfo<NoConversionCase>& info) {
        return std::string(info.param.name);
    });

TEST(UnitConversion, FollowsTheWrittenEvaluationOrder) {
    // value / 60 * 2π and value * 2π / 60 differ in the last bit for some values; the form's
    // results are compared bit for bit, so the order is part of the behaviour.
    const double value = 123.456;
    // EXPECT_EQ compares the doubles exactly. EXPECT_DOUBLE_EQ would allow a few units in the last
    // place and so hide a changed order of operations.
    EXPECT_EQ(SpeedConversion(kSpeedMin, kSpeedRadS)->Apply(value), value / 60.0 * 6.283185307);
    EXPECT_EQ(AngleConversion(kAngleRad, kAngleDegree)->Apply(value), value / 6.283185307 * 360.0);
}

// An expected empty name marks a unit outside the range, for which the lookup must return an empty
// text.
struct NameCase {
    std::string_view (*name)(int);
    int unit;
    std::string_view expected;
};

// The lookup is a function pointer; the unit and its expected name tell the rows apart.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << "unit " << c.unit << " named " << (c.expected.empty() ? "nothing" : c.expected);
}

class UnitName : public ::testing::TestWithParam<NameCase> {};

TEST_P(UnitName, IsTheTextTheFormShows) {
    EXPECT_EQ(GetParam().name(GetParam().unit), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(AllUnits, UnitName,
                         ::testing::Values(NameCase{&SpeedUnitName, kSpeedMin, "min-1"},
                                           NameCase{&SpeedUnitName, kSpeedRpm, "rpm"},
                                           NameCase{&SpeedUnitName, kSpeedRadS, "rad/s"},
                                           NameCase{&SpeedUnitName, 3, ""},
                                           NameCase{&TorqueUnitName, kTorqueNm, "Nm"},
                                           NameCase{&TorqueUnitName, kTorqueKgfcm, "kgfcm"},
                                           NameCase{&TorqueUnitName, -1, ""},
                                           NameCase{&AngleUnitName, kAngleDegree, "degree"},
                                           NameCase{&AngleUnitName, kAngleRad, "rad"}));

// speedUnitItem is a position in the speed list on show, not a speed unit constant. Its meaning
// thus depends on the basis: item 1 under motor motion is "pps".
struct RotationalCase {
    int motionBasis;
    int speedUnitItem;
    int mechanism;
    bool rotational;
};

// This suite has no name generator, so its tests are merely numbered and this text identifies the
// row that failed.
void PrintTo(const RotationalCase& c, std::ostream* os) {
    *os << "basis " << c.motionBasis << " unit item " << c.speedUnitItem << " mechanism "
        << c.mechanism;
}

class SpeedInput : public ::testing::TestWithParam<RotationalCase> {};

TEST_P(SpeedInput, IsRotationalOnlyInARotationalUnit) {
    const RotationalCase& c = GetParam();
    EXPECT_EQ(SpeedInputIsRotational(c.motionBasis, c.speedUnitItem, MechanismOfIndex(c.mechanism)),
              c.rotational);
}

// Item 0 alone decides nothing: it is rotational for motor motion and for a rotary table, but not
// for a belt moving in mm/s. A missing basis, mechanism or unit selection, given as -1, must
// answer false.
INSTANTIATE_TEST_SUITE_P(
    BasisUnitAndMechanism, SpeedInput,
    ::testing::Values(RotationalCase{kMotorMotion, 0, 0, true},          // motor motion, min-1 item
                      RotationalCase{kMotorMotion, 1, 4, false},         // motor motion, "pps"
                      RotationalCase{kApplicationMotion, 0, 4, true},    // rotary table
                      RotationalCase{kApplicationMotion, 0, 0, false},   // belt: mm/s
                      RotationalCase{kApplicationMotion, 0, -1, false},  // no mechanism yet
                      RotationalCase{-1, 0, 4, false},                   // no basis selected
                      RotationalCase{kMotorMotion, -1, 2, false}));      // unit list empty

}  // namespace
}  // namespace torvex
