// Shown labels in one column of a group are narrowed alike, and widen again together.
#include <gtest/gtest.h>
#include <QLabel>

#include <array>

#include "dialog/LabelColumns.h"

namespace torvex::test {
namespace {

using res::ControlKind;

res::ControlTemplate Row(ControlKind kind, int x, int y, int w, int h) {
    res::ControlTemplate row{};
    row.kind = kind;
    row.x = x;
    row.y = y;
    row.w = w;
    row.h = h;
    row.align = res::Align::Left;
    return row;
}

// A group with two labels one under another, and a label at the same x outside the group.
const std::array<res::ControlTemplate, 4> kRows{
    Row(ControlKind::GroupBox, 10, 10, 100, 60), Row(ControlKind::Static, 20, 20, 44, 8),
    Row(ControlKind::Static, 20, 36, 44, 8), Row(ControlKind::Static, 20, 80, 44, 8)};
const res::DialogTemplate kDialog{102, "", 200, 100, "", 9, kRows};

struct Column : ::testing::Test {
    QWidget client;  // the labels are placed on it, not hidden
    std::array<QLabel, 3> labels;
    LabelColumns columns;

    Column() {
        QFont font(QStringLiteral("IPAPGothic"));
        font.setPixelSize(12);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            labels[i].setParent(&client);
            labels[i].setFont(font);
            labels[i].resize(66, 15);
            columns.Add(kDialog, kRows[i + 1], &labels[i]);
        }
        labels[0].setText(QString::fromUtf8("減速機分"));
        labels[2].setText(QString::fromUtf8("合計"));
    }
    int Stretch(std::size_t i) const { return labels[i].font().stretch(); }
};

TEST_F(Column, ALabelNarrowedToFitNarrowsItsColumnAlike) {
    labels[1].setText(QString::fromUtf8("モータイナーシャ"));
    columns.EvenOut();
    EXPECT_LT(Stretch(1), 100);
    EXPECT_EQ(Stretch(0), Stretch(1));
    EXPECT_EQ(Stretch(2), QFont::AnyStretch);  // outside the group: another column
}

TEST_F(Column, TheColumnWidensAgainWhenNoLabelNeedsNarrowing) {
    labels[1].setText(QString::fromUtf8("モータイナーシャ"));
    columns.EvenOut();
    labels[1].setText(QString::fromUtf8("負荷分"));
    columns.EvenOut();
    EXPECT_EQ(Stretch(0), QFont::AnyStretch);
    EXPECT_EQ(Stretch(1), QFont::AnyStretch);
}

TEST_F(Column, AHiddenLabelNarrowsNoShownOne) {
    labels[1].setText(QString::fromUtf8("モータイナーシャ"));
    labels[1].setHidden(true);
    columns.EvenOut();
    EXPECT_EQ(Stretch(0), QFont::AnyStretch);
}

}  // namespace
}  // namespace torvex::test
