#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "casefile/CaseFileIo.h"
#include "engine/CalculationInputs.h"
#include "model/CaseChanges.h"
#include "tests/engine/WorkedCase.h"
#include "tools/calc/CaseOpening.h"
#include "tools/calc/CaseReport.h"

// The bundled example cases as torvex-calc holds them once their files are open.
namespace torvex::testing_cases {

// A case as torvex-calc holds it once its file is open: the record and the mechanism it shows.
struct OpenedCase {
    CaseRecord record;
    std::optional<Mechanism> currentMechanism;
};

inline CalculationInputs InputsOf(const OpenedCase& session) {
    return {session.record.form, session.currentMechanism, session.record.units};
}

// The example file `name` of the repository's examples folder, opened as torvex-calc opens it.
inline OpenedCase OpenExample(const std::string& name) {
    const std::string file = std::string(TORVEX_EXAMPLES) + "/" + name;
    CaseModel model(JapaneseMessages(), calc::GraphGeometriesOf({}));
    const auto bytes = ReadCaseFileBytes(file);
    EXPECT_TRUE(bytes.has_value()) << file;
    if (bytes) {
        const auto opened = calc::OpenCaseBytes(file, *bytes, model);
        EXPECT_TRUE(opened.has_value()) << (opened ? std::string() : opened.error());
    }
    return {model.Record(), model.ShownMechanism()};
}

inline constexpr const char* kExampleFiles[] = {
    "belt-horizontal-kx10-s1.tvx", "ballscrew-vertical-gear.tvx", "rotary-table-rads-kgfcm.tvx"};

}  // namespace torvex::testing_cases
