#pragma once

#include <optional>

#include "model/CaseModel.h"

namespace torvex {

// Takes the aspects of the case before an operation and, when the outermost operation ends,
// tells the observers which of them it changed. An operation within another (a Calculate of an
// opened case) leaves the telling to the outer one.
class CaseModel::Notice {
  public:
    explicit Notice(CaseModel& model);
    Notice(const Notice&) = delete;
    Notice& operator=(const Notice&) = delete;
    ~Notice();

  private:
    // The aspects as they were.
    struct Before {
        SizingCase form;
        std::optional<std::string> unknownMotorName;
        std::array<std::optional<TextReading>, kCaseInputs.size()> readings;
        std::optional<Mechanism> mechanism;
        unsigned mask;
        DisplayUnits units;
        bool updateOffered;
        unsigned drawn;
        ResultsFreshness freshness;
        std::vector<std::string_view> currentReadouts;
        bool changed;
        MechanismMemories memory;
    };

    CaseModel& m_model;
    bool m_outermost = false;
    std::optional<Before> m_before;  // the outermost operation's, while someone observes
};

}  // namespace torvex
