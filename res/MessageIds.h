#pragma once

// String table numbers of the program's messages and of torvex-calc's report texts, in a range
// of their own after the dialog's strings (101-145). Both string tables hold every number from
// IDS_FIRST_MESSAGE to IDS_LAST_MESSAGE; a text with %1, %2 takes those parts when shown.
namespace torvex::res {

// File and Print commands; %1 is the file's path (the printer's name for IDS_PRINT_FAILED).
inline constexpr int IDS_FILE_NOT_FOUND = 200;
inline constexpr int IDS_FILE_FOLDER_NOT_FOUND = 201;
inline constexpr int IDS_FILE_IS_FOLDER = 202;
inline constexpr int IDS_FILE_ACCESS_DENIED = 203;
inline constexpr int IDS_FILE_READ_FAILED = 204;
inline constexpr int IDS_FILE_WRITE_FAILED = 205;
inline constexpr int IDS_FILE_NOT_REGULAR = 206;
inline constexpr int IDS_FILE_NAME_TOO_LONG = 207;
inline constexpr int IDS_FILE_FOLDER_ACCESS_DENIED = 208;
inline constexpr int IDS_FILE_FOLDER_NOT_WRITABLE = 209;
inline constexpr int IDS_FILE_UNUSABLE = 210;
inline constexpr int IDS_SYSTEM_REASON = 211;  // the system's own words, appended
// What is wrong with a case; %1 is the label of the field concerned.
inline constexpr int IDS_CASE_FIELD_TOO_LONG = 212;
inline constexpr int IDS_CASE_TEXT_TOO_LONG = 213;
inline constexpr int IDS_CASE_UNSTORABLE_CHARACTER = 214;
inline constexpr int IDS_CASE_UNIT_OUT_OF_RANGE = 215;
// %1 is the file's path, %2 what is wrong with the case.
inline constexpr int IDS_CASE_NOT_SAVED = 216;
inline constexpr int IDS_CASE_NOT_READ = 217;
inline constexpr int IDS_CASE_EMPTY = 218;
inline constexpr int IDS_PRINT_FAILED = 219;
// Captions of the file dialogs.
inline constexpr int IDS_OPEN_CAPTION = 220;
inline constexpr int IDS_SAVE_AS_CAPTION = 221;
// Help: %1 is the guide's name and %2 the paths looked at; %1 is the guide's path.
inline constexpr int IDS_GUIDE_NOT_FOUND = 222;
inline constexpr int IDS_GUIDE_CANNOT_OPEN = 223;
// torvex-calc's report: group titles, row labels, verdict heading.
inline constexpr int IDS_REPORT_INERTIA_GROUP = 224;
inline constexpr int IDS_REPORT_TORQUE_GROUP = 225;
inline constexpr int IDS_REPORT_MOTION_GROUP = 226;
inline constexpr int IDS_REPORT_MOTOR_INERTIA = 227;
inline constexpr int IDS_REPORT_REDUCER_INERTIA = 228;
inline constexpr int IDS_REPORT_BELT_INERTIA = 229;
inline constexpr int IDS_REPORT_TOTAL = 230;
inline constexpr int IDS_REPORT_INERTIA_RATIO = 231;
inline constexpr int IDS_REPORT_EXT_TORQUE = 232;
inline constexpr int IDS_REPORT_ACCEL_TORQUE = 233;
inline constexpr int IDS_REPORT_FRICTION_TORQUE = 234;
inline constexpr int IDS_REPORT_GRAVITY_TORQUE = 235;
inline constexpr int IDS_REPORT_TORQUE_RATIO = 236;
inline constexpr int IDS_REPORT_MAX_SPEED = 237;
inline constexpr int IDS_REPORT_ACCEL = 238;
inline constexpr int IDS_REPORT_ACCEL_TIME = 239;
inline constexpr int IDS_REPORT_CONST_TIME = 240;
inline constexpr int IDS_REPORT_DECEL_TIME = 241;
inline constexpr int IDS_REPORT_TOTAL_TIME = 242;
inline constexpr int IDS_REPORT_LOAD_FACTOR = 243;
inline constexpr int IDS_REPORT_VERDICT = 244;
inline constexpr int IDS_REPORT_INCOMPLETE = 245;
// The main dialog's results: the verdict area's note while an input changed since the last
// Calculate, and the load factor's tooltip above 100 %.
inline constexpr int IDS_RESULTS_OUT_OF_DATE = 246;
inline constexpr int IDS_LOAD_FACTOR_OVER_RATED = 247;
// Verdict messages of a case the formulas cannot size, each ending with CR LF like the other
// verdict messages: %1 is the label of an unusable input; a result is not a finite number.
inline constexpr int IDS_VERDICT_INPUT_UNUSABLE = 248;
inline constexpr int IDS_VERDICT_RESULT_NOT_FINITE = 249;
// The question before a changed case is closed, replaced or switched to another language, and
// its three buttons.
inline constexpr int IDS_CASE_CHANGED_QUESTION = 250;
inline constexpr int IDS_CASE_CHANGED_SAVE = 251;
inline constexpr int IDS_CASE_CHANGED_DISCARD = 252;
inline constexpr int IDS_CASE_CHANGED_CANCEL = 253;
// More file problems, as the File commands; %1 is the file's path: a read-only file system, a
// full disk, and an existing file that is not a case, which saving a case leaves as it is.
inline constexpr int IDS_FILE_READ_ONLY_FS = 254;
inline constexpr int IDS_FILE_DISK_FULL = 255;
inline constexpr int IDS_FILE_NOT_A_CASE = 256;

inline constexpr int IDS_FIRST_MESSAGE = IDS_FILE_NOT_FOUND;
// What stands between two labels of inputs that IDS_VERDICT_INPUT_UNUSABLE names together.
inline constexpr int IDS_VERDICT_INPUT_SEPARATOR = 257;

inline constexpr int IDS_LAST_MESSAGE = IDS_VERDICT_INPUT_SEPARATOR;

// Notes on the form's inputs: why a field is marked (the field's tooltip) and the status line
// beside Calculate. In IDS_INPUT_NOT_A_NUMBER %1 is the text typed and %2 what it reads as; in
// the status lines %1 is the field's label and %2 the reason; in IDS_INPUT_SHOWN_WITH %1 is the
// label of a hidden field and %2 the list item that shows it. The last four name the values an
// input may take.
inline constexpr int IDS_INPUT_CHOOSE = 260;
inline constexpr int IDS_INPUT_NONZERO = 261;
inline constexpr int IDS_INPUT_NOT_A_NUMBER = 262;
inline constexpr int IDS_INPUT_SHOWN_WITH = 263;
inline constexpr int IDS_INPUT_STATUS_BLOCKED = 264;
inline constexpr int IDS_INPUT_STATUS_CHECK = 265;
inline constexpr int IDS_INPUT_AT_LEAST_ZERO = 266;
inline constexpr int IDS_INPUT_ABOVE_ZERO = 267;
inline constexpr int IDS_INPUT_PERCENTAGE = 268;
inline constexpr int IDS_INPUT_POSITIVE_WHOLE = 269;
// A name typed into the motor list that names no motor (%1 the text).
inline constexpr int IDS_INPUT_UNKNOWN_MOTOR = 270;
// A kept text whose meaning changed under it: %1 the label it was typed under and %2 that
// unit; or, under the same label, %1 the unit it was typed in and %2 the unit it is read in now.
// A click on the mark takes it as meant.
inline constexpr int IDS_INPUT_TYPED_AS = 271;
inline constexpr int IDS_INPUT_TYPED_IN = 272;
// The unit part of IDS_INPUT_TYPED_AS for a number without a unit.
inline constexpr int IDS_INPUT_NO_UNIT = 273;
// After the status line's note: how many more fields are marked (%1).
inline constexpr int IDS_INPUT_MORE_MARKED = 274;
// The tooltip of a result that is not a finite number: because of the inputs named (%1), or
// because the formulas give none for these inputs.
inline constexpr int IDS_RESULT_NOT_COMPUTED_INPUTS = 275;
inline constexpr int IDS_RESULT_NOT_COMPUTED = 276;

inline constexpr int IDS_FIRST_INPUT_NOTE = IDS_INPUT_CHOOSE;
inline constexpr int IDS_LAST_INPUT_NOTE = IDS_RESULT_NOT_COMPUTED;

// The window of all motors and torvex-calc's table of them: the title, the column titles (%1 is
// the speed unit's name), the line naming the case (%1 its file's name, %2 its mechanism), the
// notes under the table, and the tooltip of a family's smallest passing motor (%1 the family,
// %2 its rated torque in N·m). Why a row is not "OK": a limit exceeded (%1 the column that shows
// the figure, %2 the figure, %3 the limit, %4 how far over), the separator between two, and the
// line when no motor passes (%1 the closest motor, %2 why it is not "OK").
inline constexpr int IDS_MOTORS_TITLE = 300;
inline constexpr int IDS_MOTORS_MOTOR = 301;
inline constexpr int IDS_MOTORS_INERTIA_RATIO = 302;
inline constexpr int IDS_MOTORS_TOP_SPEED = 303;
inline constexpr int IDS_MOTORS_MAX_SPEED = 304;
inline constexpr int IDS_MOTORS_TORQUE_RATIO = 305;
inline constexpr int IDS_MOTORS_LOAD_FACTOR = 306;
inline constexpr int IDS_MOTORS_VERDICT = 307;
inline constexpr int IDS_MOTORS_CASE = 308;
inline constexpr int IDS_MOTORS_UNTITLED = 309;
inline constexpr int IDS_MOTORS_INCOMPLETE = 310;
inline constexpr int IDS_MOTORS_SMALLEST = 311;
inline constexpr int IDS_MOTORS_SMALLEST_TIP = 312;
inline constexpr int IDS_MOTORS_CHOOSE_HINT = 313;
inline constexpr int IDS_MOTORS_REASON = 314;
inline constexpr int IDS_MOTORS_OVER_LIMIT = 315;
inline constexpr int IDS_MOTORS_REASON_SEPARATOR = 316;
inline constexpr int IDS_MOTORS_NONE_PASSES = 317;

inline constexpr int IDS_FIRST_MOTORS = IDS_MOTORS_TITLE;
inline constexpr int IDS_LAST_MOTORS = IDS_MOTORS_NONE_PASSES;

// The speed-torque view: chart title, axes (%1 the unit), curves, zones and points, the name of
// a point of negative torque (%1 the point's name); its readouts (%1 the RMS torque with its
// unit, %2 its percentage of the rated torque; %1 the seconds of rest), and its commands.
// IDS_ST_SAVE_FAILED: %1 is the file's path, %2 the reason.
inline constexpr int IDS_ST_WINDOW_TITLE = 330;
inline constexpr int IDS_ST_SPEED_AXIS = 331;
inline constexpr int IDS_ST_TORQUE_AXIS = 332;
inline constexpr int IDS_ST_AVAILABLE = 333;
inline constexpr int IDS_ST_RATED = 334;
inline constexpr int IDS_ST_ZONE_CONTINUOUS = 335;
inline constexpr int IDS_ST_ZONE_INTERMITTENT = 336;
inline constexpr int IDS_ST_ZONE_BEYOND = 337;
inline constexpr int IDS_ST_POINT_ACCEL = 338;
inline constexpr int IDS_ST_POINT_CONST = 339;
inline constexpr int IDS_ST_POINT_DECEL = 340;
inline constexpr int IDS_ST_POINT_RMS = 341;
inline constexpr int IDS_ST_MOTOR = 342;
inline constexpr int IDS_ST_RMS_TORQUE = 343;
inline constexpr int IDS_ST_RMS_OF_RATED = 344;
inline constexpr int IDS_ST_LOAD_FACTOR = 345;
inline constexpr int IDS_ST_DWELL = 346;
inline constexpr int IDS_ST_DWELL_NONE = 347;
inline constexpr int IDS_ST_DWELL_SECONDS = 348;
inline constexpr int IDS_ST_DWELL_IMPOSSIBLE = 349;
inline constexpr int IDS_ST_NOT_A_NUMBER = 350;
inline constexpr int IDS_ST_NOT_READY = 351;
inline constexpr int IDS_ST_SAVE_PICTURE = 352;
inline constexpr int IDS_ST_SAVE_CAPTION = 353;
inline constexpr int IDS_ST_SAVE_FAILED = 354;
inline constexpr int IDS_ST_CLOSE = 355;
inline constexpr int IDS_ST_POINT_BRAKING = 356;

inline constexpr int IDS_FIRST_SPEED_TORQUE = IDS_ST_WINDOW_TITLE;
inline constexpr int IDS_LAST_SPEED_TORQUE = IDS_ST_POINT_BRAKING;

// The verdict map window: its title, controls, legend and messages. In the IDS_MAP_RANGE_...
// messages (a refused range, in the window and torvex-calc) %1 is the input's label, and in
// IDS_MAP_RANGE_OUTSIDE_DOMAIN %2 what the input takes; in IDS_MAP_EXPORT_FAILED %1 says why; in
// IDS_MAP_NO_DEFAULT_RANGE %1 is the input's label and %2 its text in the form; in
// IDS_MAP_CELL_VALUE (a line of a cell's tooltip) %1 is the input's label and %2 its value.
inline constexpr int IDS_MAP_TITLE = 360;
inline constexpr int IDS_MAP_X_AXIS = 361;
inline constexpr int IDS_MAP_Y_AXIS = 362;
inline constexpr int IDS_MAP_FROM = 363;
inline constexpr int IDS_MAP_TO = 364;
inline constexpr int IDS_MAP_LOG = 365;
inline constexpr int IDS_MAP_DEFAULT_RANGES = 366;
inline constexpr int IDS_MAP_EXPORT = 367;
inline constexpr int IDS_MAP_COMPUTING = 368;
inline constexpr int IDS_MAP_HINT = 369;
inline constexpr int IDS_MAP_USABLE = 370;
inline constexpr int IDS_MAP_CAUTION = 371;
inline constexpr int IDS_MAP_UNUSABLE = 372;
inline constexpr int IDS_MAP_CURRENT = 373;
inline constexpr int IDS_MAP_RANGE_NOT_A_NUMBER = 374;
inline constexpr int IDS_MAP_NO_INPUTS = 375;
inline constexpr int IDS_MAP_EXPORT_FAILED = 376;
inline constexpr int IDS_MAP_EXPORT_FILTER = 377;
inline constexpr int IDS_MAP_INCOMPLETE = 378;
inline constexpr int IDS_MAP_NO_DEFAULT_RANGE = 379;
inline constexpr int IDS_MAP_RANGE_OUTSIDE_DOMAIN = 380;
inline constexpr int IDS_MAP_RANGE_LOG_THROUGH_ZERO = 381;
inline constexpr int IDS_MAP_RANGE_SAME_ENDS = 382;
inline constexpr int IDS_MAP_CELL_VALUE = 383;

inline constexpr int IDS_FIRST_MAP_TEXT = IDS_MAP_TITLE;
inline constexpr int IDS_LAST_MAP_TEXT = IDS_MAP_CELL_VALUE;

// Only in the program's own (Japanese) table, in both languages: shown when the English library
// is missing, so it cannot come from there. %1 is the folder looked in.
inline constexpr int IDS_ENGLISH_LIBRARY_MISSING = 299;

}  // namespace torvex::res
