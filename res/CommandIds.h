#pragma once

// Command identifiers of menu 135 and of the window menu's About entry.
namespace torvex::res {

inline constexpr int IDM_ABOUTBOX = 16;  // window menu; the low four bits are free for the system

inline constexpr int IDM_FILE_OPEN = 32771;
inline constexpr int IDM_FILE_SAVE = 32772;
inline constexpr int IDM_APP_EXIT = 32773;
inline constexpr int IDM_FILE_SAVE_AS = 32774;
inline constexpr int IDM_EDIT_CUT = 32775;
inline constexpr int IDM_EDIT_COPY = 32776;
inline constexpr int IDM_EDIT_PASTE = 32777;
inline constexpr int IDM_EDIT_CLEAR = 32778;
inline constexpr int IDM_APP_ABOUT = 32779;
inline constexpr int IDM_UNIT_SPEED_RPM = 32786;
inline constexpr int IDM_UNIT_SPEED_MIN1 = 32787;
inline constexpr int IDM_UNIT_SPEED_RADS = 32788;
inline constexpr int IDM_UNIT_TORQUE_NM = 32789;
inline constexpr int IDM_UNIT_TORQUE_KGFCM = 32790;
inline constexpr int IDM_LANG_ENGLISH = 32792;
inline constexpr int IDM_FILE_PRINT = 32793;
inline constexpr int IDM_UNIT_ANGLE_DEGREE = 32795;
inline constexpr int IDM_UNIT_ANGLE_RAD = 32796;
inline constexpr int IDM_HELP_MANUAL = 32797;
inline constexpr int IDM_LANG_JAPANESE = 32798;
// Tools: the windows beside the dialog.
inline constexpr int IDM_TOOLS_ALL_MOTORS = 32800;
inline constexpr int IDM_TOOLS_SPEED_TORQUE = 32801;
inline constexpr int IDM_TOOLS_VERDICT_MAP = 32802;

}  // namespace torvex::res
