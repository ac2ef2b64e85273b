#include "app/english/EnglishTables.h"
#include "res/ResourceIds.h"
#include "res/StringEntry.h"

// String table 101-145 in English. The verdict messages keep the line break of their Japanese
// counterparts so that appended messages stand on separate lines; the rotary speed-graph item
// (110) ends in a blank because the unit in brackets is joined to it directly.
namespace torvex::res {
namespace {

// clang-format off
constexpr StringEntry kStrings[] = {
    {IDS_ABOUTBOX, "About TorvexTool(&A)..."},
    {IDS_TORQUE_GRAPH_QUERY, "Motor torque (query)"},
    {IDS_TORQUE_GRAPH_NM, "Motor torque (Nm)"},
    {IDS_TORQUE_GRAPH_KGFCM, "Motor torque (kgfcm)"},
    {IDS_SPEED_GRAPH_MIN1, "Motor speed (min-1)"},
    {IDS_SPEED_GRAPH_RPM, "Motor speed (rpm)"},
    {IDS_SPEED_GRAPH_RADS, "Motor speed (rad/s)"},
    {IDS_SPEED_GRAPH_QUERY, "Motor speed (query)"},
    {IDS_SPEED_GRAPH_APP_LINEAR, "Load speed (mm/s)"},
    {IDS_SPEED_GRAPH_APP, "Load speed "},
    {IDS_FRICTION_FORCE, "Friction"},
    {IDS_FRICTION_COEFFICIENT, "Coeff. μ"},
    {IDS_TABLE_WEIGHT, "Table mass"},
    {IDS_BELT_WEIGHT, "Belt mass"},
    {IDS_PULLEY_INERTIA, "Pulley J"},
    {IDS_PULLEY_WEIGHT, "Pulley wt."},
    {IDS_PULLEY_SPECIFIC_GRAVITY, "Pulley SG"},
    {IDS_PULLEY_DIAMETER, "Pulley dia."},
    {IDS_PULLEY_LENGTH, "Pulley length"},
    {IDS_EXT_FORCE, "Ext. force"},
    {IDS_TABLE_PART, "Table"},
    {IDS_PULLEY_PART, "Pulleys"},
    {IDS_SCREW_PITCH, "Screw lead"},
    {IDS_SCREW_INERTIA, "Screw J"},
    {IDS_SCREW_WEIGHT, "Screw wt."},
    {IDS_SCREW_SPECIFIC_GRAVITY, "Screw SG"},
    {IDS_SCREW_DIAMETER, "Screw dia."},
    {IDS_SCREW_LENGTH, "Screw length"},
    {IDS_SCREW_PART, "Ball screw"},
    {IDS_LOAD_WEIGHT, "Load mass"},
    {IDS_FRICTION_TORQUE, "Fric. torq."},
    {IDS_LOAD_INERTIA, "Load inertia"},
    {IDS_EXT_TORQUE, "Ext. torq."},
    {IDS_LOAD_PART, "Load"},
    {IDS_INERTIA_NG, "Not usable: reduce the load inertia\r\n"},
    {IDS_SPEED_NG, "Not usable: lower the top speed\r\n"},
    {IDS_TORQUE_NG, "Not usable: reduce the load torque\r\n"},
    {IDS_USABLE, "Usable"},
    {IDS_SELECT_MOTOR, "Select a motor"},
    {IDS_UNIT_SPEED_CAPTION, "Speed"},
    {IDS_UNIT_TORQUE_CAPTION, "Torque"},
    {IDS_UNIT_ANGLE_CAPTION, "Angle"},
    {IDS_REDUCTION_RATIO, "Ratio"},
    {IDS_TIME_AXIS, "Time (sec)"},
    {IDS_TORQUE_CAUTION, "Check: no torque margin\r\n"},
};
// clang-format on

}  // namespace

std::string_view EnglishString(int id) {
    return FindString(kStrings, id);
}

}  // namespace torvex::res
