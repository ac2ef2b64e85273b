#pragma once

#include <string>

#include "analysis/MotorComparison.h"
#include "res/Resources.h"

namespace torvex::res {

// The title of a column of the motors' table (string id `title`), its %1 the speed unit's name.
std::string MotorsColumnTitle(const ResourceSet& resources, int title, int speedUnit);

// Why a row is not "OK", in the language of `resources`: each limit exceeded with its figure,
// the limit and how far over, the farthest first; for unusable figures the verdict's first
// message; empty for an "OK" row.
std::string MotorReasonText(const ResourceSet& resources, const MotorSizing& row, int speedUnit);

// The line under the table when no motor is judged "OK": the motor closest to passing and what
// stops it; empty when one passes.
std::string NoMotorPassesText(const ResourceSet& resources, const MotorComparison& rows,
                              int speedUnit);

}  // namespace torvex::res
