/*
 * Checks the menu of the Japanese resource set, a flat list in which depth alone expresses
 * nesting: an entry's children are the deeper entries that follow it. Popups and separators both
 * carry command 0, so the tests tell them apart by what comes next. PathOf rebuilds the chain of
 * popups above an item, which the command table is compared with. It relies on the nesting that
 * IsWellNested verifies.
 */
#include <gtest/gtest.h>

#include <map>
#include <string_view>
#include <vector>

#include "res/CommandIds.h"
#include "res/Resources.h"

namespace torvex::res {
namespace {

std::span<const MenuEntry> Menu() {
    return JapaneseResources().menu;
}

struct CommandCase {
    int command;
    std::string_view text;
    std::vector<std::string_view> path;  // the popups above the item, outermost first
};

// Lists real commands; popups appear just in the paths, and separators not at all.
const CommandCase kCommands[] = {
    {IDM_FILE_OPEN, "開く(&O)", {"ファイル(&F)"}},
    {IDM_FILE_SAVE, "上書き保存(&S)", {"ファイル(&F)"}},
    {IDM_FILE_SAVE_AS, "名前を付けて保存(&A)", {"ファイル(&F)"}},
    {IDM_FILE_PRINT, "印刷(&P)", {"ファイル(&F)"}},
    {IDM_APP_EXIT, "終了(&X)", {"ファイル(&F)"}},
    {IDM_EDIT_CUT, "切り取り(&T)", {"編集(&E)"}},
    {IDM_EDIT_COPY, "コピー(&C)", {"編集(&E)"}},
    {IDM_EDIT_PASTE, "貼り付け(&P)", {"編集(&E)"}},
    {IDM_EDIT_CLEAR, "削除(&D)", {"編集(&E)"}},
    {IDM_UNIT_SPEED_MIN1, "min-1 (&1)", {"表示(&V)", "単位(&U)", "回転速度(&S)"}},
    {IDM_UNIT_SPEED_RPM, "rpm (&2)", {"表示(&V)", "単位(&U)", "回転速度(&S)"}},
    {IDM_UNIT_SPEED_RADS, "rad/s (&3)", {"表示(&V)", "単位(&U)", "回転速度(&S)"}},
    {IDM_UNIT_TORQUE_NM, "Nm (&1)", {"表示(&V)", "単位(&U)", "トルク(&T)"}},
    {IDM_UNIT_TORQUE_KGFCM, "kgfcm (&2)", {"表示(&V)", "単位(&U)", "トルク(&T)"}},
    {IDM_UNIT_ANGLE_DEGREE, "degree(&1)", {"表示(&V)", "単位(&U)", "角度"}},
    {IDM_UNIT_ANGLE_RAD, "rad(&2)", {"表示(&V)", "単位(&U)", "角度"}},
    {IDM_LANG_ENGLISH, "English(&E)", {"表示(&V)", "言語(&L)"}},
    {IDM_LANG_JAPANESE, "日本語(&J)", {"表示(&V)", "言語(&L)"}},
    {IDM_TOOLS_ALL_MOTORS, "全モータ比較(&A)", {"ツール(&T)"}},
    {IDM_TOOLS_SPEED_TORQUE, "速度-トルク特性(&S)", {"ツール(&T)"}},
    {IDM_TOOLS_VERDICT_MAP, "判定マップ(&M)", {"ツール(&T)"}},
    {IDM_HELP_MANUAL, "ヘルプ(&H)", {"ヘルプ(&H)"}},
    {IDM_APP_ABOUT, "バージョン情報(&A)", {"ヘルプ(&H)"}},
};

// The popups above entry `index`, found by walking back to shallower entries.
std::vector<std::string_view> PathOf(std::size_t index) {
    std::vector<std::string_view> path;
    int depth = Menu()[index].depth;
    // `i-- > 0` tests before decrementing, so the walk starts at index - 1, still visits entry 0
    // and does not wrap the unsigned index. From an item at depth 3 it takes the nearest entry at
    // depth 2, then 1, then 0. Each is inserted at the front, giving outermost first.
    for (std::size_t i = index; i-- > 0 && depth > 0;) {
        if (Menu()[i].depth == depth - 1) {
            path.insert(path.begin(), Menu()[i].text);
            depth = Menu()[i].depth;
        }
    }
    return path;
}

TEST(Menu, HoldsEveryCommandOnceUnderItsPopups) {
    std::map<int, int> seen;
    for (const MenuEntry& e : Menu())
        ++seen[e.command];
    for (const CommandCase& expected : kCommands) {
        SCOPED_TRACE(expected.text);
        EXPECT_EQ(seen[expected.command], 1);
        for (std::size_t i = 0; i < Menu().size(); ++i) {
            if (Menu()[i].command != expected.command)
                continue;
            EXPECT_EQ(Menu()[i].text, expected.text);
            EXPECT_EQ(PathOf(i), expected.path);
        }
    }
    // Key 0 gathers all popups and separators. With it removed, the number of distinct commands
    // must equal the table, which exposes any command not listed.
    seen.erase(0);
    EXPECT_EQ(seen.size(), std::size(kCommands));
}

TEST(Menu, MenuBarReadsFileEditViewToolsHelp) {
    std::vector<std::string_view> bar;
    for (const MenuEntry& e : Menu()) {
        if (e.depth == 0)
            bar.push_back(e.text);
    }
    EXPECT_EQ(bar, (std::vector<std::string_view>{"ファイル(&F)", "編集(&E)", "表示(&V)",
                                                  "ツール(&T)", "ヘルプ(&H)"}));
}

TEST(Menu, IsWellNested) {
    ASSERT_FALSE(Menu().empty());
    EXPECT_EQ(Menu().front().depth, 0);
    for (std::size_t i = 0; i < Menu().size(); ++i) {
        const MenuEntry& e = Menu()[i];
        SCOPED_TRACE(e.text);
        if (i > 0) {
            // Depth may rise by one step at a time but fall by several, as when a submenu ends and
            // the next popup of the bar begins.
            EXPECT_LE(e.depth, Menu()[i - 1].depth + 1);
        }
        // A popup is recognised by a deeper entry right after it. One without children would be
        // taken for a separator below and fail for having text.
        const bool popup = i + 1 < Menu().size() && Menu()[i + 1].depth > e.depth;
        if (popup) {
            EXPECT_EQ(e.command, 0);
        }
        if (e.command == 0 && !popup) {  // a separator
            EXPECT_TRUE(e.text.empty());
            EXPECT_GT(e.depth, 0);
        }
    }
}

TEST(Menu, FileMenuSeparatesSavingPrintingAndExit) {
    std::vector<int> file;
    // Starts after entry 0, the File popup, and stops at the next entry of depth 0. The zeros in
    // the expected list are separators.
    for (std::size_t i = 1; i < Menu().size() && Menu()[i].depth > 0; ++i) {
        file.push_back(Menu()[i].command);
    }
    EXPECT_EQ(file, (std::vector<int>{IDM_FILE_OPEN, IDM_FILE_SAVE, IDM_FILE_SAVE_AS, 0,
                                      IDM_FILE_PRINT, 0, IDM_APP_EXIT}));
}

}  // namespace
}  // namespace torvex::res
