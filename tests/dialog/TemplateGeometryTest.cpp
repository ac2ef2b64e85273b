// Dialog units to pixels, the room labels take, and texts narrowed to fit their controls.
#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QLabel>

#include <array>

#include "dialog/DialogUnits.h"
#include "dialog/LabelSpace.h"
#include "dialog/TextFit.h"

namespace torvex::test {
namespace {

using res::Align;
using res::ControlKind;
using res::ControlTemplate;

// One rectangle in dialog units, as x, y, width, height, and the pixel rectangle it must give. The
// pixel width and height are differences of mapped edges, not scaled sizes.
struct RectCase {
    std::array<int, 4> units;
    QRect pixels;
};

// Each edge is mapped on its own (x 1.5, truncated), so neighbours keep shared edges.
const RectCase kRectCases[] = {
    {{368, 133, 198, 113}, QRect(552, 199, 297, 170)},
    {{368, 267, 198, 109}, QRect(552, 400, 297, 164)},
    {{66, 326, 35, 14}, QRect(99, 489, 52, 21)},
    {{0, 0, 583, 455}, QRect(0, 0, 874, 682)},
};

// In the first row the top is 133 x 1.5 = 199 and the bottom (133 + 113) x 1.5 = 369, so the
// height is 170. Scaling the height alone would give 169.
TEST(TemplateGeometry, DialogUnitsMapEdgeByEdge) {
    for (const RectCase& row : kRectCases) {
        const auto [x, y, w, h] = row.units;
        EXPECT_EQ(DialogRect(x, y, w, h), row.pixels) << x << "," << y;
    }
}

// The height is fixed at 8, so a label at y 21 covers 21..29 and lies beside the edit at 18..32.
ControlTemplate Label(int x, int y, int w, Align align = Align::Left) {
    ControlTemplate label{};
    label.kind = ControlKind::Static;
    label.text = "label";
    label.x = x;
    label.y = y;
    label.w = w;
    label.h = 8;
    label.align = align;
    return label;
}

ControlTemplate Control(ControlKind kind, int x, int y, int w, int h) {
    ControlTemplate control{};
    control.kind = kind;
    control.x = x;
    control.y = y;
    control.w = w;
    control.h = h;
    return control;
}

// The expected width is in dialog units, like the template itself.
struct LabelCase {
    const char* name;
    ControlTemplate label{};
    int width;
};

// One line: a group box (10..110) holding an edit at x 60 on the label's line, an edit on the
// next line, and a list whose open height would reach the label's line.
const std::array<ControlTemplate, 5> kLine{
    Control(ControlKind::GroupBox, 10, 10, 100, 60),
    Control(ControlKind::Edit, 60, 18, 30, 14),
    Control(ControlKind::Edit, 30, 40, 30, 14),
    Control(ControlKind::ComboDropList, 80, 2, 20, 60),
    Control(ControlKind::Edit, 5, 18, 10, 14),
};
// Must stay below kLine: variables at namespace scope are initialised in the order of their
// definitions, and this one is built from kLine.
const res::DialogTemplate kDialog{102, "", 200, 100, "", 9, kLine};

// The sums read as limit - gap - label x: a gap of 2 before a control, 3 before a group edge. The
// label at x 20 thus gets 60 - 2 - 20 = 38. For the labels at x 62, the combo box at y 2 with
// height 60 would reach y 45 if its open height counted.
const LabelCase kLabelCases[] = {
    {"up to the next control on its line", Label(20, 21, 20), 60 - 2 - 20},
    {"up to its group box edge", Label(92, 21, 10), 110 - 3 - 92},
    {"a list counts by its closed height only", Label(62, 45, 10), 110 - 3 - 62},
    {"a template width reaching the next control stops short of it", Label(20, 21, 50),
     60 - 2 - 20},
    {"a template width past the group edge is kept when nothing follows", Label(62, 45, 60), 60},
    {"centred labels keep their template", Label(20, 21, 20, Align::Centre), 20},
};

TEST(TemplateGeometry, LeftLabelsTakeTheFreeRoomOfTheirLine) {
    for (const LabelCase& row : kLabelCases)
        EXPECT_EQ(LabelWidthUnits(kDialog, row.label), row.width) << row.name;
}

TEST(TemplateGeometry, TooLongTextsAreCondensedAndShortOnesKeepTheirWidth) {
    QLabel label;
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    label.setFont(font);
    label.resize(66, 15);
    const QString longText = QString::fromUtf8("モータイナーシャ");
    FitTextWidth(&label, longText);
    EXPECT_LT(label.font().stretch(), 100);
    // This bound also rules out QFont::AnyStretch, which is 0 and would pass the check above.
    EXPECT_GE(label.font().stretch(), 70);
    EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(longText), label.width());
    // The same label is used again, so the narrowing left by the long text has to be undone.
    FitTextWidth(&label, QString::fromUtf8("合計"));
    EXPECT_EQ(label.font().stretch(), QFont::AnyStretch);
}

TEST(TemplateGeometry, CutTextsShowWholeAsTooltipAndOtherTooltipsStay) {
    QLabel label;
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    label.setFont(font);
    // Eleven characters in 30 pixels leave under 3 pixels each, too little even at the narrowest
    // stretch.
    label.resize(30, 15);
    const QString cutText = QString::fromUtf8("モータイナーシャ合計値");
    FitTextWidth(&label, cutText);
    EXPECT_EQ(label.toolTip(), cutText);
    FitTextWidth(&label, QString::fromUtf8("合"));
    EXPECT_EQ(label.toolTip(), QString());

    const QString reason = QString::fromUtf8("理由");
    // A tooltip set by other code must survive a text that fits. Only one that shows a cut text
    // may be cleared.
    label.setToolTip(reason);
    FitTextWidth(&label, QString::fromUtf8("計"));
    EXPECT_EQ(label.toolTip(), reason);
}

}  // namespace
}  // namespace torvex::test
