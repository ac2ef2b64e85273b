// Where torvex-calc finds its libraries, and how --plot fails without a usable plot module while
// everything else still works.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "tests/tools/CalcRunner.h"
#include "tests/tools/ExampleCases.h"

namespace torvex {
namespace {

using test::CalcRun;
using test::Contents;
using test::kBeltCase;
using test::TorvexCalc;
namespace fs = std::filesystem;

const fs::path kPlotModule = TORVEX_PLOT_MODULE;  // empty in a build without Qt
// The name under which the tool looks for its plot module. The unusable modules are copied under
// it, whatever their own file names are.
constexpr char kPlotModuleFile[] = TORVEX_PLOT_MODULE_FILE;
// This text appears in a report only when the English library was found and loaded.
constexpr char kEnglishVerdict[] = "Not usable: reduce the load inertia";

// Copies `file` into `folder` under `name` (its own name when empty).
void CopyInto(const fs::path& file, const fs::path& folder, const std::string& name = {}) {
    // Both calls throw on failure, which GoogleTest reports as a failed test. An existing folder
    // is no error, and overwrite_existing keeps an existing file from being one. copy_file also
    // carries over the permissions, so a copied tool can still be run.
    fs::create_directories(folder);
    fs::copy_file(file, folder / (name.empty() ? file.filename().string() : name),
                  fs::copy_options::overwrite_existing);
}

// A copy of the tool alone in `folder`, so that nothing of the build tree lies beside it.
fs::path ToolCopy(const fs::path& folder) {
    CopyInto(TORVEX_CALC, folder);
    // The tests run this path and not TORVEX_CALC, because the tool looks for its libraries from
    // where it lies itself.
    return folder / fs::path(TORVEX_CALC).filename();
}

struct ModuleCase {
    const char* name;
    fs::path module;     // the file put beside the tool as the plot module; empty for none
    const char* reason;  // part of the message
};

void PrintTo(const ModuleCase& c, std::ostream* os) {
    *os << c.name;
}

class TorvexCalcUnusableModule : public TorvexCalc,
                                 public testing::WithParamInterface<ModuleCase> {};

// Runs the same copy twice, with and without --plot. Only the first may fail, and both must print
// the same report, so a bad module beside the tool does no harm until graphs are asked for.
TEST_P(TorvexCalcUnusableModule, PlotFailsClearlyAndTheReportIsStillGiven) {
    const fs::path tool = ToolCopy(Dir() / "bin");
    if (!GetParam().module.empty()) {
        // The copy gets the expected name; otherwise the tool would report a missing module and
        // not the fault of this one.
        CopyInto(GetParam().module, Dir() / "bin", kPlotModuleFile);
    }
    const fs::path picture = Dir() / "graphs.png";
    const CalcRun plot = Run(tool, {"--json", "--plot", picture.string(), kBeltCase});
    EXPECT_EQ(plot.status, 1);
    EXPECT_NE(plot.err.find("torvex-calc: cannot draw the graphs: "), std::string::npos)
        << plot.err;
    EXPECT_NE(plot.err.find(GetParam().reason), std::string::npos) << plot.err;
    // One case gives one line of JSON. The assertion guards the access to lines[0] below.
    ASSERT_EQ(plot.lines.size(), 1u);
    EXPECT_NE(plot.lines[0].find("\"IDC_R_TOTAL_INERTIA\": \"1.208\""), std::string::npos);
    EXPECT_FALSE(fs::exists(picture));

    const CalcRun json = Run(tool, {"--json", kBeltCase});
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.lines, plot.lines);
}

// Called when GoogleTest registers the rows, before a fixture and its Dir() exist, so the file
// goes to the system's temporary folder. The unnamed stream closes at the end of its statement, so
// the text is written out before the path is returned.
fs::path NotALibrary() {
    const fs::path path = fs::temp_directory_path() / "torvex-calc-not-a-library.so";
    std::ofstream(path) << "not a shared library\n";
    return path;
}

// The English library is a real shared library that loads but lacks the entry points of a plot
// module, so it reaches a later check than the text file does. It must give the same message as a
// module of another build.
INSTANTIATE_TEST_SUITE_P(Modules, TorvexCalcUnusableModule,
                         testing::Values(ModuleCase{"missing", {}, "is not installed"},
                                         ModuleCase{"not_a_library", NotALibrary(),
                                                    kPlotModuleFile},
                                         ModuleCase{"without_entry_points", TORVEX_ENGLISH_LIBRARY,
                                                    "built for another version"},
                                         ModuleCase{"of_another_build", TORVEX_STALE_PLOT_MODULE,
                                                    "built for another version"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The libraries lie in the working folder and not beside the tool, so both must be reported as not
// found. The picture's name is relative, so it would appear in that same folder.
TEST_F(TorvexCalc, TheCurrentFolderIsNeverSearched) {
    const fs::path tool = ToolCopy(Dir() / "bin");
    const fs::path work = Dir() / "work";
    CopyInto(TORVEX_ENGLISH_LIBRARY, work);
    if (!kPlotModule.empty()) {
        CopyInto(kPlotModule, work);
    }
    const CalcRun run = Run(tool, {"--lang", "en", "--plot", "graphs.png", kBeltCase}, work);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("English texts are not available"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("is not installed"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(work / "graphs.png"));
}

// Lays out an installation: the tool in bin, its libraries in the private folder reached from
// there. The run starts in Dir(), which holds neither. A build without Qt leaves out the picture
// but still checks the English texts.
TEST_F(TorvexCalc, AnInstalledToolFindsItsLibrariesInThePrivateFolder) {
    const fs::path bin = Dir() / "usr" / "bin";
    const fs::path tool = ToolCopy(bin);
    const fs::path privateFolder = bin / TORVEX_PRIVATE_DIR_FROM_BIN;
    CopyInto(TORVEX_ENGLISH_LIBRARY, privateFolder);
    std::vector<std::string> args = {"--json", "--lang", "en", kBeltCase};
    const fs::path picture = Dir() / "graphs.png";
    if (!kPlotModule.empty()) {
        CopyInto(kPlotModule, privateFolder);
        // Inserted at the front so that the case file stays the last argument.
        args.insert(args.begin(), {"--plot", picture.string()});
    }
    const CalcRun run = Run(tool, args, Dir());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("torvex-calc:"), std::string::npos) << run.err;
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_NE(run.lines[0].find(kEnglishVerdict), std::string::npos) << run.lines[0];
    if (!kPlotModule.empty()) {
        EXPECT_TRUE(Contents(picture).starts_with("\x89PNG\r\n"));
    }
}

// The graphs are painted off screen whatever platform the environment names, even one that
// cannot start here.
TEST_F(TorvexCalc, PlotNeedsNoDisplay) {
    if (kPlotModule.empty()) {
        GTEST_SKIP() << "this build has no plot module";
    }
    const fs::path picture = Dir() / "graphs.png";
    // env sets these variables for the started tool only, so the environment of the test program
    // stays as it is.
    const CalcRun run =
        Run("/usr/bin/env", {"QT_QPA_PLATFORM=xcb", "DISPLAY=", "WAYLAND_DISPLAY=", TORVEX_CALC,
                             "--json", "--plot", picture.string(), kBeltCase});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Contents(picture).starts_with("\x89PNG\r\n"));
}

}  // namespace
}  // namespace torvex
