#pragma once

#include <span>
#include <string_view>

#include "res/Resources.h"

// The pieces of the English resource set, one file each.
namespace torvex::res {

std::string_view EnglishString(int id);
extern const DialogTemplate kEnglishMainDialog;
extern const DialogTemplate kEnglishAboutDialog;
extern const std::span<const MenuEntry> kEnglishMenu;

}  // namespace torvex::res
