// A group box's frame runs through the middle of its title, and the title interrupts it.
#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QImage>

#include "dialog/TitledFrame.h"

namespace torvex::test {
namespace {

struct Drawn {
    QImage image;
    int titleMiddle;
    QRect title;
};

Drawn DrawGroup(const QString& title) {
    TitledFrame group(title);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    group.setFont(font);
    group.resize(200, 80);
    return {group.grab().toImage(), QFontMetrics(font).height() / 2, group.TitleArea()};
}

// The background colour, from a point no line or text reaches.
QRgb Background(const QImage& image) {
    return image.pixel(image.width() / 2, image.height() / 2);
}

TEST(TitledFrame, TopLineRunsThroughTheMiddleOfTheTitle) {
    const Drawn drawn = DrawGroup(QStringLiteral("Conditions"));
    const int right = drawn.image.width() - 20;  // beyond the title
    EXPECT_NE(drawn.image.pixel(right, drawn.titleMiddle), Background(drawn.image));
    for (int y = 0; y < drawn.titleMiddle; ++y)
        EXPECT_EQ(drawn.image.pixel(right, y), Background(drawn.image)) << "row " << y;
}

TEST(TitledFrame, TitleInterruptsTheTopLine) {
    const Drawn drawn = DrawGroup(QStringLiteral("Conditions"));
    // The blank just before the title's first letter, on the line's row.
    EXPECT_EQ(drawn.image.pixel(drawn.title.left(), drawn.titleMiddle), Background(drawn.image));
    EXPECT_NE(drawn.image.pixel(drawn.title.left() - 2, drawn.titleMiddle),
              Background(drawn.image));
}

TEST(TitledFrame, UntitledFrameStartsAtTheTop) {
    const Drawn drawn = DrawGroup(QString());
    EXPECT_NE(drawn.image.pixel(100, 0), Background(drawn.image));
}

}  // namespace
}  // namespace torvex::test
