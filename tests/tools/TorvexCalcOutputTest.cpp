// torvex-calc writes its pictures and reports only where it may, and says when it could not.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/SpecialFiles.h"
#include "tests/tools/CalcRunner.h"
#include "tests/tools/ExampleCases.h"

namespace torvex {
namespace {

using test::CalcRun;
using test::kBeltCase;
using test::kRotaryCase;
using test::TorvexCalc;
namespace fs = std::filesystem;

const fs::path kPlotModule = TORVEX_PLOT_MODULE;  // empty in a build without Qt
constexpr char kPipe[] = "PIPE";                  // stands for a named pipe made by the test

struct TargetCase {
    const char* name;
    std::vector<std::string> options;  // the picture's target among them, kPipe for a pipe
    const char* words;                 // what the message says
};

void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.name;
}

class TorvexCalcSpecialTarget : public TorvexCalc,
                                public testing::WithParamInterface<TargetCase> {};

// As root, a device would otherwise be replaced by a picture; a pipe would be replaced or block.
TEST_P(TorvexCalcSpecialTarget, IsRefusedAndLeftAsItWas) {
    if (kPlotModule.empty()) {
        GTEST_SKIP() << "this build has no plot module";
    }
    std::vector<std::string> args = GetParam().options;
    std::string target;
    for (std::string& arg : args) {
        if (arg == kPipe) {
            const fs::path pipe = test::MakeSpecialFile(test::SpecialFile::Fifo, Dir());
            ASSERT_FALSE(pipe.empty());
            arg = (Dir() / "picture.svg").string();
            fs::rename(pipe, arg);
        }
        if (arg.starts_with('/')) {
            target = arg;
        }
    }
    const mode_t kind = test::FileTypeOf(target);
    ASSERT_NE(kind, static_cast<mode_t>(S_IFREG));
    args.push_back(kBeltCase);

    const CalcRun run = Calc(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("torvex-calc: \"" + target + "\""), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().words), std::string::npos) << run.err;
    EXPECT_EQ(test::FileTypeOf(target), kind);
    EXPECT_FALSE(run.lines.empty());  // the report is still given
}

INSTANTIATE_TEST_SUITE_P(
    Targets, TorvexCalcSpecialTarget,
    testing::Values(
        TargetCase{
            "GraphsOntoTheFullDevice", {"--plot", "/dev/full"}, "通常のファイルではありません"},
        TargetCase{"MapOntoTheNullDevice", {"--map", "/dev/null"}, "通常のファイルではありません"},
        TargetCase{"ChartOntoTheNullDeviceInEnglish",
                   {"--lang", "en", "--plot", "/dev/null", "--plot-view", "speed-torque"},
                   "is not a regular file"},
        TargetCase{"GraphsIntoAPipe", {"--plot", kPipe}, "通常のファイルではありません"},
        TargetCase{"MapSvgIntoAPipe", {"--map", kPipe}, "通常のファイルではありません"}),
    [](const auto& info) { return std::string(info.param.name); });

// A full disk under the standard output: the reports are not lost without a word.
TEST_F(TorvexCalc, OutputThatCannotBeWrittenEndsWithAMessage) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--json", kBeltCase, kRotaryCase, kBeltCase, kRotaryCase},
          std::vector<std::string>{"--all-motors", kBeltCase, kRotaryCase},
          std::vector<std::string>{kBeltCase}, std::vector<std::string>{"--help"}}) {
        const CalcRun run = Run(TORVEX_CALC, args, {}, "/dev/full");
        EXPECT_EQ(run.status, 1) << args.front();
        EXPECT_NE(run.err.find("torvex-calc: the output could not be written: No space left on "
                               "device\n"),
                  std::string::npos)
            << run.err;
    }
    EXPECT_EQ(test::FileTypeOf("/dev/full"), static_cast<mode_t>(S_IFCHR));
}

}  // namespace
}  // namespace torvex
