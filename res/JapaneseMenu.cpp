/*
 * Holds the Japanese menu as a flat list in which depth and order alone express the nesting: an
 * entry belongs to the nearest earlier entry one level shallower. For example, "rpm (&2)" at depth
 * 3 belongs to 回転速度 at depth 2, which belongs to 単位 at depth 1 under 表示. Moving a row can
 * therefore change its parent.
 */
#include <span>

#include "res/CommandIds.h"
#include "res/JapaneseTables.h"

// Menu 135 of the main dialog, in Japanese, in reading order. Depth 0 is a menu-bar popup;
// popups and separators have command 0, separators an empty text.
namespace torvex::res {
namespace {

// Command 0 alone does not tell a popup from a separator; the text does.
constexpr MenuEntry kMenu[] = {
    {0, 0, "ファイル(&F)"},
    {1, IDM_FILE_OPEN, "開く(&O)"},
    {1, IDM_FILE_SAVE, "上書き保存(&S)"},
    {1, IDM_FILE_SAVE_AS, "名前を付けて保存(&A)"},
    {1, 0, ""},
    {1, IDM_FILE_PRINT, "印刷(&P)"},
    {1, 0, ""},
    {1, IDM_APP_EXIT, "終了(&X)"},

    {0, 0, "編集(&E)"},
    {1, IDM_EDIT_CUT, "切り取り(&T)"},
    {1, IDM_EDIT_COPY, "コピー(&C)"},
    {1, IDM_EDIT_PASTE, "貼り付け(&P)"},
    {1, IDM_EDIT_CLEAR, "削除(&D)"},

    {0, 0, "表示(&V)"},
    {1, 0, "単位(&U)"},
    {2, 0, "回転速度(&S)"},
    {3, IDM_UNIT_SPEED_MIN1, "min-1 (&1)"},
    {3, IDM_UNIT_SPEED_RPM, "rpm (&2)"},
    {3, IDM_UNIT_SPEED_RADS, "rad/s (&3)"},
    {2, 0, "トルク(&T)"},
    {3, IDM_UNIT_TORQUE_NM, "Nm (&1)"},
    {3, IDM_UNIT_TORQUE_KGFCM, "kgfcm (&2)"},
    {2, 0, "角度"},
    {3, IDM_UNIT_ANGLE_DEGREE, "degree(&1)"},
    {3, IDM_UNIT_ANGLE_RAD, "rad(&2)"},
    {1, 0, "言語(&L)"},
    {2, IDM_LANG_ENGLISH, "English(&E)"},
    {2, IDM_LANG_JAPANESE, "日本語(&J)"},

    {0, 0, "ツール(&T)"},
    {1, IDM_TOOLS_ALL_MOTORS, "全モータ比較(&A)"},
    {1, IDM_TOOLS_SPEED_TORQUE, "速度-トルク特性(&S)"},
    {1, IDM_TOOLS_VERDICT_MAP, "判定マップ(&M)"},

    {0, 0, "ヘルプ(&H)"},
    {1, IDM_HELP_MANUAL, "ヘルプ(&H)"},
    {1, 0, ""},
    {1, IDM_APP_ABOUT, "バージョン情報(&A)"},
};

}  // namespace

// The extern declaration in JapaneseTables.h gives this const object external linkage; without
// that include it would be local to this file.
const std::span<const MenuEntry> kJapaneseMenu = kMenu;

}  // namespace torvex::res
