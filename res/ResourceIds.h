#pragma once

// Numbers of the resources: dialogs, menu, pictures and the string table. The English resource
// library holds its texts under the same numbers.
namespace torvex::res {

// Dialogs and menu.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_TORVEX_DIALOG = 102;
inline constexpr int IDR_MAIN_MENU = 135;

// Pictures (always taken from the program itself).
inline constexpr int IDR_MAINFRAME = 128;  // window icon
inline constexpr int IDB_BELT_HORIZONTAL = 131;
inline constexpr int IDB_BELT_VERTICAL = 132;
inline constexpr int IDB_BALL_SCREW_HORIZONTAL = 133;
inline constexpr int IDB_BALL_SCREW_VERTICAL = 134;
inline constexpr int IDB_ROTARY_TABLE = 136;
inline constexpr int IDB_LOGO = 144;

// String table. Picture and string numbers overlap; they are separate kinds of resource.
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDS_TORQUE_GRAPH_QUERY = 102;
inline constexpr int IDS_TORQUE_GRAPH_NM = 103;
inline constexpr int IDS_TORQUE_GRAPH_KGFCM = 104;
inline constexpr int IDS_SPEED_GRAPH_MIN1 = 105;
inline constexpr int IDS_SPEED_GRAPH_RPM = 106;
inline constexpr int IDS_SPEED_GRAPH_RADS = 107;
inline constexpr int IDS_SPEED_GRAPH_QUERY = 108;
inline constexpr int IDS_SPEED_GRAPH_APP_LINEAR = 109;
inline constexpr int IDS_SPEED_GRAPH_APP = 110;  // the rotary unit name follows directly
inline constexpr int IDS_FRICTION_FORCE = 111;
inline constexpr int IDS_FRICTION_COEFFICIENT = 112;
inline constexpr int IDS_TABLE_WEIGHT = 113;
inline constexpr int IDS_BELT_WEIGHT = 114;
inline constexpr int IDS_PULLEY_INERTIA = 115;
inline constexpr int IDS_PULLEY_WEIGHT = 116;
inline constexpr int IDS_PULLEY_SPECIFIC_GRAVITY = 117;
inline constexpr int IDS_PULLEY_DIAMETER = 118;
inline constexpr int IDS_PULLEY_LENGTH = 119;
inline constexpr int IDS_EXT_FORCE = 120;
inline constexpr int IDS_TABLE_PART = 121;
inline constexpr int IDS_PULLEY_PART = 122;
inline constexpr int IDS_SCREW_PITCH = 123;
inline constexpr int IDS_SCREW_INERTIA = 124;
inline constexpr int IDS_SCREW_WEIGHT = 125;
inline constexpr int IDS_SCREW_SPECIFIC_GRAVITY = 126;
inline constexpr int IDS_SCREW_DIAMETER = 127;
inline constexpr int IDS_SCREW_LENGTH = 128;
inline constexpr int IDS_SCREW_PART = 129;
inline constexpr int IDS_LOAD_WEIGHT = 130;
inline constexpr int IDS_FRICTION_TORQUE = 131;
inline constexpr int IDS_LOAD_INERTIA = 132;
inline constexpr int IDS_EXT_TORQUE = 133;
inline constexpr int IDS_LOAD_PART = 134;
inline constexpr int IDS_INERTIA_NG = 135;
inline constexpr int IDS_SPEED_NG = 136;
inline constexpr int IDS_TORQUE_NG = 137;
inline constexpr int IDS_USABLE = 138;
inline constexpr int IDS_SELECT_MOTOR = 139;
inline constexpr int IDS_UNIT_SPEED_CAPTION = 140;
inline constexpr int IDS_UNIT_TORQUE_CAPTION = 141;
inline constexpr int IDS_UNIT_ANGLE_CAPTION = 142;
inline constexpr int IDS_REDUCTION_RATIO = 143;
inline constexpr int IDS_TIME_AXIS = 144;
inline constexpr int IDS_TORQUE_CAUTION = 145;

}  // namespace torvex::res
