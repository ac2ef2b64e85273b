// Texts narrowed to fit: the stretch taken from one measurement at the normal width, and lists
// refilled with longer or shorter items.
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>

#include "dialog/TextFit.h"

namespace torvex::test {
namespace {

QFont DialogFont() {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    return font;
}

constexpr int kStep = 5;  // stretches come in steps of 5 %

// What measuring at every stretch would choose: the widest step at which the text fits its room,
// down to 70 %; 100 when it fits at the normal width.
int SearchedStretch(const QString& text, int room) {
    QFont font = DialogFont();
    for (int stretch = 100; stretch > 70; stretch -= kStep) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(text) <= room)
            return stretch;
    }
    return 70;
}

int ShownStretch(const QLabel& label) {
    const int stretch = label.font().stretch();
    return stretch == QFont::AnyStretch ? 100 : stretch;
}

struct FitCase {
    const char* text;
    int room;  // the label's width in pixels
};

const FitCase kFitCases[] = {
    {"モータイナーシャ", 66},
    {"モータイナーシャ", 90},
    {"ボールネジイナーシャ", 100},
    {"ベルト重量", 50},
    {"ベルト重量", 58},
    {"kgcm^2", 36},
    {"kgcm^2", 40},
    {"最大トルク比", 62},
    {"Motor inertia", 60},
    {"Ball screw inertia", 80},
    {"Total travel time", 77},
    {"合計", 30},
};

// The stretch follows from one measurement at the normal width, since the advance scales with
// the stretch: the text it gives is never cut, and it is at most one step narrower than the
// widest stretch at which the text fits (the glyph advances round down when narrowed).
TEST(TextFit, OneMeasurementNeverCutsAndNarrowsAtMostOneStepMoreThanNeeded) {
    for (const FitCase& row : kFitCases) {
        const QString text = QString::fromUtf8(row.text);
        QLabel label;
        label.setFont(DialogFont());
        label.resize(row.room, 15);
        FitTextWidth(&label, text);
        const int searched = SearchedStretch(text, row.room);
        EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(text), row.room)
            << row.text << " in " << row.room;
        EXPECT_LE(ShownStretch(label), searched) << row.text << " in " << row.room;
        EXPECT_GE(ShownStretch(label), searched - kStep) << row.text << " in " << row.room;
    }
}

// The opened list's items and width at the normal font, whatever the closed list shows.
void ExpectOpenedListAtNormalWidth(QComboBox& list) {
    const QFont normal = DialogFont();
    int longest = 0;
    for (int i = 0; i < list.count(); ++i) {
        const QVariant own = list.itemData(i, Qt::FontRole);
        const QFont font = own.isValid() ? own.value<QFont>() : list.font();
        EXPECT_EQ(font.stretch(), QFont::AnyStretch) << list.itemText(i).toStdString();
        longest = std::max(longest, QFontMetrics(normal).horizontalAdvance(list.itemText(i)));
    }
    EXPECT_GE(list.view()->minimumWidth(), longest);
}

TEST(TextFit, RefilledListsTakeTheStretchOfTheirNewItems) {
    QComboBox list;
    list.setFont(DialogFont());
    list.resize(70, 21);
    const QStringList longItems = {QString::fromUtf8("ボールネジイナーシャ"),
                                   QString::fromUtf8("ボールネジ重量")};
    const QStringList shortItems = {QStringLiteral("mm"), QStringLiteral("deg")};

    FillFittedList(&list, longItems);
    EXPECT_EQ(list.count(), 2);
    EXPECT_LT(list.font().stretch(), 100);
    ExpectOpenedListAtNormalWidth(list);

    FillFittedList(&list, shortItems);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.itemText(0), QStringLiteral("mm"));
    EXPECT_EQ(list.font().stretch(), QFont::AnyStretch);
    ExpectOpenedListAtNormalWidth(list);
}

}  // namespace
}  // namespace torvex::test
