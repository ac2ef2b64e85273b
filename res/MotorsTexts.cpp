/*
 * Words the results of the motor comparison. MotorReasonText names each exceeded limit through
 * MotorsColumnTitle, so a reason uses the same title as the column that shows the figure.
 * NoMotorPassesText picks the motor closest to passing and quotes its reason.
 */
#include "res/MotorsTexts.h"

#include <array>

#include "engine/NumberText.h"
#include "res/MessageArgs.h"
#include "res/MessageIds.h"
#include "units/UnitNames.h"

namespace torvex::res {
namespace {

// Each limit named by the title of the column that shows its figure, in the order of Limit.
constexpr std::array<int, 3> kLimitTitles{IDS_MOTORS_INERTIA_RATIO, IDS_MOTORS_TOP_SPEED,
                                          IDS_MOTORS_TORQUE_RATIO};

// The verdict's first message, without its line break.
std::string FirstMessage(const std::string& verdictText) {
    // Without a line break find_first_of gives npos, and substr then returns the whole text.
    return verdictText.substr(0, verdictText.find_first_of("\r\n"));
}

}  // namespace

std::string MotorsColumnTitle(const ResourceSet& resources, int title, int speedUnit) {
    // A title without %1 comes back unchanged, so titles with and without a unit can both go
    // through here.
    return WithArgs(resources.string(title), {SpeedUnitName(speedUnit)});
}

std::string MotorReasonText(const ResourceSet& resources, const MotorSizing& row, int speedUnit) {
    // An unusable row is explained by its verdict alone; its list of exceeded limits is not
    // consulted.
    if (row.unusable)
        return FirstMessage(row.result.verdictText);
    std::string text;
    // Nothing is sorted here: the reasons come out in the order row.exceeded holds them.
    for (const LimitExcess& excess : row.exceeded) {
        if (!text.empty())
            text += resources.string(IDS_MOTORS_REASON_SEPARATOR);
        const int title = kLimitTitles[static_cast<std::size_t>(excess.limit)];
        // The fourth part is the distance past the limit in the figure's own terms: a value of 12
        // against a bound of 10 gives 2.
        text +=
            WithArgs(resources.string(IDS_MOTORS_OVER_LIMIT),
                     {MotorsColumnTitle(resources, title, speedUnit), FormatResult(excess.value),
                      FormatResult(excess.bound), FormatFigure(excess.value - excess.bound)});
    }
    return text;
}

std::string NoMotorPassesText(const ResourceSet& resources, const MotorComparison& rows,
                              int speedUnit) {
    const int closest = ClosestToPassing(rows);
    // A negative index means there is no motor to name. It must be caught before the cast below,
    // which would turn it into a huge index.
    if (closest < 0)
        return {};
    const MotorSizing& row = rows[static_cast<std::size_t>(closest)];
    return WithArgs(resources.string(IDS_MOTORS_NONE_PASSES),
                    {MotorRow(row.motor).model, MotorReasonText(resources, row, speedUnit)});
}

}  // namespace torvex::res
