// torvex-calc --map: the verdict map of one case as a picture, beside the unchanged report.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "casefile/CaseRecord.h"
#include "tests/engine/WorkedCase.h"
#include "tests/tools/CalcRunner.h"
#include "tests/tools/ExampleCases.h"

namespace torvex {
namespace {

using test::CalcRun;
using test::Contents;
using test::kBeltCase;
using test::kRotaryCase;
using test::TorvexCalc;
namespace fs = std::filesystem;

const fs::path kPlotModule = TORVEX_PLOT_MODULE;  // empty in a build without Qt

// Fixture for tests that really draw a map. Tests of refusals on the command line alone derive
// from TorvexCalc instead, so they run in builds without Qt too.
class TorvexCalcMap : public TorvexCalc {
  protected:
    // The override hides the base SetUp, so it calls it first and only then looks for the module.
    // A skip raised in SetUp keeps GoogleTest from running the test body, so the tests below need
    // no check of their own.
    void SetUp() override {
        TorvexCalc::SetUp();
        if (kPlotModule.empty()) {
            GTEST_SKIP() << "this build has no plot module";
        }
    }
};

// The report is checked against a second run without --map, so the test holds no report text of
// its own and stays valid when the report changes. Standard error is searched for the program's
// own prefix only; other text there does not fail the test.
TEST_F(TorvexCalcMap, WritesAPngAndLeavesTheReportAsItWas) {
    const fs::path picture = Dir() / "map.png";
    const CalcRun map = Calc({"--map", picture.string(), kBeltCase});
    EXPECT_EQ(map.status, 0) << map.err;
    EXPECT_EQ(map.err.find("torvex-calc:"), std::string::npos) << map.err;
    // These are the first six bytes of the PNG signature. The hex escape ends at P, which is not a
    // hex digit, so the string starts with the single byte 0x89.
    EXPECT_TRUE(Contents(picture).starts_with("\x89PNG\r\n"));
    EXPECT_EQ(map.out, Calc({kBeltCase}).out);
}

// The file name's ending is all that asks for SVG here. SVG is text, so the title can be searched
// for, and its English wording shows that --lang reaches the picture as well as the report. The
// comparison run keeps --json and --lang and drops only the map options.
TEST_F(TorvexCalcMap, WritesAnSvgWithTheChosenAxesInEnglish) {
    const fs::path picture = Dir() / "map.svg";
    const CalcRun map = Calc({"--json", "--lang", "en", "--map", picture.string(), "--map-x",
                              "speed:20:500:linear", "--map-y", "distance", kBeltCase});
    EXPECT_EQ(map.status, 0) << map.err;
    const std::string svg = Contents(picture);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("Verdict Map"), std::string::npos);
    EXPECT_EQ(map.out, Calc({"--json", "--lang", "en", kBeltCase}).out);
}

// Only --map-x is given, so the program has to fill the vertical axis itself and still come to a
// picture.
TEST_F(TorvexCalcMap, OneAxisGivenTheOtherDefaultInputSwapsThem) {
    const fs::path picture = Dir() / "map.png";
    const CalcRun map = Calc({"--map", picture.string(), "--map-x", "load-weight", kBeltCase});
    EXPECT_EQ(map.status, 0) << map.err;
    EXPECT_TRUE(Contents(picture).starts_with("\x89PNG\r\n"));
}

// The command line is well formed and only the case refuses the input, hence status 1 with the
// report still printed. A bad command line gives status 2 and no report, as the usage tests below
// expect.
TEST_F(TorvexCalcMap, AnInputTheCaseDoesNotUseIsRefusedWithTheReportGiven) {
    const fs::path picture = Dir() / "map.png";
    const CalcRun map = Calc({"--map", picture.string(), "--map-y", "load-weight", kRotaryCase});
    EXPECT_EQ(map.status, 1);
    EXPECT_NE(map.err.find("does not use the input 'load-weight'"), std::string::npos) << map.err;
    EXPECT_FALSE(fs::exists(picture));
    EXPECT_FALSE(map.out.empty());
}

// The map's range rule, in the map window's words and the language asked for: a range the
// input cannot take, through 0 on a log scale or on one point is refused, and nothing written.
TEST_F(TorvexCalcMap, ARangeTheRuleRefusesIsNamedInTheWindowsWords) {
    // One refused range: the options put before the case file, and a part of the message expected
    // on standard error. The range must be the last option, because the loop uses it to label
    // failures.
    struct Refused {
        std::vector<std::string> args;
        const char* says;
    };
    // The second row repeats the first without --lang and expects Japanese. The external force may
    // be negative, so -5:5 is refused for its log scale and not for its sign, while 20:20 has
    // valid ends but no width.
    const Refused cases[] = {
        {{"--lang", "en", "--map-y", "load-weight:-5:-1"},
         "The range of \"Table mass [kg]\" cannot be drawn: it reaches values the input cannot "
         "take. Enter a number of 0 or more."},
        {{"--map-y", "load-weight:-5:-1"}, "この入力が取り得ない値を含みます。0 以上の数値"},
        {{"--lang", "en", "--map-x", "accel:0:100:log"}, "Enter a number greater than 0."},
        {{"--lang", "en", "--map-y", "ext-force:-5:5:log"},
         "cannot be drawn on a log scale: both ends must be above 0"},
        {{"--lang", "en", "--map-x", "speed:20:20"}, "its two ends fall on one point"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.args.back());
        // Every row uses the same path in the same folder, so a picture left behind by one row
        // would also fail the rows after it.
        const fs::path picture = Dir() / "map.png";
        std::vector<std::string> args{"--map", picture.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back(kBeltCase);
        const CalcRun map = Calc(args);
        EXPECT_EQ(map.status, 1);
        EXPECT_NE(map.err.find(c.says), std::string::npos) << map.err;
        EXPECT_FALSE(fs::exists(picture));
    }
}

TEST_F(TorvexCalcMap, ARangeOfTheSmallestDoublesIsDrawn) {
    const fs::path picture = Dir() / "map.png";
    // 4.9e-324 is the smallest positive double and 1e-323 is read as twice that, so no double lies
    // between the two ends. The range still has a width and must be drawn, unlike 20:20 above,
    // whose ends are equal.
    const CalcRun map =
        Calc({"--map", picture.string(), "--map-x", "accel:4.9e-324:1e-323", kBeltCase});
    EXPECT_EQ(map.status, 0) << map.err;
    EXPECT_TRUE(Contents(picture).starts_with("\x89PNG\r\n"));
}

// std::from_chars takes no leading plus sign, so a reader built on it alone would refuse both of
// these ends.
TEST_F(TorvexCalcMap, AnEndWithAPlusSignIsReadAsTheFormReadsIt) {
    const fs::path picture = Dir() / "map.svg";
    const CalcRun map =
        Calc({"--map", picture.string(), "--map-x", "speed:+20:+500:linear", kBeltCase});
    EXPECT_EQ(map.status, 0) << map.err;
    EXPECT_NE(Contents(picture).find("<svg"), std::string::npos);
}

// A case given by the texts of three form fields, with the map options to run it with and a part
// of the message that must name the input at fault.
struct NoDefaultRange {
    const char* name;
    const char* accel;
    const char* loadWeight;
    const char* extForce;
    std::vector<std::string> axes;
    const char* says;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of its
// type. Without it a failure would show the parameter as raw bytes.
void PrintTo(const NoDefaultRange& c, std::ostream* os) {
    *os << c.name;
}

class TorvexCalcMapNoDefaultRange : public TorvexCalcMap,
                                    public testing::WithParamInterface<NoDefaultRange> {};

// A case whose own value leaves no range around it is refused, never drawn as an empty map.
TEST_P(TorvexCalcMapNoDefaultRange, IsRefusedWithTheInputAndTheWayOut) {
    const NoDefaultRange& c = GetParam();
    CaseRecord record;
    record.form = testing_cases::WorkedBaseCase();
    record.form.accel = c.accel;
    record.form.loadWeight = c.loadWeight;
    record.form.extForce = c.extForce;
    // The record is filled in by hand and not read from a file, so its readiness mask has to be
    // set here as well.
    record.inputReadyMask = INPUT_READY_ALL;
    const std::string file = CaseFile("case.tvx", record);
    const fs::path picture = Dir() / "map.png";
    std::vector<std::string> args{"--map", picture.string()};
    args.insert(args.end(), c.axes.begin(), c.axes.end());
    args.push_back(file);
    const CalcRun map = Calc(args);
    // The refusal concerns the map only: status 1, no picture, and the report of the case still on
    // standard output.
    EXPECT_EQ(map.status, 1);
    EXPECT_NE(map.err.find(c.says), std::string::npos) << map.err;
    EXPECT_NE(map.err.find("around which no range can be drawn"), std::string::npos) << map.err;
    EXPECT_FALSE(fs::exists(picture));
    EXPECT_FALSE(map.out.empty());
}

// The values sit at the ends of the double range: ten times 1e308 overflows, and half of 4.9e-324
// rounds to 0. The first two rows put the bad value on different axes and expect the message to
// offer the option of that very axis. The last expects the case's text quoted as written.
INSTANTIATE_TEST_SUITE_P(
    CaseValues, TorvexCalcMapNoDefaultRange,
    testing::Values(NoDefaultRange{"HugeAcceleration",
                                   "1e308",
                                   "1",
                                   "0",
                                   {"--map-x", "accel", "--map-y", "load-weight"},
                                   "--map-x accel:FROM:TO"},
                    NoDefaultRange{"SmallestLoadWeight",
                                   "1000",
                                   "4.9e-324",
                                   "0",
                                   {"--map-x", "accel", "--map-y", "load-weight"},
                                   "--map-y load-weight:FROM:TO"},
                    NoDefaultRange{"HugePull",
                                   "1000",
                                   "1",
                                   "-1e308",
                                   {"--map-y", "ext-force"},
                                   "the case's ext-force is '-1e308'"}),
    [](const testing::TestParamInfo<NoDefaultRange>& info) {
        // GoogleTest allows only letters, digits and underscores here and wants each name once per
        // suite, so the name of a new row must keep to that.
        return std::string(info.param.name);
    });

struct MapUsage {
    const char* name;
    std::vector<std::string> args;
    const char* reason;
};

void PrintTo(const MapUsage& usage, std::ostream* os) {
    *os << usage.name;
}

class TorvexCalcMapUsage : public TorvexCalc, public testing::WithParamInterface<MapUsage> {};

// Standard output must stay empty: the command line is refused before the report of a valid case
// file is printed.
TEST_P(TorvexCalcMapUsage, IsRefusedWithItsReason) {
    const CalcRun run = Calc(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(GetParam().reason), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
}

// A range needs both ends, so speed:10 gets the same general message as an unknown input. The
// messages repeat the argument and add a colon, which is why speed:1: shows up with two. 1e400
// lies above the largest double, and 1e-400 would round to 0, so it is refused and not read as 0.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, TorvexCalcMapUsage,
    testing::Values(
        MapUsage{"NoFileName", {"--map"}, "--map needs a PNG or SVG file name"},
        MapUsage{"TwoCases", {"--map", "m.png", kBeltCase, kBeltCase}, "exactly one case file"},
        MapUsage{
            "UnknownInput", {"--map", "m.png", "--map-x", "colour", kBeltCase}, "INPUT one of"},
        MapUsage{"OneEnd", {"--map", "m.png", "--map-x", "speed:10", kBeltCase}, "INPUT one of"},
        MapUsage{"NotANumber",
                 {"--map", "m.png", "--map-y", "speed:a:b", kBeltCase},
                 "--map-y speed:a:b: FROM 'a' is not a number"},
        MapUsage{"EmptyEnd",
                 {"--map", "m.png", "--map-y", "speed:1:", kBeltCase},
                 "--map-y speed:1:: TO is empty"},
        MapUsage{"BeyondTheLargestNumber",
                 {"--map", "m.png", "--map-x", "speed:1:1e400", kBeltCase},
                 "TO '1e400' is out of range: the largest number is about 1.8e308"},
        MapUsage{"RoundsToZero",
                 {"--map", "m.png", "--map-x", "speed:1e-400:1", kBeltCase},
                 "FROM '1e-400' is out of range: too close to 0"},
        MapUsage{"UnknownScale",
                 {"--map", "m.png", "--map-y", "speed:1:2:cubic", kBeltCase},
                 "the scale 'cubic' is neither log nor linear"},
        MapUsage{
            "AxisWithoutMap", {"--map-x", "speed", kBeltCase}, "--map-x and --map-y need --map"}),
    [](const testing::TestParamInfo<MapUsage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvex
