// torvex-calc's help, version and refusals, as a script or a user sees them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/CaseInputs.h"
#include "tests/tools/CalcRunner.h"
#include "version/TorvexVersion.h"

namespace torvex {
namespace {

using test::CalcRun;
using test::TorvexCalc;

struct InfoCase {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> shows;  // texts of the standard output
};

void PrintTo(const InfoCase& c, std::ostream* os) {
    *os << c.name;
}

class TorvexCalcInfo : public TorvexCalc, public testing::WithParamInterface<InfoCase> {};

TEST_P(TorvexCalcInfo, GoesToStandardOutputAndSucceeds) {
    const CalcRun run = Calc(GetParam().args);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.empty()) << run.err;
    for (const std::string& text : GetParam().shows) {
        EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
    }
}

const std::vector<std::string> kHelpTexts = {"Usage: torvex-calc",
                                             "--json",
                                             "--lang ja|en",
                                             "--graph-size WxH",
                                             "--plot FILE.png",
                                             "--help",
                                             "--version",
                                             "Exit status: 0",
                                             "2 bad usage",
                                             "--map FILE.png|FILE.svg",
                                             "--map-x INPUT[:FROM:TO[:log|linear]]"};

INSTANTIATE_TEST_SUITE_P(
    CommandLines, TorvexCalcInfo,
    testing::Values(InfoCase{"help", {"--help"}, kHelpTexts},
                    InfoCase{"short_help", {"-h"}, kHelpTexts},
                    // Help wins over the rest of the line, which is not acted on.
                    InfoCase{"help_with_plot", {"--plot", "g.png", "a.tvx", "--help"}, kHelpTexts}),
    [](const auto& info) { return std::string(info.param.name); });

// Every input key of a case, each as a word of the help; those a map runs along marked with *.
TEST_F(TorvexCalc, HelpListsEveryInputKey) {
    const CalcRun run = Calc({"--help"});
    ASSERT_EQ(run.status, 0);
    const auto listed = [&run](const std::string& entry) {
        for (auto at = run.out.find(entry); at != std::string::npos;
             at = run.out.find(entry, at + 1)) {
            const char before = at == 0 ? ' ' : run.out[at - 1];
            const char after =
                at + entry.size() < run.out.size() ? run.out[at + entry.size()] : ' ';
            if ((before == ' ' || before == '|') && (after == ' ' || after == '|' || after == '\n'))
                return true;
        }
        return false;
    };
    for (const CaseInput& input : kCaseInputs) {
        for (const std::string_view key : KeysOf(input)) {
            const std::string entry = std::string(key) + (input.mapAxis > 0 ? "*" : "");
            EXPECT_TRUE(listed(entry)) << entry << "\n" << run.out;
        }
    }
}

TEST_F(TorvexCalc, VersionIsOneLineWithTheProgramsVersion) {
    const CalcRun run = Calc({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "torvex-calc " TORVEX_VERSION "\n");
    EXPECT_TRUE(run.err.empty()) << run.err;
}

TEST_F(TorvexCalc, AnUnknownOptionIsNamedAndPointsToHelp) {
    const CalcRun run = Calc({"--verbose", "a.tvx"});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_TRUE(run.err.starts_with("torvex-calc: unknown option '--verbose'\n")) << run.err;
    EXPECT_NE(run.err.find("Try 'torvex-calc --help'"), std::string::npos) << run.err;
    // A hint, not the whole help.
    EXPECT_EQ(run.err.find("Exit status"), std::string::npos) << run.err;
}

// The dynamic loader lists what a start loads, without running the program: the tool must start
// without Qt, which only --plot loads.
TEST_F(TorvexCalc, StartsWithoutLoadingQt) {
    const CalcRun run = Run("/usr/bin/env", {"LD_TRACE_LOADED_OBJECTS=1", TORVEX_CALC});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("libstdc++"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("libQt"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace torvex
