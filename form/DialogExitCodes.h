#pragma once

// Exit codes of the main dialog's modal run that ask the application for a language switch.
// Any other code (Exit, the close box, Escape) ends the program.
namespace torvex {

inline constexpr int kExitSwitchToJapanese = 10;
inline constexpr int kExitSwitchToEnglish = 20;

}  // namespace torvex
