#pragma once

// The repository's example case files that the tool's tests open (TORVEX_EXAMPLES: their folder).
#include <filesystem>
#include <string>

namespace torvex::test {

inline const std::string kBeltCase =
    (std::filesystem::path(TORVEX_EXAMPLES) / "belt-horizontal-kx10-s1.tvx").string();
inline const std::string kScrewCase =
    (std::filesystem::path(TORVEX_EXAMPLES) / "ballscrew-vertical-gear.tvx").string();
inline const std::string kRotaryCase =
    (std::filesystem::path(TORVEX_EXAMPLES) / "rotary-table-rads-kgfcm.tvx").string();

}  // namespace torvex::test
