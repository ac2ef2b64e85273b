#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Calculate.h"
#include "tests/engine/WorkedCase.h"

namespace torvex::testing_cases {

// Everything one Calculate reads.
struct Inputs {
    SizingCase form;
    std::optional<Mechanism> mechanism = Mechanism::BeltHorizontal;
    DisplayUnits units;
    SizingState state;
};

// The worked base case, mechanism 0 (belt horizontal) chosen.
inline Inputs BaseCase() {
    Inputs s;
    s.form = WorkedBaseCase();
    return s;
}

// Chooses a mechanism the way the form does, with the vertical flag its handler sets.
inline void ChooseMechanism(Inputs& s, int mechanism) {
    s.mechanism = MechanismOfIndex(mechanism);
    s.form.mechanism = mechanism;
    s.state.profile.verticalMechanism = (mechanism == 1 || mechanism == 3) ? 1 : 0;
}

inline SizingResult Calculated(Inputs& s) {
    return Calculate(s.form, s.mechanism, s.units, JapaneseMessages(), s.state);
}

inline const std::string& TextOf(const SizingResult& result, std::string_view control) {
    for (const ResultField& field : kResultFields) {
        if (field.control == control) {
            return result.*field.text;
        }
    }
    static const std::string kUnknown = "<unknown control>";
    return kUnknown;
}

inline double ProfileValue(const MotionProfile& profile, std::string_view name) {
    for (const ProfileField& field : kProfileFields) {
        if (field.name == name) {
            return profile.*field.value;
        }
    }
    return -12345;
}

using Texts = std::vector<std::pair<std::string_view, std::string>>;
using Values = std::vector<std::pair<std::string_view, double>>;

// One worked example: how it differs from the base case, and what it must show and publish.
struct Scenario {
    const char* name;
    std::function<void(Inputs&)> arrange;
    Texts texts;
    Values profile = {};
};

}  // namespace torvex::testing_cases

namespace torvex::testing_cases {

// Names a scenario in test failures.
inline void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

// Runs a scenario and checks its texts exactly and its published values to 1e-9 relative.
class CalculateScenario : public ::testing::TestWithParam<Scenario> {};

inline std::string ScenarioName(const ::testing::TestParamInfo<Scenario>& info) {
    return info.param.name;
}

}  // namespace torvex::testing_cases
