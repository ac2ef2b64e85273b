/*
 * Holds the Japanese texts of the dialog's strings and looks them up by number. JapaneseString
 * passes the table to FindString, and JapaneseResources stores the function's address in the
 * resource set, so users of the set reach these texts through its string member. The three texts
 * that begin with 使用不可 and the caution IDS_TORQUE_CAUTION end with CR LF, while IDS_USABLE does
 * not; a new text of that kind needs the same ending to stay a line of its own when several are
 * joined.
 */
#include "res/JapaneseTables.h"
#include "res/ResourceIds.h"
#include "res/StringEntry.h"

namespace torvex::res {
namespace {

// clang-format off
constexpr StringEntry kStrings[] = {
    {IDS_ABOUTBOX, "バージョン情報 TorvexTool(&A)..."},
    {IDS_TORQUE_GRAPH_QUERY, "モータトルク (クエリ応答データ)"},
    {IDS_TORQUE_GRAPH_NM, "モータトルク (Nm)"},
    {IDS_TORQUE_GRAPH_KGFCM, "モータトルク (kgfcm)"},
    {IDS_SPEED_GRAPH_MIN1, "モータ速度 (min-1)"},
    {IDS_SPEED_GRAPH_RPM, "モータ速度 (rpm)"},
    {IDS_SPEED_GRAPH_RADS, "モータ速度 (rad/s)"},
    {IDS_SPEED_GRAPH_QUERY, "モータ速度 (クエリ応答データ)"},
    {IDS_SPEED_GRAPH_APP_LINEAR, "アプリケーション速度 (mm/s)"},
    {IDS_SPEED_GRAPH_APP, "アプリケーション速度"},
    {IDS_FRICTION_FORCE, "摩擦力"},
    {IDS_FRICTION_COEFFICIENT, "摩擦係数"},
    {IDS_TABLE_WEIGHT, "テーブル重量"},
    {IDS_BELT_WEIGHT, "ベルト重量"},
    {IDS_PULLEY_INERTIA, "プーリイナーシャ"},
    {IDS_PULLEY_WEIGHT, "プーリ重量"},
    {IDS_PULLEY_SPECIFIC_GRAVITY, "プーリ比重"},
    {IDS_PULLEY_DIAMETER, "プーリ直径"},
    {IDS_PULLEY_LENGTH, "プーリ長さ"},
    {IDS_EXT_FORCE, "外力"},
    {IDS_TABLE_PART, "テーブル分"},
    {IDS_PULLEY_PART, "プーリ分"},
    {IDS_SCREW_PITCH, "ボールネジピッチ"},
    {IDS_SCREW_INERTIA, "ボールネジイナーシャ"},
    {IDS_SCREW_WEIGHT, "ボールネジ重量"},
    {IDS_SCREW_SPECIFIC_GRAVITY, "ボールネジ比重"},
    {IDS_SCREW_DIAMETER, "ボールネジ直径"},
    {IDS_SCREW_LENGTH, "ボールネジ長さ"},
    {IDS_SCREW_PART, "ボールネジ分"},
    {IDS_LOAD_WEIGHT, "負荷重量"},
    {IDS_FRICTION_TORQUE, "摩擦トルク"},
    {IDS_LOAD_INERTIA, "負荷イナーシャ"},
    {IDS_EXT_TORQUE, "外力トルク"},
    {IDS_LOAD_PART, "負荷分"},
    {IDS_INERTIA_NG, "使用不可：\u3000負荷イナーシャを小さくしてください\r\n"},
    {IDS_SPEED_NG, "使用不可：\u3000最高速度を下げてください\r\n"},
    {IDS_TORQUE_NG, "使用不可：\u3000負荷トルクを小さくしてください\r\n"},
    {IDS_USABLE, "使用可能"},
    {IDS_SELECT_MOTOR, "選択してください"},
    {IDS_UNIT_SPEED_CAPTION, "回転速度"},
    {IDS_UNIT_TORQUE_CAPTION, "トルク"},
    {IDS_UNIT_ANGLE_CAPTION, "角度"},
    {IDS_REDUCTION_RATIO, "減速比"},
    {IDS_TIME_AXIS, "時間 (sec)"},
    {IDS_TORQUE_CAUTION, "要確認：\u3000トルクに余裕がありません\r\n"},
};
// clang-format on

}  // namespace

// The signature has to match the string member of ResourceSet, which takes this function's
// address. What a number without an entry gives is decided by FindString.
std::string_view JapaneseString(int id) {
    return FindString(kStrings, id);
}

}  // namespace torvex::res
