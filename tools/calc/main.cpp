// torvex-calc: sizes case files without a window, as the program does after opening them.
#include <unistd.h>

#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "casefile/CaseFileIo.h"
#include "files/WriteAll.h"
#include "res/FileFailureTexts.h"
#include "res/SpeedTorqueTexts.h"
#include "res/VerdictMapTexts.h"
#include "tools/calc/CalcOptions.h"
#include "tools/calc/CaseOpening.h"
#include "tools/calc/CaseReport.h"
#include "tools/calc/GraphPicture.h"
#include "tools/calc/JsonReport.h"
#include "tools/calc/MapCommand.h"
#include "tools/calc/Messages.h"
#include "tools/calc/MotorsReport.h"
#include "tools/calc/PictureFile.h"
#include "tools/calc/PlotModuleLoader.h"
#include "tools/calc/RmsReport.h"
#include "tools/calc/TextReport.h"
#include "version/TorvexVersion.h"

namespace {

using namespace torvex;
using namespace torvex::calc;

// Status 1 covers more than unreadable cases: output that cannot be written and pictures that
// cannot be drawn or saved also end in it. Status 2 is returned only when the command line does
// not parse.
constexpr int kExitSized = 0;
constexpr int kExitUnreadable = 1;
constexpr int kExitUsage = 2;

// Writes `text` to standard output at once, checked: a full disk or a closed output is said on
// stderr instead of being lost.
bool Print(std::string_view text) {
    // Writing to the descriptor bypasses the buffer of std::cout, so a failure is known here and
    // can still change the exit status.
    if (const auto written = files::WriteAll(STDOUT_FILENO, text, "standard output"); !written) {
        std::cerr << "torvex-calc: the output could not be written: "
                  << written.error().SystemText() << '\n';
        return false;
    }
    return true;
}

// Reads one file and opens it into the model; on failure says why on stderr and leaves the model
// unchanged.
bool OpenCase(const std::string& file, CaseModel& model, const LanguageMessages& messages) {
    const auto bytes = ReadCaseFileBytes(file);
    if (!bytes) {
        std::cerr << "torvex-calc: " << res::FileFailureText(bytes.error(), *messages.resources)
                  << '\n';
        return false;
    }
    // The name goes along with the bytes already read; the error text comes back ready to print,
    // unlike the read failure above, which is worded from the resources.
    if (const auto opened = OpenCaseBytes(file, *bytes, model); !opened) {
        std::cerr << "torvex-calc: " << opened.error() << '\n';
        return false;
    }
    return true;
}

// Writes `drawn`, the picture of `what`, to `path`; on failure says why on stderr.
bool WritePicture(const std::string& path, const Expected<std::string, std::string>& drawn,
                  const char* what, const LanguageMessages& messages) {
    // The callers draw before this call, so a failed drawing arrives here as an error and the file
    // at the path is not touched.
    if (!drawn) {
        std::cerr << "torvex-calc: cannot draw " << what << ": " << drawn.error() << '\n';
        return false;
    }
    if (const auto written = WritePictureFile(path, *drawn, *messages.resources); !written) {
        std::cerr << "torvex-calc: " << written.error() << '\n';
        return false;
    }
    return true;
}

// Draws the speed-torque chart of a sized case into the --plot file.
bool PlotSpeedTorque(const CaseReport& report, const LanguageMessages& messages,
                     const CalcOptions& options) {
    // The axis and legend wording is chosen from the same speed-torque view that is drawn, so both
    // must come from one report.
    const SpeedTorqueTexts texts = res::SpeedTorqueTextsOf(*messages.resources, report.speedTorque);
    return WritePicture(
        options.plot,
        DrawSpeedTorqueWithModule(PictureFormatOfName(options.plot), report.speedTorque, texts),
        "the speed-torque chart", messages);
}

// Draws the graphs of a sized case into the --plot file; on failure says why on stderr.
bool PlotCase(const CaseReport& report, const LanguageMessages& messages,
              const CalcOptions& options) {
    // This check comes before the choice of view, so an incomplete case yields neither the
    // speed-torque chart nor the simulation graphs.
    if (!report.complete) {
        std::cerr << "torvex-calc: " << report.file
                  << ": the inputs are incomplete, so there are no graphs to draw\n";
        return false;
    }
    if (options.plotView == PlotView::SpeedTorque) {
        return PlotSpeedTorque(report, messages, options);
    }
    // The report is const, so the inputs are copied before the time axis title of the chosen
    // language is put in.
    SimulationInputs in = report.simulation;
    in.timeTitle = messages.timeAxisTitle;
    const auto picture =
        NewGraphPictureFromModule(DialogGraphSize("IDC_SPEED_GRAPH"), options.graphSize);
    // The picture object comes from the plot module, so failing to get one is reported here, apart
    // from a failure while drawing on it.
    if (!picture) {
        std::cerr << "torvex-calc: cannot draw the graphs: " << picture.error() << '\n';
        return false;
    }
    return WritePicture(options.plot, DrawGraphPicture(**picture, in, options.graphSize),
                        "the graphs", messages);
}

// Draws the verdict map of the opened case into the --map file; on failure says why on stderr.
bool MapCase(const CaseReport& report, const CaseModel& model, const LanguageMessages& messages,
             const CalcOptions& options) {
    if (!report.complete) {
        std::cerr << "torvex-calc: " << report.file
                  << ": the inputs are incomplete, so there is no map to draw\n";
        return false;
    }
    // The request is built from the model, not the report, so the model must still hold this case;
    // main calls this before it opens the next file. The options can also make the request fail.
    const auto request = MapRequestFor(model.CalculationInputsNow(), options, *messages.resources);
    if (!request) {
        std::cerr << "torvex-calc: " << report.file << ": " << request.error() << '\n';
        return false;
    }
    std::optional<VerdictMap> map = ComputeVerdictMap(*request);
    const VerdictMapPicture picture =
        res::VerdictMapPictureOf(*messages.resources, *request, std::move(*map));
    return WritePicture(options.map,
                        DrawVerdictMapWithModule(PictureFormatOfName(options.map), picture),
                        "the map", messages);
}

}  // namespace

