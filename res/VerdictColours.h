#pragma once

#include <cstdint>

namespace torvex::res {

// The colours the verdicts are shown in, as 0xRRGGBB: the texts of the form's judgement, the
// All Motors table and the verdict map's cells.
inline constexpr std::uint32_t kFailingColour = 0xFF0000;
inline constexpr std::uint32_t kCautionColour = 0xFF7F27;
inline constexpr std::uint32_t kPassingColour = 0x0000FF;

}  // namespace torvex::res
