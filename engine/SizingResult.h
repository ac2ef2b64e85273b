/*
 * Holds the outcome of one calculation as display texts and maps each text to the control that
 * shows it. Code that fills or prints the results can walk kResultFields and reach each text
 * through its member pointer, with no branch per result. Since the values are texts, a caller that
 * needs a number has to read it back.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace torvex {

// The results of one calculation, held as the texts their result controls show.
struct SizingResult {
    std::string motorInertia;
    std::string reducerInertia;
    // The load's share of the inertia; its caption changes with the mechanism family.
    std::string tableInertia;
    std::string beltInertia;
    // The pulleys' or the screw's share, depending on the mechanism family.
    std::string pulleyScrewInertia;
    std::string totalInertia;
    std::string inertiaRatio;
    std::string extTorque;
    std::string accel;
    std::string accelTorque;
    std::string frictionTorque;
    std::string gravityTorque;
    std::string totalTorque;
    std::string torqueRatio;
    std::string maxSpeed;
    std::string accelTime;
    std::string constTime;
    std::string decelTime;
    std::string totalTime;
    std::string verdictText;
    // Short mark matched by exact text when verdicts are sorted: "OK", "!?" or "NG".
    std::string verdictMark;
};

// Used as `result.*field.text`. A new text in SizingResult needs its own entry in the table below
// and a larger array size, or loops over the table pass it by.
struct ResultField {
    std::string_view control;
    std::string SizingResult::*text;
};

// Every text of SizingResult by the control that shows it, in the order of the results area.
inline constexpr std::array<ResultField, 21> kResultFields{{
    {"IDC_R_MOTOR_INERTIA", &SizingResult::motorInertia},
    {"IDC_R_REDUCER_INERTIA", &SizingResult::reducerInertia},
    {"IDC_R_TABLE_INERTIA", &SizingResult::tableInertia},
    {"IDC_R_BELT_INERTIA", &SizingResult::beltInertia},
    {"IDC_R_PULLEY_SCREW_INERTIA", &SizingResult::pulleyScrewInertia},
    {"IDC_R_TOTAL_INERTIA", &SizingResult::totalInertia},
    {"IDC_R_INERTIA_RATIO", &SizingResult::inertiaRatio},
    {"IDC_R_EXT_TORQUE", &SizingResult::extTorque},
    {"IDC_R_ACCEL", &SizingResult::accel},
    {"IDC_R_ACCEL_TORQUE", &SizingResult::accelTorque},
    {"IDC_R_FRICTION_TORQUE", &SizingResult::frictionTorque},
    {"IDC_R_GRAVITY_TORQUE", &SizingResult::gravityTorque},
    {"IDC_R_TOTAL_TORQUE", &SizingResult::totalTorque},
    {"IDC_R_TORQUE_RATIO", &SizingResult::torqueRatio},
    {"IDC_R_MAX_SPEED", &SizingResult::maxSpeed},
    {"IDC_R_ACCEL_TIME", &SizingResult::accelTime},
    {"IDC_R_CONST_TIME", &SizingResult::constTime},
    {"IDC_R_DECEL_TIME", &SizingResult::decelTime},
    {"IDC_R_TOTAL_TIME", &SizingResult::totalTime},
    {"IDC_VERDICT_TEXT", &SizingResult::verdictText},
    {"IDC_VERDICT_MARK", &SizingResult::verdictMark},
}};

}  // namespace torvex
