#pragma once

#include <string_view>

#include "res/Resources.h"

// The pieces of the Japanese resource set, one file each.
namespace torvex::res {

std::string_view JapaneseString(int id);
extern const DialogTemplate kJapaneseMainDialog;
extern const DialogTemplate kJapaneseAboutDialog;
extern const std::span<const MenuEntry> kJapaneseMenu;

}  // namespace torvex::res
