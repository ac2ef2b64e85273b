#include <span>

#include "app/english/EnglishTables.h"
#include "res/CommandIds.h"

// Menu 135 of the main dialog, in English, with the same commands in the same places as the
// Japanese menu. The language items name each language in its own script.
namespace torvex::res {
namespace {

constexpr MenuEntry kMenu[] = {
    {0, 0, "&File"},
    {1, IDM_FILE_OPEN, "&Open..."},
    {1, IDM_FILE_SAVE, "&Save"},
    {1, IDM_FILE_SAVE_AS, "Save &As..."},
    {1, 0, ""},
    {1, IDM_FILE_PRINT, "&Print..."},
    {1, 0, ""},
    {1, IDM_APP_EXIT, "E&xit"},

    {0, 0, "&Edit"},
    {1, IDM_EDIT_CUT, "Cu&t"},
    {1, IDM_EDIT_COPY, "&Copy"},
    {1, IDM_EDIT_PASTE, "&Paste"},
    {1, IDM_EDIT_CLEAR, "&Delete"},

    {0, 0, "&View"},
    {1, 0, "&Units"},
    {2, 0, "&Speed"},
    {3, IDM_UNIT_SPEED_MIN1, "min-1 (&1)"},
    {3, IDM_UNIT_SPEED_RPM, "rpm (&2)"},
    {3, IDM_UNIT_SPEED_RADS, "rad/s (&3)"},
    {2, 0, "&Torque"},
    {3, IDM_UNIT_TORQUE_NM, "Nm (&1)"},
    {3, IDM_UNIT_TORQUE_KGFCM, "kgfcm (&2)"},
    {2, 0, "&Angle"},
    {3, IDM_UNIT_ANGLE_DEGREE, "degree (&1)"},
    {3, IDM_UNIT_ANGLE_RAD, "rad (&2)"},
    {1, 0, "&Language"},
    {2, IDM_LANG_ENGLISH, "English(&E)"},
    {2, IDM_LANG_JAPANESE, "日本語(&J)"},

    {0, 0, "&Tools"},
    {1, IDM_TOOLS_ALL_MOTORS, "&All motors"},
    {1, IDM_TOOLS_SPEED_TORQUE, "&Speed-torque view"},
    {1, IDM_TOOLS_VERDICT_MAP, "Verdict &map"},

    {0, 0, "&Help"},
    {1, IDM_HELP_MANUAL, "&Help"},
    {1, 0, ""},
    {1, IDM_APP_ABOUT, "&About TorvexTool..."},
};

}  // namespace

const std::span<const MenuEntry> kEnglishMenu = kMenu;

}  // namespace torvex::res
