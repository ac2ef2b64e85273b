/*
 * Gives the English text for a message number out of one private table of id and text pairs, which
 * is constant data and so needs no set-up before the first lookup. EnglishString is the way in
 * from other files. Some texts are patterns rather than finished messages: %1 and %2 leave here as
 * they stand, and the user of the text puts in the file name, the field or the reason. Line breaks
 * belong to the texts too and come in two kinds: \r\n ends a verdict line, while \n parts the
 * lines within the longer messages.
 */
#include "app/english/EnglishTables.h"
#include "res/MessageIds.h"
#include "res/ResourceIds.h"
#include "res/StringEntry.h"

// String table 101-145 and the messages 200 on in English. The verdict messages keep the line break
// of their Japanese counterparts so that appended messages stand on separate lines; the rotary
// speed-graph item (110) ends in a blank because the unit in brackets is joined to it directly.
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
    {IDS_FILE_NOT_FOUND, "The file \"%1\" does not exist."},
    {IDS_FILE_FOLDER_NOT_FOUND, "The folder of \"%1\" does not exist."},
    {IDS_FILE_IS_FOLDER, "\"%1\" is a folder, not a file."},
    {IDS_FILE_ACCESS_DENIED, "You have no permission to access the file \"%1\"."},
    {IDS_FILE_READ_FAILED, "The file \"%1\" could not be read."},
    {IDS_FILE_WRITE_FAILED, "The file \"%1\" could not be written. Check the free space on the disk."},
    {IDS_FILE_NOT_REGULAR, "\"%1\" is not a regular file but a device, pipe or socket. Choose a case file."},
    {IDS_FILE_NAME_TOO_LONG, "The name \"%1\" is longer than the system allows."},
    {IDS_FILE_FOLDER_ACCESS_DENIED, "You have no permission to open the folder of \"%1\"."},
    {IDS_FILE_FOLDER_NOT_WRITABLE, "You have no permission to write in the folder of \"%1\". Saving writes a new file there that replaces the old one."},
    {IDS_FILE_UNUSABLE, "The file \"%1\" cannot be used."},
    {IDS_SYSTEM_REASON, "\n(%1)"},
    {IDS_CASE_FIELD_TOO_LONG, "The field \"%1\" holds too many characters; a case file field holds at most 19."},
    {IDS_CASE_TEXT_TOO_LONG, "The texts of the form do not fit in a case file (up to the field \"%1\")."},
    {IDS_CASE_UNSTORABLE_CHARACTER, "The field \"%1\" holds a character that a case file cannot store."},
    {IDS_CASE_UNIT_OUT_OF_RANGE, "The unit stored for \"%1\" names no unit."},
    {IDS_CASE_NOT_SAVED, "The case cannot be saved to \"%1\"; the file was not changed.\n%2"},
    {IDS_CASE_NOT_READ, "\"%1\" cannot be read as a case file.\n%2"},
    {IDS_CASE_EMPTY, "\"%1\" holds no case data."},
    {IDS_PRINT_FAILED, "Printing to \"%1\" failed."},
    {IDS_OPEN_CAPTION, "Open"},
    {IDS_SAVE_AS_CAPTION, "Save As"},
    {IDS_GUIDE_NOT_FOUND, "The user guide \"%1\" was not found. These places were searched:\n%2"},
    {IDS_GUIDE_CANNOT_OPEN, "The user guide \"%1\" could not be opened.\nCheck that an application for PDF documents is installed."},
    {IDS_REPORT_INERTIA_GROUP, "Inertia at the motor shaft"},
    {IDS_REPORT_TORQUE_GROUP, "Torque at the motor shaft"},
    {IDS_REPORT_MOTION_GROUP, "Motor motion"},
    {IDS_REPORT_MOTOR_INERTIA, "Motor inertia"},
    {IDS_REPORT_REDUCER_INERTIA, "Reducers"},
    {IDS_REPORT_BELT_INERTIA, "Belt"},
    {IDS_REPORT_TOTAL, "Total"},
    {IDS_REPORT_INERTIA_RATIO, "Inertia ratio"},
    {IDS_REPORT_EXT_TORQUE, "External force"},
    {IDS_REPORT_ACCEL_TORQUE, "Acceleration"},
    {IDS_REPORT_FRICTION_TORQUE, "Friction"},
    {IDS_REPORT_GRAVITY_TORQUE, "Table weight"},
    {IDS_REPORT_TORQUE_RATIO, "Max. torque ratio"},
    {IDS_REPORT_MAX_SPEED, "Max. speed"},
    {IDS_REPORT_ACCEL, "Acceleration"},
    {IDS_REPORT_ACCEL_TIME, "Acceleration time"},
    {IDS_REPORT_CONST_TIME, "Constant speed time"},
    {IDS_REPORT_DECEL_TIME, "Deceleration time"},
    {IDS_REPORT_TOTAL_TIME, "Total move time"},
    {IDS_REPORT_LOAD_FACTOR, "Load factor"},
    {IDS_REPORT_VERDICT, "Verdict"},
    {IDS_REPORT_INCOMPLETE, "Inputs are incomplete: not calculated"},
    {IDS_CASE_CHANGED_QUESTION, "The case has changed since it was last opened or saved.\nDo you want to save the changes?"},
    {IDS_CASE_CHANGED_SAVE, "Save"},
    {IDS_CASE_CHANGED_DISCARD, "Don't Save"},
    {IDS_CASE_CHANGED_CANCEL, "Cancel"},
};
// clang-format on

}  // namespace

// Stays outside the unnamed namespace because EnglishResources.cpp takes its address for the
// English ResourceSet, so its signature has to keep matching that field. The view owns no
// characters, and the table's literals live only as long as the module that holds them; a text
// that is needed after the module is unloaded must be copied first. A text with markers comes back
// unfilled: IDS_CASE_NOT_SAVED gives a first line that still contains %1 and, after the \n, a
// second line that is %2 alone.
std::string_view EnglishString(int id) {
    // The table goes in whole and without a separate count, so a new message needs one new row
    // here and no other change in this function. An id without a row gets whatever FindString
    // returns for a miss; no fallback text is put in its place. When a text is reworded its
    // markers have to stay: without %1, IDS_FILE_NOT_FOUND could no longer name the file.
    // IDS_SYSTEM_REASON likewise needs its leading \n, which puts the bracketed reason on a line
    // of its own when it is appended.
    return FindString(kStrings, id);
}

}  // namespace torvex::res
