// torvex-calc's --rms lines and its speed-torque picture, run as a user would.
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
using test::TorvexCalc;
namespace fs = std::filesystem;

// Empty in a build without Qt; only the test that draws a chart has to look at it.
const std::string kPlotModule = TORVEX_PLOT_MODULE;

// The worked base case on KX10-S1 (0.0312 N·m rated) with another table weight and mechanism.
CaseRecord BaseCaseWith(const char* loadWeight, int mechanism) {
    CaseRecord record;
    record.form = testing_cases::WorkedBaseCase();
    record.form.loadWeight = loadWeight;
    record.form.mechanism = mechanism;
    // Set by hand like the fields above. The incomplete cases further down leave the mask as a new
    // record has it.
    record.inputReadyMask = INPUT_READY_ALL;
    return record;
}

// The two lines are compared whole, so their leading spaces and punctuation count.
struct LanguageCase {
    const char* name;
    const char* language;
    std::string rmsLine;
    std::string dwellLine;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

// √(0.01208² · 0.2 s / 1.1 s) = 0.005151 N·m, 16.509 % of 0.0312 N·m: the acceleration torque
// unrounded, 1.208 kg·cm² at 10 rad/s², where the results show 0.012.
const LanguageCase kLanguages[] = {
    {"Japanese", "ja", "  実効トルク: 0.005151 Nm（定格トルクの 16.509 %）",
     "  動作ごとに必要な休止時間: 不要"},
    {"English", "en", "  RMS torque: 0.005151 Nm (16.509 % of rated)",
     "  Rest needed after each move: None"},
};

class TorvexCalcRms : public TorvexCalc, public testing::WithParamInterface<LanguageCase> {};

// Both runs use the same language and case, so --rms is the only difference between them.
TEST_P(TorvexCalcRms, AddsTwoLinesAfterTheUnchangedReport) {
    const CalcRun plain = Calc({"--lang", GetParam().language, kBeltCase});
    const CalcRun rms = Calc({"--lang", GetParam().language, "--rms", kBeltCase});
    ASSERT_EQ(rms.status, 0) << rms.err;
    ASSERT_EQ(rms.lines.size(), plain.lines.size() + 2);
    std::vector<std::string> expected = plain.lines;
    expected.insert(expected.end() - 1, {GetParam().rmsLine, GetParam().dwellLine});
    EXPECT_EQ(rms.lines, expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, TorvexCalcRms, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

// The plain JSON object ends in a closing brace, and the new member is inserted just before that
// last character. The RMS torque stands here with all its digits, where the text report rounds it
// to 0.005151. The comparison is of text, so even a change in the last digit fails.
TEST_F(TorvexCalc, RmsAddsOneMemberToTheUnchangedJson) {
    const CalcRun plain = Calc({"--json", kBeltCase});
    const CalcRun rms = Calc({"--json", "--rms", kBeltCase});
    ASSERT_EQ(rms.status, 0) << rms.err;
    ASSERT_EQ(rms.lines.size(), 1u);
    std::string expected = plain.lines[0];
    expected.insert(expected.size() - 1,
                    ", \"rms\": {\"rmsTorque\": 0.005150929307151549, \"ratedTorque\": 0.0312, "
                    "\"dwell\": \"none\", \"dwellSeconds\": 0}");
    EXPECT_EQ(rms.lines[0], expected);
}

// The dwell text includes its JSON quotes, so that it matches a whole value and not a part of one.
struct DwellCase {
    const char* name;
    const char* loadWeight;
    int mechanism;
    const char* dwell;
};

void PrintTo(const DwellCase& c, std::ostream* os) {
    *os << c.name;
}

// 20 kg on the horizontal belt needs rest; 1 kg hanging on the vertical belt needs
// 1 · 9.806 · 20 / 2000 = 0.098 N·m at rest, above the rated 0.0312 N·m.
const DwellCase kDwellCases[] = {
    {"HeavyHorizontalNeedsRest", "20", 0, "\"rest\""},
    {"HangingLoadAboveRatingIsImpossible", "1", 1, "\"impossible\""},
};

class TorvexCalcDwell : public TorvexCalc, public testing::WithParamInterface<DwellCase> {};

// The case goes through a file, as a user's would. Status 0 is expected for the impossible move
// too, because that is a result of the calculation and not a failure of the tool.
TEST_P(TorvexCalcDwell, SaysWhatRestTheMoveNeeds) {
    const DwellCase& c = GetParam();
    const std::string file = CaseFile("case.tvx", BaseCaseWith(c.loadWeight, c.mechanism));
    const CalcRun run = Calc({"--json", "--rms", file});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 1u);
    // The quote that closes the key keeps this search from matching dwellSeconds.
    EXPECT_NE(run.lines[0].find(std::string("\"dwell\": ") + c.dwell), std::string::npos)
        << run.lines[0];
}

INSTANTIATE_TEST_SUITE_P(Cases, TorvexCalcDwell, testing::ValuesIn(kDwellCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An incomplete case has no torque to report, so --rms must add nothing, neither lines to the text
// nor a member to the JSON. The output without the option is the expected value in both forms.
TEST_F(TorvexCalc, RmsLeavesAnIncompleteCaseAsItWas) {
    CaseRecord record;
    record.form.motorModel = 0;
    const std::string file = CaseFile("incomplete.tvx", record);
    EXPECT_EQ(Calc({"--rms", file}).out, Calc({file}).out);
    EXPECT_EQ(Calc({"--rms", "--json", file}).out, Calc({"--json", file}).out);
}

// The SVG holds its labels as text, so the zones and both torque values can be searched for. The
// RMS label must agree with the figure that --rms prints for the same case. The report beside the
// chart must equal that of a run without --plot.
TEST_F(TorvexCalc, DrawsTheSpeedTorqueChartAsSvgOrPng) {
    if (kPlotModule.empty()) {
        GTEST_SKIP() << "this build has no plot module";
    }
    const fs::path svg = Dir() / "chart.svg";
    const CalcRun drawn =
        Calc({"--lang", "en", "--plot", svg.string(), "--plot-view", "speed-torque", kBeltCase});
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_EQ(drawn.out, Calc({"--lang", "en", kBeltCase}).out);
    const std::string picture = Contents(svg);
    for (const char* text :
         {"<svg", "Motor: KX10-S1", "Continuous zone", "Intermittent zone", "Beyond the motor",
          "Rated torque", "Acceleration 0.01208", "RMS (mean speed) 0.005151"}) {
        EXPECT_NE(picture.find(text), std::string::npos) << text;
    }

    // A PNG has no text to search, so the second picture is checked by its signature only.
    const fs::path png = Dir() / "chart.png";
    ASSERT_EQ(Calc({"--plot", png.string(), "--plot-view", "speed-torque", kBeltCase}).status, 0);
    EXPECT_TRUE(Contents(png).starts_with("\x89PNG\r\n"));
}

// No skip stands here: in a build without the plot module, too, the message must speak of the
// incomplete case.
TEST_F(TorvexCalc, SpeedTorqueChartOfAnIncompleteCaseFails) {
    CaseRecord record;
    record.form.motorModel = 0;
    const std::string file = CaseFile("incomplete.tvx", record);
    const fs::path png = Dir() / "chart.png";
    const CalcRun run = Calc({"--plot", png.string(), "--plot-view", "speed-torque", file});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("incomplete"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(png));
}

}  // namespace
}  // namespace torvex
