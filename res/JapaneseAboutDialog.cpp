#include "res/ControlIds.h"
#include "res/ControlRow.h"
#include "res/JapaneseTables.h"
#include "res/ResourceIds.h"
#include "version/TorvexVersion.h"

// Dialog 100, the About box, in Japanese: the program icon, name and version, the copyright
// line and the OK button.
namespace torvex::res {
namespace {

using enum ControlKind;
using namespace row;

// clang-format off
constexpr ControlTemplate kControls[] = {
    PlainPicture(IDR_MAINFRAME, 11, 17, 21, 20),
    Plain(Static, "TorvexTool バージョン " TORVEX_VERSION, 42, 14, 114, 8),
    Plain(Static, "Copyright (C) 2026 Torvex", 42, 26, 114, 8),
    Ctl(IDOK, "IDOK", DefaultPushButton, "OK", 178, 7, 50, 14, Shown),
};
// clang-format on

}  // namespace

const DialogTemplate kJapaneseAboutDialog{
    IDD_ABOUTBOX, "TorvexToolのバージョン情報", 235, 55, "IPAPGothic", 9, kControls,
};

}  // namespace torvex::res
