#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/CalculationInputs.h"
#include "engine/InputDomains.h"
#include "engine/MotionProfile.h"
#include "engine/MoveFigures.h"
#include "engine/SizingCase.h"
#include "engine/SizingResult.h"
#include "units/DisplayUnits.h"
#include "units/Mechanism.h"

namespace torvex {

// The verdict messages of the current language (string table ids 135-138, 145, 248 and 249,
// UTF-8), and the labels that name the inputs in them.
struct VerdictMessages {
    std::string inertiaNG;        // 135, ends with "\r\n"
    std::string speedNG;          // 136, ends with "\r\n"
    std::string torqueNG;         // 137, ends with "\r\n"
    std::string usable;           // 138
    std::string torqueCaution;    // 145, ends with "\r\n"
    std::string inputUnusable;    // 248, "%1" stands for the input's label; ends with "\r\n"
    std::string resultNotFinite;  // 249, ends with "\r\n"
    std::string inputSeparator;   // 257, between two labels that inputUnusable names
    // The label of text input `field` (a case-file field) as the form shows it for the case and
    // its mechanism; without it an input is named by its control.
    std::function<std::string(const SizingCase&, std::optional<Mechanism>, int field)> inputLabel;
};

// What the verdict's checks read, unrounded, so a caller can say why a verdict is what it is.
struct VerdictReadings {
    double inertiaRatio = 0;  // held against kInertiaRatioLimit
    double speedMin = 0;      // the motor's top speed, held against maxSpeedMin
    double maxSpeedMin = 0;
    double torquePercent = 0;  // the torque ratio; 0 where the motor gives no torque ("N/A")
    bool unusable = false;     // an unusable input or a non-finite reading made the verdict "NG"
};

// The program-wide records that several commands share and a calculation updates.
struct SizingState {
    MotionProfile profile;
    unsigned verdictFlags = 0;
    VerdictReadings readings;  // of the last calculation
};

// Runs the whole sizing pipeline on the form's inputs. `currentMechanism` is the mechanism whose
// layout the form shows, if any; `state.profile.verticalMechanism` is read, the rest of the
// profile and the verdict flags are written. Never throws; zero divisors give inf/nan texts.
// An input the case uses that is not usable (see InputProblems), or a verdict reading that is
// not a finite number, makes the verdict "NG" with a message that says so; every other result
// text is what the formulas give.
SizingResult Calculate(const SizingCase& form, std::optional<Mechanism> currentMechanism,
                       const DisplayUnits& units, const VerdictMessages& messages,
                       SizingState& state);

// The same, with the unusable inputs already found: `problems` must be InputProblems(form,
// currentMechanism). They do not depend on the motor, so sizing one case with several motors
// finds them once.
SizingResult Calculate(const SizingCase& form, std::optional<Mechanism> currentMechanism,
                       const DisplayUnits& units, const VerdictMessages& messages,
                       SizingState& state, std::span<const InputProblem> problems);

// The verdict mark ("OK", "!?" or "NG") and verdict flags that Calculate of `inputs` gives,
// from the same numbers, without writing a result text or message. `inputsUsable` is what
// InputProblems(inputs.form, inputs.currentMechanism).empty() gives: a caller that varies a few
// inputs of one case knows it without reading every input again. `state` is treated as
// Calculate treats it.
std::string CalculateVerdict(const CalculationInputs& inputs, bool inputsUsable,
                             SizingState& state);

// The figures of the calculation of `inputs` with every intermediate at full double precision:
// the formulas of Calculate, no result read back from its rounded text, and the verdict those
// figures give. The mechanism's vertical flag is set as the form sets it. The analysis windows
// build on these; the dialog shows the rounded steps of Calculate.
MoveFigures CalculateFigures(const CalculationInputs& inputs);

}  // namespace torvex
