// torvex-calc's pictures, drawn by the plot module and written as the tool writes them, meet a
// disk that fills or turns read-only in the middle of the file: the picture written before stays
// byte for byte and the message names the true reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "analysis/VerdictMap.h"
#include "analysis/VerdictMapPicture.h"
#include "casefile/CaseFileIo.h"
#include "files/WriteAll.h"
#include "res/FileFailureTexts.h"
#include "res/SpeedTorqueTexts.h"
#include "res/VerdictMapTexts.h"
#include "tests/FailingWrites.h"
#include "tests/files/FileTestFolder.h"
#include "tests/tools/ExampleCases.h"
#include "tools/calc/CaseOpening.h"
#include "tools/calc/CaseReport.h"
#include "tools/calc/MapCommand.h"
#include "tools/calc/Messages.h"
#include "tools/calc/PictureFile.h"
#include "tools/calc/PlotModuleLoader.h"

namespace torvex {
namespace {

using test::kBeltCase;
namespace fs = std::filesystem;

// The example case opened and sized as torvex-calc does, with what its pictures are drawn from.
struct SizedExample {
    // Members are initialized in the order they are declared, and `model` is built from `messages`
    // and `options`, so it has to stay below both.
    calc::LanguageMessages messages = calc::VerdictMessagesFor(res::Language::Japanese);
    calc::CalcOptions options;
    CaseModel model{messages.verdict, calc::GraphGeometriesOf(options)};
    calc::CaseReport report;

    // Uses EXPECT because a constructor cannot contain googletest's ASSERT macros, which return
    // from the function.
    SizedExample() {
        const auto bytes = ReadCaseFileBytes(kBeltCase);
        EXPECT_TRUE(bytes.has_value());
        EXPECT_TRUE(calc::OpenCaseBytes(kBeltCase, *bytes, model).has_value());
        report = calc::ReportOpenedCase(kBeltCase, model);
    }
};

// --plot: the speed and torque graphs as PNG.
Expected<std::string, std::string> Graphs(SizedExample& example) {
    auto picture = calc::NewGraphPictureFromModule(calc::DialogGraphSize("IDC_SPEED_GRAPH"),
                                                   example.options.graphSize);
    if (!picture) {
        return Unexpected(picture.error());
    }
    // A copy, so that setting the axis title leaves the example's report as it was.
    SimulationInputs in = example.report.simulation;
    in.timeTitle = example.messages.timeAxisTitle;
    return calc::DrawGraphPicture(**picture, in, example.options.graphSize);
}

// --map OUT.svg: the verdict map as SVG.
Expected<std::string, std::string> MapSvg(SizedExample& example) {
    // The options are the defaults, so no axis is named here and the request is worked out from
    // the case's present inputs.
    const auto request = calc::MapRequestFor(example.model.CalculationInputsNow(), example.options,
                                             *example.messages.resources);
    if (!request) {
        return Unexpected(request.error());
    }
    auto map = ComputeVerdictMap(*request);
    // The computed map is moved into the picture and `map` must not be used after this.
    const VerdictMapPicture picture =
        res::VerdictMapPictureOf(*example.messages.resources, *request, std::move(*map));
    return calc::DrawVerdictMapWithModule(PictureFormat::Svg, picture);
}

// --plot OUT.svg --plot-view speed-torque: the speed-torque chart as SVG.
Expected<std::string, std::string> ChartSvg(SizedExample& example) {
    // The texts are made from the same speedTorque data the chart is drawn from, so the two have
    // to be passed together.
    const SpeedTorqueTexts texts =
        res::SpeedTorqueTextsOf(*example.messages.resources, example.report.speedTorque);
    return calc::DrawSpeedTorqueWithModule(PictureFormat::Svg, example.report.speedTorque, texts);
}

// A plain function pointer lets one test body cover the three kinds of picture. A drawing function
// returns the finished file's bytes, or the reason it has none.
struct PictureCase {
    const char* name;
    Expected<std::string, std::string> (*draw)(SizedExample&);
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

// The folder fixture already brings in testing::Test, so the parameter comes from
// WithParamInterface. TestWithParam would add a second Test base.
class ToolPictureWrite : public test::FileTestFolder,
                         public testing::WithParamInterface<PictureCase> {};

TEST_P(ToolPictureWrite, ARefusedWriteKeepsThePreviousPictureAndSaysWhy) {
    // All three drawing functions need the module, so the test is skipped before anything is
    // opened or drawn.
    if (std::string(TORVEX_PLOT_MODULE).empty()) {
        GTEST_SKIP() << "this build has no plot module";
    }
    SizedExample example;
    const auto drawn = GetParam().draw(example);
    ASSERT_TRUE(drawn.has_value()) << drawn.error();
    const std::string& bytes = *drawn;
    const std::string path = Path("picture").string();
    const res::ResourceSet& resources = *example.messages.resources;
    // A write with nothing in its way comes first. It shows that the path and bytes are good, so
    // the refusals below can only come from the injected error.
    ASSERT_TRUE(calc::WritePictureFile(path, bytes, resources).has_value());
    ASSERT_EQ(Contents(path), bytes);
    // The old content differs from the new picture, so a partial and a complete overwrite would
    // both be noticed. It is written once, and each round of the loop depends on the round before
    // having left it intact.
    const std::string before = "the picture written before";
    Write(path, before);

    for (const test::RefusedWrite& refused : test::kRefusedWrites) {
        Expected<void, std::string> written;
        {
            // Half the picture's size is the limit, so the failure falls inside the file and not
            // at its start. The inner block ends the replacement before the checks run.
            files::testing::ScopedWriteFunction refusing(
                test::FailAfter(bytes.size() / 2, refused.error));
            written = calc::WritePictureFile(path, bytes, resources);
        }
        ASSERT_FALSE(written.has_value()) << refused.name;
        // The expected message is built from the problem, the path and the error code of this
        // refusal, so a general failure text would not pass.
        EXPECT_EQ(written.error(),
                  res::FileFailureText({refused.problem, path, refused.error}, resources));
        EXPECT_EQ(Contents(path), before) << refused.name;
        // The folder may hold the old picture and nothing else, so a temporary file left behind by
        // the failed write fails the test.
        EXPECT_EQ(Entries(), std::vector<std::string>{"picture"}) << refused.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, ToolPictureWrite,
                         testing::Values(PictureCase{"Graphs", &Graphs},
                                         PictureCase{"MapSvg", &MapSvg},
                                         PictureCase{"SpeedTorqueSvg", &ChartSvg}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvex
