#pragma once

namespace torvex {

// A real truncated toward zero to an int. Values beyond the int range saturate at its ends and
// NaN gives 0, so unusual inputs give readable numbers instead of undefined behaviour.
int TruncToInt(double value);

}  // namespace torvex
