/*
 * Checks the About dialog of the Japanese resource set as plain data, without opening a window.
 * About gives the template and Shows searches the texts of its controls; the tests compare size,
 * font, icon, texts and OK button with fixed values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "res/ControlIds.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"
#include "version/TorvexVersion.h"

namespace torvex::res {
namespace {

const DialogTemplate& About() {
    return *JapaneseResources().aboutDialog;
}

// Looks for part of a text, so a control that holds more than the searched words counts as well.
bool Shows(std::string_view part) {
    return std::any_of(
        About().controls.begin(), About().controls.end(),
        [part](const ControlTemplate& c) { return c.text.find(part) != std::string_view::npos; });
}

TEST(AboutDialog, HasCaptionSizeAndFont) {
    EXPECT_EQ(About().id, 100);
    EXPECT_EQ(About().caption, "TorvexToolのバージョン情報");
    EXPECT_EQ(About().width, 235);
    EXPECT_EQ(About().height, 55);
    EXPECT_EQ(About().fontPoints, 9);
}

TEST(AboutDialog, ShowsIconNameVersionCopyrightAndOk) {
    // The icon is taken to be the first control with a picture number other than 0.
    const auto icon = std::find_if(About().controls.begin(), About().controls.end(),
                                   [](const ControlTemplate& c) { return c.picture != 0; });
    ASSERT_NE(icon, About().controls.end());
    EXPECT_EQ(icon->kind, ControlKind::Picture);
    EXPECT_EQ(icon->picture, IDR_MAINFRAME);
    EXPECT_EQ(icon->x, 11);
    EXPECT_EQ(icon->y, 17);
    EXPECT_TRUE(Shows("TorvexTool"));
    // The version macro is joined to the literal when compiling, so the expected text follows the
    // version header.
    EXPECT_TRUE(Shows("TorvexTool バージョン " TORVEX_VERSION));
    EXPECT_TRUE(Shows("Copyright"));
    const auto ok = std::find_if(About().controls.begin(), About().controls.end(),
                                 [](const ControlTemplate& c) { return c.id == IDOK; });
    ASSERT_NE(ok, About().controls.end());
    EXPECT_EQ(ok->kind, ControlKind::DefaultPushButton);
    EXPECT_FALSE(ok->hidden);
    EXPECT_FALSE(ok->disabled);
}

TEST(AboutDialog, EveryControlLiesInsideTheDialog) {
    for (const ControlTemplate& c : About().controls) {
        EXPECT_GE(c.x, 0);
        EXPECT_GE(c.y, 0);
        // The far edge counts: a control at x = 11 may be at most 224 units wide in the dialog of
        // 235.
        EXPECT_LE(c.x + c.w, About().width);
        EXPECT_LE(c.y + c.h, About().height);
    }
}

}  // namespace
}  // namespace torvex::res
