/*
 * Checks how ParseCalcOptions turns an argument list into either a CalcOptions or an error text.
 * The larger groups are tables: a case struct holds the arguments and the expected outcome, and
 * one parameterized test body runs over the rows. PrintTo and the naming lambda put the row's name
 * into failure output and into the test's own name. The table bodies assert which of the two
 * outcomes came back before they read it. Separate tests cover the usage texts and match the map
 * options against kCaseInputs.
 */
#include "tools/calc/CalcOptions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/CaseInputs.h"

namespace torvex::calc {
namespace {

// Taking a vector by value lets a test write its arguments as a braced list. The vector is gone
// when the call returns, so the result must not refer to it.
Expected<CalcOptions, std::string> Parse(std::vector<std::string_view> args) {
    return ParseCalcOptions(args);
}

// Rows fill this by position, so a new field needs a value in every row. The name also becomes
// part of the test name, where googletest accepts only letters, digits and underscores and refuses
// duplicates.
struct AcceptedCase {
    const char* name;
    std::vector<std::string_view> args;
    bool json;
    res::Language language;
    int width;
    int height;
    std::vector<std::string> files;
};

void PrintTo(const AcceptedCase& c, std::ostream* os) {
    *os << c.name;
}

class CalcOptionsAccepted : public testing::TestWithParam<AcceptedCase> {};

TEST_P(CalcOptionsAccepted, ReadsOptionsAndFilesInOrder) {
    const AcceptedCase& c = GetParam();
    const auto parsed = Parse(c.args);
    // Stops the test here on a refusal, because the checks below read through `parsed`, which then
    // holds an error and no options.
    ASSERT_TRUE(parsed.has_value()) << parsed.error();
    EXPECT_EQ(parsed->json, c.json);
    EXPECT_EQ(parsed->language, c.language);
    EXPECT_EQ(parsed->graphSize.width, c.width);
    EXPECT_EQ(parsed->graphSize.height, c.height);
    // Compares the whole list, so a lost, extra or reordered file fails as well as a wrong name.
    EXPECT_EQ(parsed->files, c.files);
}

constexpr auto ja = res::Language::Japanese;
constexpr auto en = res::Language::English;

// Rows without --lang or --graph-size expect Japanese and 297 by 164. The inline row puts 1 and
// 10000 in one size to show that both ends of the range are accepted. After "--" even "--json" is
// a file name, so that row expects json to stay false and two files.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, CalcOptionsAccepted,
    testing::Values(
        AcceptedCase{"defaults", {"a.tvx"}, false, ja, 297, 164, {"a.tvx"}},
        AcceptedCase{"all_options",
                     {"--json", "--lang", "en", "--graph-size", "400x200", "a.tvx", "b.tvx"},
                     true,
                     en,
                     400,
                     200,
                     {"a.tvx", "b.tvx"}},
        AcceptedCase{"inline_values",
                     {"--lang=ja", "--graph-size=1x10000", "a.tvx"},
                     false,
                     ja,
                     1,
                     10000,
                     {"a.tvx"}},
        AcceptedCase{"options_after_files", {"a.tvx", "--json"}, true, ja, 297, 164, {"a.tvx"}},
        AcceptedCase{"double_dash_ends_options",
                     {"--", "--json", "-x.tvx"},
                     false,
                     ja,
                     297,
                     164,
                     {"--json", "-x.tvx"}}),
    [](const auto& info) { return std::string(info.param.name); });

// `says` is a fragment of the expected message, not the whole of it.
struct RefusedCase {
    const char* name;
    std::vector<std::string_view> args;
    const char* says;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class CalcOptionsRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(CalcOptionsRefused, SaysWhatIsWrong) {
    const auto parsed = Parse(GetParam().args);
    ASSERT_FALSE(parsed.has_value());
    // Searching for a fragment leaves the rest of the wording free to change, while the offending
    // argument or the missing value must still be named.
    EXPECT_NE(parsed.error().find(GetParam().says), std::string::npos) << parsed.error();
}

// The size rows sit just outside what is accepted: a zero width, a negative width, and 10001 where
// 10000 still passes. "0x163" is read as width 0 and height 163, not as a hexadecimal number. The
// "--version=1" row has no file either, yet expects the unknown option to be the thing reported.
// An option that takes a value is also tried as the last argument, where nothing is left for it to
// take.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, CalcOptionsRefused,
    testing::Values(
        RefusedCase{"no_files", {}, "no case file"},
        RefusedCase{"only_options", {"--json"}, "no case file"},
        RefusedCase{"unknown_option", {"--xml", "a.tvx"}, "--xml"},
        RefusedCase{"json_with_value", {"--json=1", "a.tvx"}, "--json=1"},
        RefusedCase{"unknown_language", {"--lang", "de", "a.tvx"}, "'de'"},
        RefusedCase{"language_missing", {"a.tvx", "--lang"}, "--lang needs"},
        RefusedCase{"size_missing", {"a.tvx", "--graph-size"}, "--graph-size needs"},
        RefusedCase{"size_without_x", {"--graph-size", "297", "a.tvx"}, "'297'"},
        RefusedCase{"size_zero", {"--graph-size", "0x163", "a.tvx"}, "'0x163'"},
        RefusedCase{"size_negative", {"--graph-size", "-1x163", "a.tvx"}, "'-1x163'"},
        RefusedCase{"size_too_big", {"--graph-size", "297x10001", "a.tvx"}, "'297x10001'"},
        RefusedCase{"size_not_a_number", {"--graph-size=axb", "a.tvx"}, "'axb'"},
        RefusedCase{"size_trailing_text", {"--graph-size=297x163px", "a.tvx"}, "'297x163px'"},
        RefusedCase{"plot_missing", {"a.tvx", "--plot"}, "--plot needs"},
        RefusedCase{"version_with_value", {"--version=1"}, "unknown option '--version=1'"},
        RefusedCase{"plot_of_two_cases", {"--plot", "g.png", "a.tvx", "b.tvx"}, "exactly one"},
        RefusedCase{"rms_with_value", {"--rms=1", "a.tvx"}, "--rms=1"},
        RefusedCase{"plot_view_unknown",
                    {"--plot", "g.png", "--plot-view", "map", "a.tvx"},
                    "graphs or speed-torque"},
        RefusedCase{"plot_view_missing",
                    {"--plot", "g.png", "a.tvx", "--plot-view"},
                    "graphs or speed-torque"},
        RefusedCase{"plot_view_without_plot",
                    {"--plot-view", "speed-torque", "a.tvx"},
                    "give --plot FILE"}),
    [](const auto& info) { return std::string(info.param.name); });

struct InfoCase {
    const char* name;
    std::vector<std::string_view> args;
    bool help;
    bool version;
};

void PrintTo(const InfoCase& c, std::ostream* os) {
    *os << c.name;
}

class CalcOptionsInfo : public testing::TestWithParam<InfoCase> {};

// The arguments here would be refused for lack of a case file if neither option were present,
// except in the row that mixes --version with files.
TEST_P(CalcOptionsInfo, HelpAndVersionNeedNoFiles) {
    const auto parsed = Parse(GetParam().args);
    ASSERT_TRUE(parsed.has_value()) << parsed.error();
    EXPECT_EQ(parsed->help, GetParam().help);
    EXPECT_EQ(parsed->version, GetParam().version);
}

// "--plot g.png -h" shows that asking for help also lifts the rule that a plot needs exactly one
// case.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, CalcOptionsInfo,
    testing::Values(InfoCase{"help", {"--help"}, true, false},
                    InfoCase{"short_help", {"-h"}, true, false},
                    InfoCase{"version", {"--version"}, false, true},
                    InfoCase{"version_among_files", {"a.tvx", "--version", "b.tvx"}, false, true},
                    InfoCase{"plot_with_help", {"--plot", "g.png", "-h"}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers the flag set, left out, given a value and combined with --plot. The last two must be
// refused, since the flag takes no value and has no graph to draw.
TEST(CalcOptions, AllMotorsIsAFlagThatDrawsNothing) {
    const auto parsed = Parse({"--all-motors", "a.tvx", "b.tvx"});
    ASSERT_TRUE(parsed.has_value()) << parsed.error();
    EXPECT_TRUE(parsed->allMotors);
    EXPECT_FALSE(Parse({"a.tvx"})->allMotors);
    EXPECT_FALSE(Parse({"--all-motors=yes", "a.tvx"}).has_value());
    EXPECT_FALSE(Parse({"--all-motors", "--plot", "g.png", "a.tvx"}).has_value());
}

// Looks for fragments only, so the layout of the help is free, but an option dropped from the text
// or a changed value format fails.
TEST(CalcOptions, HelpNamesEveryOptionAndTheExitStatus) {
    for (const char* text : {"--json", "--lang ja|en", "--graph-size WxH", "--plot FILE.png",
                             "--all-motors", "FILE.tvx", "--help", "--version", "Exit status"}) {
        EXPECT_NE(CalcUsage().find(text), std::string::npos) << text;
    }
}

TEST(CalcOptions, TheHintGivesTheUsageLineAndPointsToHelp) {
    EXPECT_TRUE(CalcUsageHint().starts_with("Usage: torvex-calc "));
    EXPECT_NE(CalcUsageHint().find("torvex-calc --help"), std::string::npos);
    // The part of the hint before "Try" must open the full help word for word, so the usage line
    // cannot differ between the two. Without a "Try" in the hint, find gives npos and substr takes
    // the whole hint, which makes the check stricter.
    EXPECT_TRUE(CalcUsage().starts_with(CalcUsageHint().substr(0, CalcUsageHint().find("Try"))));
}

struct ViewCase {
    const char* name;
    std::vector<std::string_view> args;
    bool rms;
    PlotView plotView;
};

void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.name;
}

class CalcOptionsViews : public testing::TestWithParam<ViewCase> {};

// The two settings are independent: --rms leaves the plot view at Graphs, and choosing a view
// leaves rms false. Graphs is also the value when there is no --plot at all.
TEST_P(CalcOptionsViews, ChooseTheRmsLinesAndWhatThePlotDraws) {
    const auto parsed = Parse(GetParam().args);
    ASSERT_TRUE(parsed.has_value()) << parsed.error();
    EXPECT_EQ(parsed->rms, GetParam().rms);
    EXPECT_EQ(parsed->plotView, GetParam().plotView);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, CalcOptionsViews,
    testing::Values(ViewCase{"defaults", {"--plot", "g.png", "a.tvx"}, false, PlotView::Graphs},
                    ViewCase{"rms", {"--rms", "a.tvx"}, true, PlotView::Graphs},
                    ViewCase{"speed_torque",
                             {"--plot", "c.svg", "--plot-view", "speed-torque", "a.tvx"},
                             false,
                             PlotView::SpeedTorque},
                    ViewCase{"graphs_inline",
                             {"--plot-view=graphs", "--plot", "g.png", "a.tvx"},
                             false,
                             PlotView::Graphs}),
    [](const auto& info) { return std::string(info.param.name); });

// --map-x and --map-y name an input by its key; the map runs along the inputs the table marks.
TEST(CalcOptionsMapAxis, TakesTheKeyOfEveryMapInputAndNoOther) {
    // Walks the input table itself instead of a copied list, so an input added there is tested
    // without a change here.
    for (const CaseInput& input : kCaseInputs) {
        for (const std::string_view key : KeysOf(input)) {
            for (const std::string_view option : {"--map-x", "--map-y"}) {
                const auto parsed = Parse({"--map", "m.svg", option, key, "a.tvx"});
                // A positive mapAxis marks an input the map can run along. Its keys must be
                // accepted for either axis, and the keys of other inputs must be refused.
                EXPECT_EQ(parsed.has_value(), input.mapAxis > 0) << option << " " << key;
                if (parsed.has_value()) {
                    // Only the axis named by the option is checked, and it must hold the key as it
                    // was typed.
                    const auto& axis = option == "--map-x" ? parsed->mapX : parsed->mapY;
                    ASSERT_TRUE(axis.has_value());
                    EXPECT_EQ(axis->input, key);
                }
            }
        }
    }
}

}  // namespace
}  // namespace torvex::calc
