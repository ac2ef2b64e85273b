/*
 * Pins the main dialog template of the Japanese resource set to expected tables written out by
 * hand. The tests reach the template through MainDialog(), then either look a control up by name
 * with Find or, for plain controls that share IDC_STATIC and have no name, scan the whole list and
 * match on content and position. kIdentified settles which names and numbers exist, and the
 * smaller tables add text binding, placement, start-up state and combo items. The test bodies
 * change no shared state, so none depends on another having run first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "res/ControlIds.h"
#include "res/Resources.h"

namespace torvex::res {
namespace {

// The resource set holds its main dialog by pointer, and this helper requires that pointer to be
// set. Returning a reference lets each test read the template in place.
const DialogTemplate& MainDialog() {
    return *JapaneseResources().mainDialog;
}

// Linear search that yields the first control with this name, or null when there is none, so
// callers assert on the result before using it. Pass a real identifier: plain controls have empty
// names, and an empty argument would match the first of them.
const ControlTemplate* Find(std::string_view name) {
    // The returned pointer is used after this local is gone, so `controls` has to be a view such
    // as a span, whose elements live on in the template. An owning container copied here would
    // leave callers with a dangling pointer.
    const auto controls = MainDialog().controls;
    const auto it = std::find_if(controls.begin(), controls.end(),
                                 [name](const ControlTemplate& c) { return c.name == name; });
    // `&*it` turns the iterator into a plain pointer, which gives "not found" a null value that
    // ASSERT_NE can test.
    return it == controls.end() ? nullptr : &*it;
}

// One expected pairing of number and name. The table below spells the numbers out instead of using
// the constants from ControlIds.h, so the expectation stays put when a constant there changes.
struct IdName {
    int id;
    std::string_view name;
};

// Every identified control of dialog 102 with its identifier.
constexpr IdName kIdentified[] = {
    {1000, "IDC_MOTOR_MODEL"},
    {1150, "IDC_LOGO"},
    {1145, "IDC_UNIT_SPEED_CAPTION"},
    {1144, "IDC_UNIT_SPEED"},
    {1143, "IDC_UNIT_TORQUE_CAPTION"},
    {1142, "IDC_UNIT_TORQUE"},
    {1141, "IDC_UNIT_ANGLE_CAPTION"},
    {1021, "IDC_UNIT_ANGLE"},
    {1, "IDOK"},
    {2, "IDCANCEL"},
    {1001, "IDC_RED1_TYPE"},
    {1124, "IDC_RED1_IN_HEAD"},
    {1125, "IDC_RED1_OUT_HEAD"},
    {1057, "IDC_RED1_RATIO_LABEL"},
    {1002, "IDC_RED1_IN"},
    {1060, "IDC_RED1_RATIO_COLON"},
    {1003, "IDC_RED1_OUT"},
    {1078, "IDC_RED1_RATIO_UNIT"},
    {1004, "IDC_RED1_MASS_MODE"},
    {1016, "IDC_RED1_IN_MASS"},
    {1007, "IDC_RED1_OUT_MASS"},
    {1063, "IDC_RED1_MASS_UNIT"},
    {1064, "IDC_RED1_PCD_LABEL"},
    {1015, "IDC_RED1_IN_PCD"},
    {1006, "IDC_RED1_OUT_PCD"},
    {1065, "IDC_RED1_PCD_UNIT"},
    {1074, "IDC_RED1_BELT_WEIGHT_LABEL"},
    {1017, "IDC_RED1_BELT_WEIGHT"},
    {1075, "IDC_RED1_BELT_WEIGHT_UNIT"},
    {1061, "IDC_RED1_EFFICIENCY_LABEL"},
    {1005, "IDC_RED1_EFFICIENCY"},
    {1062, "IDC_RED1_EFFICIENCY_UNIT"},
    {1066, "IDC_RED2_GROUP"},
    {1008, "IDC_RED2_TYPE"},
    {1126, "IDC_RED2_IN_HEAD"},
    {1127, "IDC_RED2_OUT_HEAD"},
    {1071, "IDC_RED2_RATIO_LABEL"},
    {1013, "IDC_RED2_IN"},
    {1070, "IDC_RED2_RATIO_COLON"},
    {1014, "IDC_RED2_OUT"},
    {1079, "IDC_RED2_RATIO_UNIT"},
    {1009, "IDC_RED2_MASS_MODE"},
    {1019, "IDC_RED2_IN_MASS"},
    {1012, "IDC_RED2_OUT_MASS"},
    {1069, "IDC_RED2_MASS_UNIT"},
    {1072, "IDC_RED2_PCD_LABEL"},
    {1018, "IDC_RED2_IN_PCD"},
    {1011, "IDC_RED2_OUT_PCD"},
    {1073, "IDC_RED2_PCD_UNIT"},
    {1076, "IDC_RED2_BELT_WEIGHT_LABEL"},
    {1020, "IDC_RED2_BELT_WEIGHT"},
    {1077, "IDC_RED2_BELT_WEIGHT_UNIT"},
    {1067, "IDC_RED2_EFFICIENCY_LABEL"},
    {1010, "IDC_RED2_EFFICIENCY"},
    {1068, "IDC_RED2_EFFICIENCY_UNIT"},
    {1022, "IDC_MECHANISM"},
    {1120, "IDC_MECH_PICTURE"},
    {1037, "IDC_MECH_DETAIL"},
    {1082, "IDC_LOAD_WEIGHT_LABEL"},
    {1031, "IDC_LOAD_WEIGHT"},
    {1083, "IDC_LOAD_WEIGHT_UNIT"},
    {1033, "IDC_FRICTION_MODE"},
    {1032, "IDC_FRICTION"},
    {1084, "IDC_FRICTION_UNIT"},
    {1085, "IDC_MECH_FIELD3_LABEL"},
    {1045, "IDC_MECH_FIELD3"},
    {1086, "IDC_MECH_FIELD3_UNIT"},
    {1038, "IDC_MECH_MASS_MODE"},
    {1035, "IDC_MECH_FIELD4"},
    {1089, "IDC_MECH_FIELD4_UNIT"},
    {1087, "IDC_MECH_FIELD5_LABEL"},
    {1034, "IDC_MECH_FIELD5"},
    {1088, "IDC_MECH_FIELD5_UNIT"},
    {1090, "IDC_MECH_FIELD6_LABEL"},
    {1036, "IDC_MECH_FIELD6"},
    {1091, "IDC_MECH_FIELD6_UNIT"},
    {1104, "IDC_MECH_FIELD7_LABEL"},
    {1118, "IDC_MECH_FIELD7"},
    {1119, "IDC_MECH_FIELD7_UNIT"},
    {1030, "IDC_COND_DETAIL"},
    {1135, "IDC_EXT_FORCE_LABEL"},
    {1023, "IDC_EXT_FORCE"},
    {1136, "IDC_EXT_FORCE_UNIT"},
    {1080, "IDC_MOTION_BASIS"},
    {1146, "IDC_SPEED_LABEL"},
    {1024, "IDC_SPEED"},
    {1128, "IDC_SPEED_UNIT"},
    {1028, "IDC_ACCEL_MODE"},
    {1025, "IDC_ACCEL"},
    {1129, "IDC_ACCEL_UNIT"},
    {1147, "IDC_DECEL_RATIO_LABEL"},
    {1026, "IDC_DECEL_RATIO"},
    {1148, "IDC_DECEL_RATIO_UNIT"},
    {1149, "IDC_DISTANCE_LABEL"},
    {1027, "IDC_DISTANCE"},
    {1130, "IDC_DISTANCE_UNIT"},
    {1092, "IDC_DIRECTION_LABEL"},
    {1029, "IDC_DIRECTION"},
    {1039, "IDC_CALCULATE"},
    {1160, "IDC_INPUT_STATUS"},
    {1041, "IDC_R_MOTOR_INERTIA"},
    {1042, "IDC_R_REDUCER_INERTIA"},
    {1115, "IDC_R_TABLE_INERTIA_LABEL"},
    {1043, "IDC_R_TABLE_INERTIA"},
    {1116, "IDC_R_TABLE_INERTIA_UNIT"},
    {1111, "IDC_R_SCREW_PART_LABEL"},
    {1044, "IDC_R_PULLEY_SCREW_INERTIA"},
    {1114, "IDC_R_SCREW_PART_UNIT"},
    {1112, "IDC_R_BELT_PART_LABEL"},
    {1054, "IDC_R_BELT_INERTIA"},
    {1113, "IDC_R_BELT_PART_UNIT"},
    {1046, "IDC_R_TOTAL_INERTIA"},
    {1047, "IDC_R_INERTIA_RATIO"},
    {1049, "IDC_R_EXT_TORQUE"},
    {1137, "IDC_R_EXT_TORQUE_UNIT"},
    {1050, "IDC_R_ACCEL_TORQUE"},
    {1138, "IDC_R_ACCEL_TORQUE_UNIT"},
    {1093, "IDC_R_FRICTION_TORQUE_LABEL"},
    {1048, "IDC_R_FRICTION_TORQUE"},
    {1094, "IDC_R_FRICTION_TORQUE_UNIT"},
    {1095, "IDC_R_GRAVITY_TORQUE_LABEL"},
    {1096, "IDC_R_GRAVITY_TORQUE"},
    {1097, "IDC_R_GRAVITY_TORQUE_UNIT"},
    {1051, "IDC_R_TOTAL_TORQUE"},
    {1139, "IDC_R_TOTAL_TORQUE_UNIT"},
    {1052, "IDC_R_TORQUE_RATIO"},
    {1053, "IDC_R_MAX_SPEED"},
    {1140, "IDC_R_MAX_SPEED_UNIT"},
    {1055, "IDC_R_ACCEL"},
    {1056, "IDC_R_ACCEL_TIME"},
    {1058, "IDC_R_CONST_TIME"},
    {1059, "IDC_R_DECEL_TIME"},
    {1099, "IDC_R_TOTAL_TIME"},
    {1100, "IDC_R_LOAD_FACTOR"},
    {1105, "IDC_RESOLUTION"},
    {1106, "IDC_PPS_UNIT"},
    {1107, "IDC_UPDATE"},
    {1110, "IDC_PARAM_P"},
    {1121, "IDC_PARAM_S"},
    {1122, "IDC_PARAM_A"},
    {1131, "IDC_APP_DISTANCE"},
    {1132, "IDC_APP_DISTANCE_UNIT"},
    {1133, "IDC_APP_SPEED"},
    {1134, "IDC_APP_SPEED_UNIT"},
    {1102, "IDC_SPEED_GRAPH_UNIT"},
    {1101, "IDC_SPEED_GRAPH"},
    {1103, "IDC_TORQUE_GRAPH_UNIT"},
    {1108, "IDC_TORQUE_GRAPH"},
    {1123, "IDC_VERDICT_MARK"},
    {1040, "IDC_VERDICT_TEXT"},
};

// The controls whose text the dialog transfers to and from a member: every edit, the motor
// combo and the statics that handlers relabel.
constexpr std::string_view kTextBound[] = {
    "IDC_MOTOR_MODEL",
    "IDC_UNIT_SPEED_CAPTION",
    "IDC_UNIT_SPEED",
    "IDC_UNIT_TORQUE_CAPTION",
    "IDC_UNIT_TORQUE",
    "IDC_UNIT_ANGLE_CAPTION",
    "IDC_UNIT_ANGLE",
    "IDC_RED1_RATIO_LABEL",
    "IDC_RED1_IN",
    "IDC_RED1_OUT",
    "IDC_RED1_IN_MASS",
    "IDC_RED1_OUT_MASS",
    "IDC_RED1_MASS_UNIT",
    "IDC_RED1_IN_PCD",
    "IDC_RED1_OUT_PCD",
    "IDC_RED1_BELT_WEIGHT",
    "IDC_RED1_EFFICIENCY",
    "IDC_RED2_RATIO_LABEL",
    "IDC_RED2_IN",
    "IDC_RED2_OUT",
    "IDC_RED2_IN_MASS",
    "IDC_RED2_OUT_MASS",
    "IDC_RED2_MASS_UNIT",
    "IDC_RED2_IN_PCD",
    "IDC_RED2_OUT_PCD",
    "IDC_RED2_BELT_WEIGHT",
    "IDC_RED2_EFFICIENCY",
    "IDC_LOAD_WEIGHT_LABEL",
    "IDC_LOAD_WEIGHT",
    "IDC_FRICTION",
    "IDC_FRICTION_UNIT",
    "IDC_MECH_FIELD3_LABEL",
    "IDC_MECH_FIELD3",
    "IDC_MECH_FIELD3_UNIT",
    "IDC_MECH_FIELD4",
    "IDC_MECH_FIELD4_UNIT",
    "IDC_MECH_FIELD5_LABEL",
    "IDC_MECH_FIELD5",
    "IDC_MECH_FIELD6_LABEL",
    "IDC_MECH_FIELD6",
    "IDC_MECH_FIELD7",
    "IDC_EXT_FORCE_LABEL",
    "IDC_EXT_FORCE",
    "IDC_EXT_FORCE_UNIT",
    "IDC_SPEED",
    "IDC_ACCEL",
    "IDC_DECEL_RATIO",
    "IDC_DISTANCE",
    "IDC_R_MOTOR_INERTIA",
    "IDC_R_REDUCER_INERTIA",
    "IDC_R_TABLE_INERTIA_LABEL",
    "IDC_R_TABLE_INERTIA",
    "IDC_R_SCREW_PART_LABEL",
    "IDC_R_PULLEY_SCREW_INERTIA",
    "IDC_R_BELT_INERTIA",
    "IDC_R_TOTAL_INERTIA",
    "IDC_R_INERTIA_RATIO",
    "IDC_R_EXT_TORQUE",
    "IDC_R_EXT_TORQUE_UNIT",
    "IDC_R_ACCEL_TORQUE",
    "IDC_R_ACCEL_TORQUE_UNIT",
    "IDC_R_FRICTION_TORQUE",
    "IDC_R_FRICTION_TORQUE_UNIT",
    "IDC_R_GRAVITY_TORQUE",
    "IDC_R_GRAVITY_TORQUE_UNIT",
    "IDC_R_TOTAL_TORQUE",
    "IDC_R_TOTAL_TORQUE_UNIT",
    "IDC_R_TORQUE_RATIO",
    "IDC_R_MAX_SPEED",
    "IDC_R_MAX_SPEED_UNIT",
    "IDC_R_ACCEL",
    "IDC_R_ACCEL_TIME",
    "IDC_R_CONST_TIME",
    "IDC_R_DECEL_TIME",
    "IDC_R_TOTAL_TIME",
    "IDC_R_LOAD_FACTOR",
    "IDC_RESOLUTION",
    "IDC_PPS_UNIT",
    "IDC_PARAM_P",
    "IDC_PARAM_S",
    "IDC_PARAM_A",
    "IDC_APP_DISTANCE",
    "IDC_APP_DISTANCE_UNIT",
    "IDC_APP_SPEED",
    "IDC_APP_SPEED_UNIT",
    "IDC_VERDICT_MARK",
    "IDC_VERDICT_TEXT",
};

// EXPECT rather than ASSERT throughout: the properties are independent, so one wrong value still
// lets the others be reported.
TEST(MainDialog, HasCaptionSizeAndFont) {
    EXPECT_EQ(MainDialog().id, 102);
    EXPECT_EQ(MainDialog().caption, "TorvexTool");
    // Width and height are also the limits that EveryControlLiesInsideTheDialog holds the controls
    // to, in the same units as the controls' x, y, w and h.
    EXPECT_EQ(MainDialog().width, 583);
    EXPECT_EQ(MainDialog().height, 455);
    EXPECT_EQ(MainDialog().fontFace, "IPAPGothic");
    EXPECT_EQ(MainDialog().fontPoints, 9);
}

// Fixes the totals: 200 controls less 50 plain ones leaves 150, which must also be the length of
// kIdentified. Adding an identified control therefore means changing the total, the table and its
// expected length together.
TEST(MainDialog, Holds150IdentifiedAnd50PlainControls) {
    const auto controls = MainDialog().controls;
    // IDC_STATIC is the id that plain controls share, so it marks a control without an identifier
    // of its own and cannot be used to look one up.
    const auto plain = std::count_if(controls.begin(), controls.end(),
                                     [](const ControlTemplate& c) { return c.id == IDC_STATIC; });
    EXPECT_EQ(controls.size(), 200u);
    EXPECT_EQ(plain, 50);
    EXPECT_EQ(std::size(kIdentified), 150u);
}

// Works in both directions. The loop over kIdentified proves that each expected id and name occurs
// exactly once and on the same control; the map sizes afterwards prove that the template holds no
// id or name beyond the table.
TEST(MainDialog, EveryIdentifiedControlIsPresentOnceWithItsName) {
    std::map<int, int> idCount;
    std::map<std::string_view, int> nameCount;
    for (const ControlTemplate& c : MainDialog().controls) {
        // Plain controls stay out of both maps, since their shared id would be counted many times.
        // They must have no name, which is why the failure message shows their text instead.
        if (c.id == IDC_STATIC) {
            EXPECT_TRUE(c.name.empty()) << c.text;
            continue;
        }
        ++idCount[c.id];
        ++nameCount[c.name];
    }
    for (const IdName& expected : kIdentified) {
        SCOPED_TRACE(expected.name);
        // operator[] inserts a zero for a key that is absent, so a missing id reads as 0 and fails
        // here instead of throwing. A duplicated id reads as 2.
        EXPECT_EQ(idCount[expected.id], 1);
        EXPECT_EQ(nameCount[expected.name], 1);
        const ControlTemplate* control = Find(expected.name);
        // Ends the test on a missing name, because the next line dereferences the pointer.
        ASSERT_NE(control, nullptr);
        // The counts alone would miss a swap. If IDC_SPEED carried 1025 and IDC_ACCEL 1024, every
        // id and name would still occur once, and this comparison is what would fail.
        EXPECT_EQ(control->id, expected.id);
    }
    // Catches extras. Suppose a control moved from 1024 to an unlisted number: the map starts with
    // 150 keys, the lookup of 1024 above adds one with count 0, and the size becomes 151.
    EXPECT_EQ(idCount.size(), std::size(kIdentified));
    EXPECT_EQ(nameCount.size(), std::size(kIdentified));
}

// kIdentified compares the template with literal numbers; this test compares it with the constants
// themselves, for a sample of six. It fails when a constant and the template's number for the same
// name drift apart.
TEST(MainDialog, NamedConstantsMatchTheTemplate) {
    const std::pair<int, std::string_view> constants[] = {
        {IDC_SPEED, "IDC_SPEED"},
        {IDC_MOTOR_MODEL, "IDC_MOTOR_MODEL"},
        {IDC_VERDICT_TEXT, "IDC_VERDICT_TEXT"},
        {IDOK, "IDOK"},
        {IDCANCEL, "IDCANCEL"},
        {IDC_R_PULLEY_SCREW_INERTIA, "IDC_R_PULLEY_SCREW_INERTIA"},
    };
    for (const auto& [id, name] : constants) {
        const ControlTemplate* control = Find(name);
        // The name is streamed into the message because this loop has no SCOPED_TRACE to say which
        // constant was being checked.
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->id, id) << name;
    }
}

// Compares two sets, so the order of kTextBound and of the template does not matter. A control
// marked in the template but not listed fails just as a listed control without the mark does.
TEST(MainDialog, TextBoundControlsAreExactlyTheMarkedOnes) {
    const std::set<std::string_view> expected(std::begin(kTextBound), std::end(kTextBound));
    std::set<std::string_view> marked;
    for (const ControlTemplate& c : MainDialog().controls) {
        // A plain control has no name to report, so a marked one goes in as "plain". That word is
        // not in kTextBound, which makes the comparison fail with a readable entry.
        if (c.textBound)
            marked.insert(c.id == IDC_STATIC ? std::string_view("plain") : c.name);
    }
    EXPECT_EQ(marked, expected);
    // The set drops repeated names, so its size guards the table itself: 87 rows with one name
    // typed twice would give 86 here. The sum is 60 + 26 + 1 = 87.
    EXPECT_EQ(expected.size(), 87u);  // 60 edits, 26 statics and the motor combo
}

// Derives the rule from the control's kind instead of from the name table, so a newly added edit
// is covered without touching any list. It works one way: text-bound statics and combos are left
// alone.
TEST(MainDialog, EveryEditIsTextBound) {
    for (const ControlTemplate& c : MainDialog().controls) {
        // Edits come in three kinds. A further edit kind would have to be added to this condition,
        // or its controls would pass unchecked.
        const bool edit = c.kind == ControlKind::Edit || c.kind == ControlKind::ReadOnlyEdit ||
                          c.kind == ControlKind::MultiLineEdit;
        if (edit) {
            EXPECT_TRUE(c.textBound) << c.name;
        }
    }
}

// Full expected state of one identified control, found by name. Coordinates use the dialog's own
// units, with x and y at the top left corner.
struct ControlRowCase {
    std::string_view name;
    ControlKind kind;
    std::string_view text;
    int x, y, w, h;
    Align align;
    // The two flags are independent: IDOK is expected both hidden and disabled, IDCANCEL hidden
    // but enabled.
    bool hidden, disabled;
};

// Rows of the template that the form's start-up state and the worked examples rely on.
const ControlRowCase kRows[] = {
    {"IDC_MOTOR_MODEL", ControlKind::ComboDropDown, "", 52, 7, 132, 30, Align::Left, false, false},
    {"IDOK", ControlKind::DefaultPushButton, "OK", 470, 0, 50, 16, Align::Left, true, true},
    {"IDCANCEL", ControlKind::PushButton, "キャンセル", 526, 0, 50, 16, Align::Left, true, false},
    {"IDC_UNIT_SPEED_CAPTION", ControlKind::ReadOnlyEdit, "", 385, 7, 32, 14, Align::Centre, false,
     false},
    {"IDC_RED1_TYPE", ControlKind::ComboDropList, "", 20, 45, 48, 30, Align::Left, false, true},
    {"IDC_RED1_RATIO_COLON", ControlKind::Static, "：", 111, 62, 8, 8, Align::Centre, true, false},
    {"IDC_RED2_GROUP", ControlKind::GroupBox, "減速機 2", 185, 35, 165, 91, Align::Left, true,
     false},
    {"IDC_MECHANISM", ControlKind::ComboDropList, "", 42, 146, 63, 30, Align::Left, false, true},
    {"IDC_MECH_PICTURE", ControlKind::Picture, "", 14, 164, 17, 19, Align::Left, true, false},
    {"IDC_EXT_FORCE_LABEL", ControlKind::Static, "外力トルク", 238, 160, 30, 8, Align::Left, false,
     false},
    {"IDC_CALCULATE", ControlKind::PushButton, "計算", 177, 278, 50, 19, Align::Left, false, true},
    {"IDC_R_GRAVITY_TORQUE_LABEL", ControlKind::Static, "テーブル自重分", 140, 376, 43, 8,
     Align::Left, true, false},
    {"IDC_UPDATE", ControlKind::PushButton, "更新", 517, 44, 44, 18, Align::Left, false, true},
    {"IDC_APP_DISTANCE", ControlKind::Static, "(0.000000000", 402, 102, 39, 8, Align::Right, false,
     false},
    {"IDC_SPEED_GRAPH", ControlKind::Frame, "", 368, 133, 198, 113, Align::Left, false, false},
    {"IDC_TORQUE_GRAPH", ControlKind::Frame, "", 368, 267, 198, 109, Align::Left, false, false},
    {"IDC_VERDICT_MARK", ControlKind::Static, "スタティック", 368, 402, 50, 36, Align::Left, false,
     false},
    {"IDC_VERDICT_TEXT", ControlKind::MultiLineEdit, "", 420, 398, 153, 49, Align::Left, false,
     false},
};

// Compares field by field so that a failure names the property that moved, while the trace names
// the control. A control missing altogether stops the test at the assertion, and rows after it are
// not checked.
TEST(MainDialog, ControlRowsCarryKindTextPositionAndState) {
    for (const ControlRowCase& expected : kRows) {
        SCOPED_TRACE(expected.name);
        const ControlTemplate* c = Find(expected.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->kind, expected.kind);
        EXPECT_EQ(c->text, expected.text);
        EXPECT_EQ(c->x, expected.x);
        EXPECT_EQ(c->y, expected.y);
        EXPECT_EQ(c->w, expected.w);
        EXPECT_EQ(c->h, expected.h);
        EXPECT_EQ(c->align, expected.align);
        EXPECT_EQ(c->hidden, expected.hidden);
        EXPECT_EQ(c->disabled, expected.disabled);
    }
}

// Expected entries of one combo in display order. An empty list is a requirement too: such a combo
// must have no items in the template.
struct ComboItemsCase {
    std::string_view name;
    std::vector<std::string_view> items;
};

// The rows own vectors of different lengths, so this table is const and not constexpr like the two
// name tables above.
const ComboItemsCase kComboItems[] = {
    {"IDC_MOTOR_MODEL",
     {"KX10-S1", "KX10-L1", "KX10-S2", "KX10-L2", "KX10-S3", "KX10-L3", "KX20-A(100W)",
      "KX20-B(200W)", "KX20-C(100W)", "KX20-D(200W)", "KX20-E(400W)", "KX30-S2", "KX30-L2",
      "KX30-S3", "KX30-L3"}},
    {"IDC_RED1_TYPE", {"無", "ギア", "プーリ"}},
    {"IDC_RED2_TYPE", {"無", "ギア", "プーリ"}},
    {"IDC_RED1_MASS_MODE", {"イナーシャ", "重量"}},
    {"IDC_RED2_MASS_MODE", {"イナーシャ", "重量"}},
    {"IDC_MECHANISM", {"ベルト水平", "ベルト垂直", "ボールネジ水平", "ボールネジ垂直", "回転"}},
    {"IDC_FRICTION_MODE", {"摩擦力", "摩擦係数"}},
    {"IDC_MOTION_BASIS", {"アプリケーション動作", "モータ動作"}},
    {"IDC_ACCEL_MODE", {"加速度", "加速時間"}},
    {"IDC_DIRECTION", {"上昇", "下降"}},
    {"IDC_SPEED_GRAPH_UNIT",
     {"モータ速度 (min-1)", "モータ速度 (クエリ応答データ)", "アプリケーション速度 (mm/s)"}},
    {"IDC_TORQUE_GRAPH_UNIT", {"モータトルク (Nm)", "モータトルク (クエリ応答データ)"}},
    {"IDC_MECH_MASS_MODE", {}},
    {"IDC_SPEED_UNIT", {}},
    {"IDC_ACCEL_UNIT", {}},
    {"IDC_DISTANCE_UNIT", {}},
};

TEST(MainDialog, CombosHoldTheirFixedItemsInOrder) {
    for (const ComboItemsCase& expected : kComboItems) {
        SCOPED_TRACE(expected.name);
        const ControlTemplate* c = Find(expected.name);
        ASSERT_NE(c, nullptr);
        // Copying the template's items into a vector lets one == compare length, order and text
        // together. Two entries in the wrong order fail just like a missing one.
        EXPECT_EQ(std::vector<std::string_view>(c->items.begin(), c->items.end()), expected.items);
    }
}

// Expected plain control. With no identifier to look up, kind, text and rectangle together serve
// as its key.
struct PlainCase {
    ControlKind kind;
    std::string_view text;
    int x, y, w, h;
};

// Plain group boxes and labels whose positions are given in full.
const PlainCase kPlain[] = {
    {ControlKind::Static, "モータ選択", 13, 9, 30, 8},
    {ControlKind::Static, "単位", 368, 10, 15, 8},
    {ControlKind::GroupBox, "減速機構", 7, 24, 351, 106},
    {ControlKind::GroupBox, "減速機 1", 15, 35, 165, 91},
    {ControlKind::GroupBox, "アプリケーション", 7, 134, 350, 141},
    {ControlKind::GroupBox, "機構", 108, 138, 121, 134},
    {ControlKind::GroupBox, "動作条件", 232, 138, 120, 134},
    {ControlKind::Static, "メカ構造", 15, 148, 24, 8},
    {ControlKind::GroupBox, "計算結果", 7, 299, 350, 149},
    {ControlKind::GroupBox, "モータ軸換算イナーシャ", 14, 312, 116, 131},
    {ControlKind::GroupBox, "モータ軸トルク", 134, 312, 107, 132},
    {ControlKind::GroupBox, "モータ動作", 245, 312, 106, 131},
    {ControlKind::GroupBox, "動作シミュレーション", 364, 27, 212, 357},
    {ControlKind::GroupBox, "モータ設定", 368, 39, 198, 47},
    {ControlKind::GroupBox, "アプリケーション実動作", 368, 90, 198, 24},
    {ControlKind::GroupBox, "判定", 364, 391, 212, 58},
    {ControlKind::Static, "分解能", 375, 53, 22, 8},
    {ControlKind::Static, "ppr", 426, 53, 10, 8},
    {ControlKind::Static, "速度単位", 443, 52, 28, 8},
    {ControlKind::Static, "pps", 501, 52, 11, 8},
    {ControlKind::Static, "P=", 383, 70, 8, 8},
    {ControlKind::Static, "S=", 447, 70, 8, 8},
    {ControlKind::Static, "A=", 511, 70, 9, 8},
    {ControlKind::Static, "移動距離", 375, 102, 28, 8},
    {ControlKind::Static, "速度", 482, 101, 15, 8},
};

// Counts the controls that agree in every respect, instead of finding one and comparing it. A
// label that is moved, resized, reworded, hidden or disabled thus shows up as a count of 0,
// without saying which property differs.
TEST(MainDialog, PlainLabelsAndGroupBoxesStandWhereGiven) {
    const auto controls = MainDialog().controls;
    for (const PlainCase& expected : kPlain) {
        SCOPED_TRACE(std::string(expected.text));
        const auto matches = std::count_if(controls.begin(), controls.end(), [&](const auto& c) {
            // Text alone would not be a sufficient key, since the same caption can stand in
            // several places: the total rows for inertia and for torque use the same word in
            // kResultRows.
            return c.id == IDC_STATIC && c.kind == expected.kind && c.text == expected.text &&
                   c.x == expected.x && c.y == expected.y && c.w == expected.w &&
                   c.h == expected.h && !c.hidden && !c.disabled;
        });
        // Exactly one: 0 means missing or altered, 2 means the same control was entered twice on
        // top of itself.
        EXPECT_EQ(matches, 1);
    }
}

// Result rows: plain label in front of the edit, plain unit behind it, on the edit's row.
struct ResultRowCase {
    // Name of the identified edit that anchors the row. Label and unit are located relative to its
    // rectangle, so no coordinates are listed here.
    std::string_view edit;
    std::string_view label;  // "" where the row's label has an identifier
    std::string_view unit;   // "" where the row's unit has an identifier or there is none
};

// Some label texts repeat, so a row is told apart by its edit and not by its label.
const ResultRowCase kResultRows[] = {
    {"IDC_R_MOTOR_INERTIA", "モータイナーシャ", "kgcm^2"},
    {"IDC_R_REDUCER_INERTIA", "減速機分", "kgcm^2"},
    {"IDC_R_TOTAL_INERTIA", "合計", "kgcm^2"},
    {"IDC_R_INERTIA_RATIO", "イナーシャ比", ""},
    {"IDC_R_EXT_TORQUE", "外力分", ""},
    {"IDC_R_ACCEL_TORQUE", "加速分", ""},
    {"IDC_R_TOTAL_TORQUE", "合計", ""},
    {"IDC_R_TORQUE_RATIO", "最大トルク比", "%"},
    {"IDC_R_MAX_SPEED", "最高速度", ""},
    {"IDC_R_ACCEL", "加速度", "rad/s^2"},
    {"IDC_R_ACCEL_TIME", "加速時間", "sec"},
    {"IDC_R_CONST_TIME", "一定速時間", "sec"},
    {"IDC_R_DECEL_TIME", "減速時間", "sec"},
    {"IDC_R_TOTAL_TIME", "総移動時間", "sec"},
    {"IDC_R_LOAD_FACTOR", "負荷率", "%"},
};

// Checks layout by relation instead of by fixed coordinates: a row may move as a whole, as long as
// its label and unit move along with the edit.
TEST(MainDialog, ResultRowsHaveTheirPlainLabelAndUnitBesideTheEdit) {
    const auto controls = MainDialog().controls;
    for (const ResultRowCase& row : kResultRows) {
        SCOPED_TRACE(row.edit);
        const ControlTemplate* edit = Find(row.edit);
        ASSERT_NE(edit, nullptr);
        // Counts plain controls with this text on the wanted side of the edit. Say the edit is at
        // x 190 and 40 wide: a label must start at 140 or later and end by 190, while a unit must
        // start between 230 and 234. These limits keep a neighbouring column's equal text from
        // being counted.
        const auto beside = [&](std::string_view text, bool before) {
            return std::count_if(controls.begin(), controls.end(), [&](const auto& c) {
                // The text's full height must fit within the edit's. For an edit at y 376 and 12
                // high, a label at y 378 and 8 high ends at 386 and fits below the limit of 388;
                // one at y 382 ends at 390 and does not.
                const bool sameRow = c.y >= edit->y && c.y + c.h <= edit->y + edit->h;
                // Within the edit's own column: the label's space in front, the unit just behind.
                const bool side = before ? c.x + c.w <= edit->x && c.x >= edit->x - 50
                                         : c.x >= edit->x + edit->w && c.x <= edit->x + edit->w + 4;
                return c.id == IDC_STATIC && c.text == text && sameRow && side;
            });
        };
        EXPECT_EQ(beside(row.label, true), 1);
        // An empty unit means there is nothing plain to look for, so the search is skipped.
        // Searching for "" would instead count plain controls without text.
        if (!row.unit.empty()) {
            EXPECT_EQ(beside(row.unit, false), 1);
        }
    }
}

// Covers plain and identified controls alike, using the template's own width and height as limits,
// so the check follows a resized dialog.
TEST(MainDialog, EveryControlLiesInsideTheDialog) {
    for (const ControlTemplate& c : MainDialog().controls) {
        // Plain controls have no name, so their text identifies them in the trace.
        SCOPED_TRACE(c.name.empty() ? c.text : c.name);
        EXPECT_GE(c.x, 0);
        EXPECT_GE(c.y, 0);
        // The size must be positive as well: a zero width or height would satisfy the edge checks
        // below while leaving nothing to see.
        EXPECT_GT(c.w, 0);
        EXPECT_GT(c.h, 0);
        // Touching the edge is allowed. IDCANCEL, for example, ends at 526 + 50 = 576, within the
        // width of 583, and the verdict text ends at 398 + 49 = 447, within the height of 455.
        EXPECT_LE(c.x + c.w, MainDialog().width);
        EXPECT_LE(c.y + c.h, MainDialog().height);
    }
}

}  // namespace
}  // namespace torvex::res
