#pragma once

#include <map>
#include <string>
#include <vector>

#include "casefile/CaseRecord.h"
#include "casefile/Utf.h"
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

// The fifty fields of a new case with the given fields replaced, as a file would hold them.
inline std::vector<std::string> NewCaseFieldsWith(const std::map<int, std::string>& changes) {
    std::vector<std::string> fields;
    for (const std::u16string& text : CaptureCaseTexts(CaseRecord{})) {
        fields.push_back(Utf16ToUtf8(text));
    }
    for (const auto& [field, text] : changes) {
        fields[static_cast<std::size_t>(field)] = text;
    }
    return fields;
}

}  // namespace torvex::test
