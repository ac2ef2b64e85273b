// torvex-calc's reports of every case file the repository holds, compared byte for byte with
// the golden files in tests/tools/golden/: one file per report kind and language, holding what
// one run over all the cases printed, its messages and its exit status. A change of a result, a
// label or a message shows here. After a deliberate change, rewrite them with
//   TORVEX_UPDATE_GOLDEN=1 ctest --test-dir build -R TorvexCalcGolden
// and read the difference before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/CalcRunner.h"

namespace torvex {
namespace {

namespace fs = std::filesystem;
using test::CalcRun;

const fs::path kSource = TORVEX_SOURCE_DIR;
const fs::path kGoldenDir = kSource / "tests/tools/golden";

// Every distinct case file of the examples and the fuzz seeds, by path from the source folder,
// in path order; a file with the same bytes as an earlier one is left out.
std::vector<std::string> CaseFiles() {
    std::vector<fs::path> paths;
    for (const char* folder : {"examples", "fuzz/corpus"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".tvx")
                paths.push_back(fs::relative(entry.path(), kSource));
        }
    }
    std::ranges::sort(paths);
    std::map<std::string, std::string> seen;  // bytes -> first path
    std::vector<std::string> files;
    for (const fs::path& path : paths) {
        if (seen.emplace(test::Contents(kSource / path), path.string()).second)
            files.push_back(path.string());
    }
    return files;
}

struct Mode {
    std::string name;
    std::vector<std::string> options;
};

void PrintTo(const Mode& mode, std::ostream* out) {
    *out << mode.name;
}

// The report kinds, each as text and JSON, in both languages.
std::vector<Mode> Modes() {
    std::vector<Mode> modes;
    const std::vector<std::pair<const char*, std::vector<std::string>>> kinds{
        {"plain", {}}, {"rms", {"--rms"}}, {"all-motors", {"--all-motors"}}};
    for (const auto& [kind, kindOptions] : kinds) {
        for (const bool json : {false, true}) {
            for (const char* language : {"ja", "en"}) {
                std::vector<std::string> options = kindOptions;
                if (json)
                    options.push_back("--json");
                options.insert(options.end(), {"--lang", language});
                modes.push_back(
                    {std::string(kind) + (json ? "-json-" : "-text-") + language, options});
            }
        }
    }
    return modes;
}

// What a run leaves, as the golden file holds it.
std::string Record(const std::vector<std::string>& args, const CalcRun& run) {
    std::string record = "$ torvex-calc";
    for (const std::string& arg : args)
        record += " " + arg;
    record += "\n" + run.out + "--- stderr\n" + run.err + "--- exit status " +
              std::to_string(run.status) + "\n";
    return record;
}

// The first line where `got` differs from `want`, both lines shown.
std::string FirstDifference(const std::string& want, const std::string& got) {
    std::istringstream a(want);
    std::istringstream b(got);
    std::string lineA;
    std::string lineB;
    for (int number = 1;; ++number) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB)
            return "the same lines, other line ends";
        if (!moreA || !moreB || lineA != lineB) {
            return "line " + std::to_string(number) + "\n  golden: " + (moreA ? lineA : "(end)") +
                   "\n  now:    " + (moreB ? lineB : "(end)");
        }
    }
}

class TorvexCalcGolden : public test::TorvexCalc, public testing::WithParamInterface<Mode> {};

TEST_P(TorvexCalcGolden, EveryCaseFileReportsAsTheGoldenFileHoldsIt) {
    std::vector<std::string> args = GetParam().options;
    const std::vector<std::string> files = CaseFiles();
    ASSERT_GE(files.size(), 3u);
    args.insert(args.end(), files.begin(), files.end());
    const std::string now = Record(args, Run(TORVEX_CALC, args, kSource));
    const fs::path golden = kGoldenDir / (GetParam().name + ".txt");
    if (std::getenv("TORVEX_UPDATE_GOLDEN")) {
        fs::create_directories(kGoldenDir);
        std::ofstream(golden, std::ios::binary) << now;
        GTEST_SKIP() << "rewrote " << golden;
    }
    ASSERT_TRUE(fs::exists(golden)) << golden;
    const std::string want = test::Contents(golden);
    EXPECT_TRUE(now == want) << golden.filename() << ": " << FirstDifference(want, now);
}

INSTANTIATE_TEST_SUITE_P(Reports, TorvexCalcGolden, testing::ValuesIn(Modes()),
                         [](const testing::TestParamInfo<Mode>& info) {
                             std::string name = info.param.name;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace torvex
