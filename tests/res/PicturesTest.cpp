/*
 * Checks the pictures and the application icon by loading them and examining pixels, without
 * comparing against stored reference images. Share measures how much of an image meets a condition
 * and FrameIs checks its outermost pixels; the tests combine them to tell a real drawing from a
 * blank or cropped one. Further tests cover independence between loads, icon sizes and the results
 * for unknown ids.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <algorithm>

#include "res/Pictures.h"
#include "res/ResourceIds.h"

namespace torvex::res {
namespace {

// Accepts strong red with little green and blue: (200, 40, 40) passes, while an orange like (230,
// 140, 0) fails on green.
bool IsRed(QRgb p) {
    return qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90;
}

// Share of the image's pixels for which `test` holds.
template <typename Test>
double Share(const QImage& image, Test test) {
    // The image must not be empty, or the final division would be 0 by 0.
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    }
    return double(count) / (double(image.width()) * image.height());
}

// True when every pixel of the image's outer frame has the colour `ground`.
bool FrameIs(const QImage& image, QRgb ground) {
    // Looks at the outermost pixel on each side. An empty image would pass because no pixel is
    // compared, so the callers assert the size first.
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, 0) != ground || image.pixel(x, image.height() - 1) != ground) {
            return false;
        }
    }
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(0, y) != ground || image.pixel(image.width() - 1, y) != ground) {
            return false;
        }
    }
    return true;
}

struct MechanismCase {
    int id;
    QSize ownSize;
};

const MechanismCase kMechanisms[] = {
    {IDB_BELT_HORIZONTAL, {458, 340}},       {IDB_BELT_VERTICAL, {458, 340}},
    {IDB_BALL_SCREW_HORIZONTAL, {458, 340}}, {IDB_BALL_SCREW_VERTICAL, {458, 340}},
    {IDB_ROTARY_TABLE, {432, 403}},
};

TEST(Pictures, MechanismsLoadAtTheirOwnSizeAndAt150OnWhite) {
    const QRgb white = qRgb(255, 255, 255);
    for (const MechanismCase& m : kMechanisms) {
        SCOPED_TRACE(m.id);
        EXPECT_EQ(PictureSize(m.id), m.ownSize);
        for (const QSize size : {m.ownSize, QSize(150, 150)}) {
            const QImage image = LoadBitmap(m.id, size);
            // Fatal, because the pixel reads below need an image of the expected size.
            ASSERT_EQ(image.size(), size);
            EXPECT_FALSE(image.hasAlphaChannel());
            EXPECT_EQ(image.pixel(0, 0), white);
            EXPECT_TRUE(FrameIs(image, white));
        }
        EXPECT_EQ(LoadBitmap(m.id).size(), m.ownSize);
        EXPECT_EQ(LoadPixmap(m.id, {150, 150}).size(), QSize(150, 150));
    }
}

TEST(Pictures, MechanismsAreDrawingsWithRedMotionArrows) {
    for (const MechanismCase& m : kMechanisms) {
        SCOPED_TRACE(m.id);
        const QImage image = LoadBitmap(m.id, {150, 150});
        const double drawn = Share(image, [](QRgb p) { return p != qRgb(255, 255, 255); });
        // At 150 by 150 there are 22500 pixels, so the drawing must cover more than 3375 and fewer
        // than 18000 of them, and the check for red needs at least 23.
        EXPECT_GT(drawn, 0.15);
        EXPECT_LT(drawn, 0.8);
        EXPECT_GT(Share(image, IsRed), 0.001);
    }
}

TEST(Pictures, LogoHasOneExactGroundColourAroundItsMark) {
    const QImage logo = LoadBitmap(IDB_LOGO);
    ASSERT_EQ(logo.size(), QSize(235, 28));
    EXPECT_EQ(PictureSize(IDB_LOGO), QSize(235, 28));
    EXPECT_FALSE(logo.hasAlphaChannel());
    // The ground must be one exact colour, because keying it out by equality would leave behind
    // any pixel that is slightly off.
    const QRgb key = logo.pixel(0, 0);
    EXPECT_TRUE(FrameIs(logo, key));
    const double ground = Share(logo, [key](QRgb p) { return p == key; });
    EXPECT_GT(ground, 0.5);
    EXPECT_LT(ground, 0.95);  // the wordmark covers the rest
}

// Painting over one loaded image must not reach a later load, even if the loader keeps pictures
// for reuse.
TEST(Pictures, ChangingALoadedPictureLeavesTheNextLoadUntouched) {
    QImage keyed = LoadBitmap(IDB_LOGO);
    const QRgb ground = keyed.pixel(0, 0);
    keyed.fill(Qt::red);  // as the dialog does when it keys out the ground
    EXPECT_EQ(LoadBitmap(IDB_LOGO).pixel(0, 0), ground);
    QImage picture = LoadBitmap(IDB_ROTARY_TABLE, {150, 150});
    picture.fill(Qt::black);
    EXPECT_EQ(LoadBitmap(IDB_ROTARY_TABLE, {150, 150}).pixel(0, 0), qRgb(255, 255, 255));
}

TEST(Pictures, IconHoldsCrispRenderingsOnATransparentGround) {
    const QIcon icon = LoadIcon(IDR_MAINFRAME);
    ASSERT_FALSE(icon.isNull());
    for (const int side : {16, 32, 48, 256}) {
        SCOPED_TRACE(side);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(side, side)));
        const QImage image = icon.pixmap(side, side).toImage();
        EXPECT_EQ(image.size(), QSize(side, side));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_GT(Share(image, [](QRgb p) { return qAlpha(p) == 255; }), 0.3);
    }
    EXPECT_EQ(LoadBitmap(IDR_MAINFRAME).size(), QSize(256, 256));
}

TEST(Pictures, IconIsDrawnCrispAtSizesBeyondTheUsualOnes) {
    const QIcon icon = LoadIcon(IDR_MAINFRAME);
    for (const QSize size : {QSize(22, 22), QSize(96, 60)}) {
        SCOPED_TRACE(size.width());
        const QImage image = icon.pixmap(size).toImage();
        // An icon is square, so a 96 by 60 request yields 60 by 60.
        const int side = std::min(size.width(), size.height());
        EXPECT_EQ(image.size(), QSize(side, side));
        // Equality with a bitmap loaded at that very size rules out a scaled copy of another size.
        // The format is converted first because QImage's comparison also depends on it.
        EXPECT_EQ(image, LoadBitmap(IDR_MAINFRAME, {side, side}).convertToFormat(image.format()));
    }
}

TEST(Pictures, UnknownNumbersAndEmptySizesGiveNothing) {
    for (const int id : {0, 100, 129, 135, 143, 145}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(LoadBitmap(id).isNull());
        EXPECT_TRUE(LoadBitmap(id, {150, 150}).isNull());
        // QSize counts as invalid when a dimension is negative, so an unknown id must not report 0
        // by 0.
        EXPECT_FALSE(PictureSize(id).isValid());
    }
    EXPECT_TRUE(LoadBitmap(IDB_BELT_HORIZONTAL, {0, 150}).isNull());
    EXPECT_TRUE(LoadIcon(IDB_BELT_HORIZONTAL).isNull());  // a bitmap, not an icon
    EXPECT_TRUE(LoadIcon(999).isNull());
}

}  // namespace
}  // namespace torvex::res