int main(int argc, char** argv) {
    // Skips the program name. With an argc of 0 the range is empty instead of starting past its
    // end.
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto parsed = ParseCalcOptions(args);
    if (!parsed) {
        std::cerr << "torvex-calc: " << parsed.error() << '\n' << CalcUsageHint();
        return kExitUsage;
    }
    const CalcOptions& options = *parsed;
    if (options.help) {
        // Help that was asked for goes to standard output, while the hint after a usage error goes
        // to stderr. A failed write turns the status from 0 into 1.
        return Print(CalcUsage()) ? kExitSized : kExitUnreadable;
    }
    if (options.version) {
        return Print("torvex-calc " TORVEX_VERSION "\n") ? kExitSized : kExitUnreadable;
    }

    const LanguageMessages messages = VerdictMessagesFor(options.language);
    // The warning does not stop the run: sizing goes on with the messages that were returned.
    if (!messages.warning.empty()) {
        std::cerr << "torvex-calc: " << messages.warning << '\n';
    }
    // One model serves all files in turn. A file that fails to open leaves the previous case in
    // it, so the loop must skip the reports then, or they would show that older case under the new
    // name.
    CaseModel model(messages.verdict, GraphGeometriesOf(options));
    // The status never goes back to 0 once a file has failed. With three files of which the second
    // is unreadable, the first and third are still reported and the result is 1.
    int status = kExitSized;
    for (const std::string& file : options.files) {
        if (!OpenCase(file, model, messages)) {
            status = kExitUnreadable;
            continue;
        }
        // The motor comparison replaces the whole sizing report: the RMS part, the plot and the
        // map are not reached for this file.
        if (options.allMotors) {
            const MotorsReport motors = CompareOpenedCase(file, model, messages.verdict, options);
            if (!Print((options.json ? MotorsJsonReport(motors)
                                     : MotorsTextReport(motors, *messages.resources)) +
                       '\n')) {
                // Unlike an unreadable file, a failed standard output ends the run, since the
                // reports of the remaining files would go to the same place.
                return kExitUnreadable;
            }
            continue;
        }
        const CaseReport report = ReportOpenedCase(file, model);
        // The RMS part needs a complete case; for an incomplete one it is left out without a
        // message and the plain report is still printed.
        const bool rms = options.rms && report.complete;
        const std::string text =
            options.json
                ? (rms ? WithRmsMember(JsonReport(report), report.speedTorque) : JsonReport(report))
                : TextReport(report, *messages.resources) +
                      (rms ? RmsTextReport(report.speedTorque, *messages.resources) : "");
        // The report is printed before any picture is drawn, so a drawing failure does not cost
        // the user the results.
        if (!Print(text + '\n')) {
            return kExitUnreadable;
        }
        // The plot and the map are independent: a failed plot marks the status, and the map is
        // still tried.
        if (!options.plot.empty() && !PlotCase(report, messages, options)) {
            status = kExitUnreadable;
        }
        if (!options.map.empty() && !MapCase(report, model, messages, options)) {
            status = kExitUnreadable;
        }
    }
    return status;
}
