/*
 * Checks how verdict messages are built from a resource set: first with the real Japanese texts,
 * then with a stand-alone table whose texts are their own ids. The second form separates a wrong
 * id from a wrong text. The label lookup carried by the messages is checked for its dependence on
 * the mechanism.
 */
#include <gtest/gtest.h>

#include "engine/CaseInputs.h"
#include "res/Resources.h"
#include "res/StringEntry.h"
#include "res/VerdictMessages.h"

namespace torvex::res {
namespace {

TEST(VerdictMessages, TakesTheJapaneseTexts) {
    const VerdictMessages m = VerdictMessagesOf(JapaneseResources());
    EXPECT_EQ(m.inertiaNG, "使用不可：\u3000負荷イナーシャを小さくしてください\r\n");
    EXPECT_EQ(m.speedNG, "使用不可：\u3000最高速度を下げてください\r\n");
    EXPECT_EQ(m.torqueNG, "使用不可：\u3000負荷トルクを小さくしてください\r\n");
    EXPECT_EQ(m.usable, "使用可能");
    EXPECT_EQ(m.torqueCaution, "要確認：\u3000トルクに余裕がありません\r\n");
    EXPECT_EQ(m.inputUnusable, "使用不可：\u3000「%1」の値を確認してください\r\n");
    EXPECT_EQ(m.resultNotFinite,
              "使用不可：\u3000計算結果が数値になりません。入力を確認してください\r\n");
}

TEST(VerdictMessages, NameAnInputByTheCaptionTheFormShows) {
    const VerdictMessages m = VerdictMessagesOf(JapaneseResources());
    SizingCase form;
    // Fatal on purpose: the lookup is called next and must hold a target.
    ASSERT_TRUE(m.inputLabel);
    // The same control has a different caption per mechanism: field 3 is the screw pitch here and
    // the belt weight below.
    EXPECT_EQ(m.inputLabel(form, Mechanism::BallScrewVertical, CaseFieldOf("IDC_MECH_FIELD3")),
              "ボールネジピッチ");
    EXPECT_EQ(m.inputLabel(form, Mechanism::BeltVertical, CaseFieldOf("IDC_MECH_FIELD3")),
              "ベルト重量");
}

// A string table that answers with the id, to see which id feeds which message.
constexpr StringEntry kIdTexts[] = {
    {135, "135"}, {136, "136"}, {137, "137"}, {138, "138"},
    {145, "145"}, {248, "248"}, {249, "249"}, {257, "257"},
};

std::string_view IdText(int id) {
    return FindString(kIdTexts, id);
}

TEST(VerdictMessages, TakesEachMessageFromItsOwnId) {
    // With this set a message wired to the wrong id shows which one it took, for example "136" in
    // inertiaNG.
    const ResourceSet set{Language::English, &IdText, nullptr, nullptr, {}};
    const VerdictMessages m = VerdictMessagesOf(set);
    EXPECT_EQ(m.inertiaNG, "135");
    EXPECT_EQ(m.speedNG, "136");
    EXPECT_EQ(m.torqueNG, "137");
    EXPECT_EQ(m.usable, "138");
    EXPECT_EQ(m.torqueCaution, "145");
    EXPECT_EQ(m.inputUnusable, "248");
    EXPECT_EQ(m.resultNotFinite, "249");
    EXPECT_EQ(m.inputSeparator, "257");
}

}  // namespace
}  // namespace torvex::res
