#pragma once

namespace torvex {

// The two graphs of the motion simulation.
enum class GraphKind : int { Speed = 1, Torque = 2 };

}  // namespace torvex
