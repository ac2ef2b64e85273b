/*
 * Pins the Japanese string table to exact UTF-8 texts, looked up by numeric id. A list of id and
 * text pairs is compared entry by entry, and separate tests check the same id range for gaps, ids
 * outside it for empty text, and the four warning messages for their separator and line end. Every
 * test goes through one small lookup helper and shares no mutable state, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "res/ResourceIds.h"
#include "res/Resources.h"

namespace torvex::res {
namespace {

std::string_view Text(int id) {
    return JapaneseResources().string(id);
}

struct StringCase {
    int id;
    std::string_view text;
};

// The texts that other code compares, joins or shows, byte for byte.
const StringCase kStrings[] = {
    {101, "バージョン情報 TorvexTool(&A)..."},
    {102, "モータトルク (クエリ応答データ)"},
    {103, "モータトルク (Nm)"},
    {104, "モータトルク (kgfcm)"},
    {105, "モータ速度 (min-1)"},
    {106, "モータ速度 (rpm)"},
    {107, "モータ速度 (rad/s)"},
    {108, "モータ速度 (クエリ応答データ)"},
    {109, "アプリケーション速度 (mm/s)"},
    {110, "アプリケーション速度"},
    {111, "摩擦力"},
    {112, "摩擦係数"},
    {113, "テーブル重量"},
    {114, "ベルト重量"},
    {115, "プーリイナーシャ"},
    {116, "プーリ重量"},
    {117, "プーリ比重"},
    {118, "プーリ直径"},
    {119, "プーリ長さ"},
    {120, "外力"},
    {121, "テーブル分"},
    {122, "プーリ分"},
    {123, "ボールネジピッチ"},
    {124, "ボールネジイナーシャ"},
    {125, "ボールネジ重量"},
    {126, "ボールネジ比重"},
    {127, "ボールネジ直径"},
    {128, "ボールネジ長さ"},
    {129, "ボールネジ分"},
    {130, "負荷重量"},
    {131, "摩擦トルク"},
    {132, "負荷イナーシャ"},
    {133, "外力トルク"},
    {134, "負荷分"},
    {135, "使用不可：\u3000負荷イナーシャを小さくしてください\r\n"},
    {136, "使用不可：\u3000最高速度を下げてください\r\n"},
    {137, "使用不可：\u3000負荷トルクを小さくしてください\r\n"},
    {138, "使用可能"},
    {139, "選択してください"},
    {140, "回転速度"},
    {141, "トルク"},
    {142, "角度"},
    {143, "減速比"},
    {144, "時間 (sec)"},
    {145, "要確認：\u3000トルクに余裕がありません\r\n"},
};

TEST(StringTable, HoldsEveryTextExactly) {
    for (const StringCase& expected : kStrings) {
        // Equality here covers length and every byte, so a half-width character or a lost "\r\n"
        // fails; the streamed id tells which entry it was.
        EXPECT_EQ(Text(expected.id), expected.text) << "string " << expected.id;
    }
}

TEST(StringTable, CoversEveryIdFrom101To145) {
    // Walks the id range instead of the list above, so an id whose row is dropped from that list
    // is still checked.
    for (int id = 101; id <= 145; ++id)
        EXPECT_FALSE(Text(id).empty()) << "string " << id;
}

TEST(StringTable, MissingIdsGiveEmptyText) {
    // 100 and 146 lie directly beside the range and catch an off-by-one at either end.
    for (int id : {0, -1, 100, 146, 32771})
        EXPECT_EQ(Text(id), "") << "string " << id;
}

TEST(StringTable, FullWidthColonAndIdeographicSpaceAreUtf8) {
    // "：" U+FF1A and "　" U+3000 as their three-byte UTF-8 forms.
    constexpr std::string_view kColonSpace = "\xEF\xBC\x9A\xE3\x80\x80";
    for (int id : {IDS_INERTIA_NG, IDS_SPEED_NG, IDS_TORQUE_NG, IDS_TORQUE_CAUTION}) {
        // Searching for all six bytes at once requires the space to follow the colon directly.
        EXPECT_NE(Text(id).find(kColonSpace), std::string_view::npos) << "string " << id;
        EXPECT_TRUE(Text(id).ends_with("\r\n")) << "string " << id;
    }
    EXPECT_FALSE(Text(IDS_USABLE).ends_with("\n"));
}

}  // namespace
}  // namespace torvex::res
