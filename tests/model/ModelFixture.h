#pragma once

#include "casefile/CaseRecord.h"
#include "model/CaseModel.h"
#include "tests/engine/WorkedCase.h"

namespace torvex::test {

// A new case model with the Japanese verdict messages, its graphs as the dialog draws them.
inline CaseModel NewModel() {
    const GraphGeometry graph = MakeGraphGeometry(297, 170);
    return CaseModel(testing_cases::JapaneseMessages(), {graph, graph});
}

// The worked belt case, ready to calculate, as a file would store it.
inline CaseRecord CompleteBeltRecord() {
    return {testing_cases::WorkedBaseCase(), INPUT_READY_ALL, {}};
}

}  // namespace torvex::test
