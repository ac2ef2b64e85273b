// Saving and opening one case file, and sizing an opened case as torvex-calc does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "casefile/CaseFileCodec.h"
#include "casefile/CaseRecord.h"
#include "tests/engine/WorkedCase.h"
#include "tools/calc/CaseOpening.h"
#include "tools/calc/CaseReport.h"
#include "tools/calc/Messages.h"

namespace {

using namespace torvex;

CaseRecord BeltCase() {
    CaseRecord c;
    c.form = testing_cases::WorkedBaseCase();
    c.inputReadyMask = INPUT_READY_ALL;
    return c;
}

CaseFileImage BeltImage() {
    // Dereferenced at once, so the worked case has to remain one that can be encoded.
    return *EncodeCaseFile(CaptureCaseTexts(BeltCase()));
}

void BM_SaveCase(benchmark::State& state) {
    // Built outside the loop, so that only capturing the texts and encoding them is timed; nothing
    // is written to disk.
    const CaseRecord record = BeltCase();
    for (auto _ : state) {
        auto image = EncodeCaseFile(CaptureCaseTexts(record));
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_SaveCase);

void BM_OpenCase(benchmark::State& state) {
    const CaseFileImage image = BeltImage();
    for (auto _ : state) {
        auto fields = DecodeCaseFile(image);
        // Starts from an empty record in each round, so that no field is carried over from the
        // round before.
        auto record = ApplyCaseFields(*fields, CaseRecord{});
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_OpenCase);

void BM_OpenAndSizeCase(benchmark::State& state) {
    const CaseFileImage image = BeltImage();
    const auto messages = calc::VerdictMessagesFor(res::Language::Japanese);
    // One model serves the whole run, so its construction is not timed and each round opens the
    // case over what the last one left.
    CaseModel model(messages.verdict, calc::GraphGeometriesOf({}));
    for (auto _ : state) {
        auto opened = calc::OpenCaseBytes("belt.tvx", image, model);
        benchmark::DoNotOptimize(opened);
        // Has to follow the opening, because the report is drawn from the model and is not given
        // the image.
        auto report = calc::ReportOpenedCase("belt.tvx", model);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_OpenAndSizeCase);

}  // namespace

BENCHMARK_MAIN();
