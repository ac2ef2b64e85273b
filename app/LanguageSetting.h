#pragma once

// The per-user language setting: integer "Loc" in group "Torvex" of the settings of
// organisation "Torvex" and this program (1 Japanese, 2 English; 0 when missing).
namespace torvex {

int ReadLanguageSetting();
void WriteLanguageSetting(int language);

}  // namespace torvex
