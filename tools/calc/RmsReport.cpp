/*
 * Gives the RMS torque and dwell of a speed-torque view in two forms: text lines worded from the
 * resources, and a member spliced into a finished JSON object. The text takes ready-made readouts,
 * while the JSON takes the view's raw numbers.
 */
#include "tools/calc/RmsReport.h"

#include <array>
#include <string_view>

#include "res/MessageIds.h"
#include "res/SpeedTorqueTexts.h"
#include "tools/calc/JsonReport.h"

namespace torvex::calc {

namespace {

struct DwellWord {
    DwellNeed need;
    std::string_view word;
};

constexpr std::array<DwellWord, 4> kDwellWords{{
    {DwellNeed::None, "none"},
    {DwellNeed::Rest, "rest"},
    {DwellNeed::Impossible, "impossible"},
    {DwellNeed::Undefined, "undefined"},
}};

std::string_view JsonWord(DwellNeed need) {
    for (const DwellWord& entry : kDwellWords) {
        if (entry.need == need)
            return entry.word;
    }
    // Reached only by a value that has no entry in the table.
    return "undefined";
}

}  // namespace

std::string RmsTextReport(const SpeedTorqueView& view, const res::ResourceSet& resources) {
    const res::SpeedTorqueReadouts readouts = res::SpeedTorqueReadoutsOf(resources, view);
    return "  " + std::string(resources.string(res::IDS_ST_RMS_TORQUE)) + ": " + readouts.rms +
           "\n  " + std::string(resources.string(res::IDS_ST_DWELL)) + ": " + readouts.dwell + "\n";
}

std::string WithRmsMember(std::string json, const SpeedTorqueView& view) {
    // Begins with a comma, so the object must already hold a member. An absent RMS torque is
    // written as null.
    const std::string member =
        ", \"rms\": {\"rmsTorque\": " + (view.rmsTorque ? JsonNumber(*view.rmsTorque) : "null") +
        ", \"ratedTorque\": " + JsonNumber(view.ratedTorque) +
        ", \"dwell\": " + JsonString(JsonWord(view.dwell.need)) +
        ", \"dwellSeconds\": " + JsonNumber(view.dwell.seconds) + "}";
    // Inserting before the last character turns {"a": 1} into {"a": 1, "rms": {...}}. Text that
    // does not end in a brace, such as one with a line break after it, is returned unchanged.
    if (!json.empty() && json.back() == '}')
        json.insert(json.size() - 1, member);
    return json;
}

}  // namespace torvex::calc
