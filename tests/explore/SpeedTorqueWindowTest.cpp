#include "explore/SpeedTorqueWindow.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

#include "analysis/SpeedTorque.h"
#include "analysis/qt/SpeedTorqueChart.h"
#include "engine/NumberText.h"
#include "explore/ToolWindows.h"
#include "files/WriteAll.h"
#include "form/FileMessages.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "res/MessageIds.h"
#include "tests/BuiltEnglish.h"
#include "tests/FailingWrites.h"
#include "tests/explore/RefusedPictureWrites.h"
#include "tests/form/FormUser.h"

namespace torvex {
namespace {

using namespace res;
using test::FormUser;

// The window as the Tools menu opens it.
SpeedTorqueWindow* OpenFromMenu(FormUser& user) {
    ConnectToolWindowCommands(*user.dialog);
    user.Command(IDM_TOOLS_SPEED_TORQUE);
    return user.dialog->findChild<SpeedTorqueWindow*>();
}

TEST(SpeedTorqueWindow, ToolsCommandOpensOneWindowThatClosesWithTheDialog) {
    ProgramState state;
    FormUser user(state);
    QPointer<SpeedTorqueWindow> window = OpenFromMenu(user);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parent(), user.dialog.get());
    EXPECT_EQ(window->windowTitle(),
              QString::fromUtf8(JapaneseResources().string(IDS_ST_WINDOW_TITLE)));

    window->close();
    user.Command(IDM_TOOLS_SPEED_TORQUE);
    EXPECT_EQ(user.dialog->findChildren<SpeedTorqueWindow*>().size(), 1);
    EXPECT_TRUE(window->isVisible());

    user.dialog.reset();
    EXPECT_TRUE(window.isNull());
}

// The worked base case: 0.012 N·m for 0.1 s each way around 0.9 s at zero torque on a
// KX10-S1 of 0.0312 N·m rated: √(0.01208² · 0.2 / 1.1) = 0.005151 N·m, 16.509 % of rated (the
// acceleration torque unrounded; the results show 0.012).
TEST(SpeedTorqueWindow, FollowsTheFormAsItIsTypedWithoutCalculate) {
    ProgramState state;
    FormUser user(state);
    SpeedTorqueWindow* window = OpenFromMenu(user);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->Chart().View().hasMove);
    EXPECT_EQ(window->RmsText(), QString());

    test::EnterWorkedBaseCase(user);
    EXPECT_TRUE(window->Chart().View().hasMove);
    EXPECT_EQ(window->RmsText(), QStringLiteral("0.005151 Nm（定格トルクの 16.509 %）"));
    EXPECT_EQ(window->DwellText(), QStringLiteral("不要"));
    EXPECT_EQ(window->Chart().View().motor, "KX10-S1");

    user.Type(IDC_LOAD_WEIGHT, QStringLiteral("20"));
    const SpeedTorqueView expected = SpeedTorqueOf(user.dialog->CurrentInputs());
    EXPECT_EQ(window->Chart().View().move.accel, expected.move.accel);
    EXPECT_EQ(window->Chart().View().rmsTorque, expected.rmsTorque);
    ASSERT_EQ(expected.dwell.need, DwellNeed::Rest);
    EXPECT_EQ(window->DwellText(),
              QStringLiteral("%1 秒").arg(QString::number(expected.dwell.seconds, 'f', 3)));

    user.Choose(IDC_MOTOR_MODEL, 14);
    EXPECT_EQ(window->Chart().View().motor, "KX30-L3");
}

TEST(SpeedTorqueWindow, LoadFactorIsTheOneTheDialogShows) {
    ProgramState state;
    FormUser user(state);
    SpeedTorqueWindow* window = OpenFromMenu(user);
    test::EnterWorkedBaseCase(user);
    user.Type(IDC_LOAD_WEIGHT, QStringLiteral("3"));
    user.Click(IDC_CALCULATE);
    EXPECT_EQ(window->LoadFactorText(), user.Shown(IDC_R_LOAD_FACTOR) + QStringLiteral(" %"));
    // A move running backwards at a vanishing deceleration has a negative constant time: the
    // torque graph draws no curve and the dialog shows no load factor, nor does the window.
    user.Type(IDC_SPEED, QStringLiteral("-10"));
    user.Type(IDC_DECEL_RATIO, QStringLiteral("1e32"));
    user.Type(IDC_DISTANCE, QStringLiteral("1"));
    user.Click(IDC_CALCULATE);
    EXPECT_EQ(user.Shown(IDC_R_LOAD_FACTOR), QString());
    EXPECT_EQ(window->LoadFactorText(),
              QString::fromUtf8(JapaneseResources().string(IDS_ST_NOT_A_NUMBER)));
}

TEST(SpeedTorqueWindow, IncompleteInputsShowTheMotorCurveAndSaySo) {
    ProgramState state;
    FormUser user(state);
    SpeedTorqueWindow* window = OpenFromMenu(user);
    test::EnterWorkedBaseCase(user);
    user.Type(IDC_SPEED, QString());
    EXPECT_FALSE(window->Chart().View().hasMove);
    EXPECT_FALSE(window->Chart().View().available.empty());
    EXPECT_EQ(window->RmsText(), QString());
    EXPECT_EQ(window->DwellText(), QString());
    EXPECT_EQ(window->LoadFactorText(), QString());
}

TEST(SpeedTorqueWindow, SavesThePictureAsPngOrSvgAndSaysWhyNot) {
    ProgramState state;
    FormUser user(state);
    SpeedTorqueWindow* window = OpenFromMenu(user);
    test::EnterWorkedBaseCase(user);
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("chart.png"));
    const QString svg = dir.filePath(QStringLiteral("chart.SVG"));
    EXPECT_TRUE(window->SaveTo(png).has_value());
    EXPECT_TRUE(window->SaveTo(svg).has_value());
    QFile pngFile(png);
    ASSERT_TRUE(pngFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pngFile.read(8).startsWith("\x89PNG"));
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QString svgText = QString::fromUtf8(svgFile.readAll());
    EXPECT_TRUE(svgText.contains(QStringLiteral("<svg")));
    EXPECT_TRUE(svgText.contains(QStringLiteral("連続使用領域")));

    const QString missing = dir.filePath(QStringLiteral("no-such-folder/chart.png"));
    const auto refused = window->SaveTo(missing);
    ASSERT_FALSE(refused.has_value());
    EXPECT_TRUE(refused.error().contains(QStringLiteral("のフォルダが見つかりません")))
        << refused.error().toStdString();
    EXPECT_FALSE(QFile::exists(missing));
}

// The disk fills or turns read-only while the chart is saved: the picture saved before stays byte
// for byte, and the message names the true reason.
TEST(SpeedTorqueWindow, AFailedSaveKeepsThePreviousPictureAndSaysWhy) {
    ProgramState state;
    FormUser user(state);
    SpeedTorqueWindow* window = OpenFromMenu(user);
    test::EnterWorkedBaseCase(user);
    QTemporaryDir dir;
    for (const QString& name : {QStringLiteral("chart.png"), QStringLiteral("chart.svg")}) {
        const QString path = dir.filePath(name);
        test::ExpectRefusedWritesKeepThePicture(path, 500, [&] { return window->SaveTo(path); });
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// Values at the ends of the number range, or no numbers at all, still give a picture.
TEST(SpeedTorqueChart, PaintsExtremeAndNonFiniteValues) {
    SpeedTorqueView view = MotorCurveView(0, 0);
    view.hasMove = true;
    const double largest = std::numeric_limits<double>::max();
    view.move = {largest, -largest, NAN, 1, 1, 1, 0};
    view.topSpeed = largest;
    view.rmsTorque = INFINITY;
    view.meanSpeed = NAN;
    for (const auto format : {PictureFormat::Png, PictureFormat::Svg}) {
        EXPECT_FALSE(SpeedTorqueChartBytes(format, kSpeedTorqueChartSize, view, SpeedTorqueTexts{})
                         .isEmpty());
    }
}

const res::ResourceSet* const kLanguages[] = {&JapaneseResources(), &test::BuiltEnglish()};

// The worked case with a 0.1 kg table at 100 mm/s²: torques far below the motor's.
void EnterLightLoad(FormUser& user) {
    test::EnterWorkedBaseCase(user);
    user.Type(IDC_LOAD_WEIGHT, QStringLiteral("0.1"));
    user.Type(IDC_ACCEL, QStringLiteral("100"));
}

// No two texts of the chart overlap, and every point of the move has its label.
void ExpectLabelsApart(const PlacedTexts& placed) {
    EXPECT_EQ(placed.pointLabels, 4u);
    for (std::size_t i = 0; i < placed.rects.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.rects.size(); ++j) {
            const QRectF a = placed.rects[i];
            const QRectF b = placed.rects[j];
            EXPECT_FALSE(a.intersects(b))
                << i << " (" << a.x() << "," << a.y() << " " << a.width() << "x" << a.height()
                << ") and " << j << " (" << b.x() << "," << b.y() << " " << b.width() << "x"
                << b.height() << ")";
        }
    }
}

// A light load puts every point near the origin: at the window's default size, in both
// languages, and at the exported picture's size, no label overlaps another.
TEST(SpeedTorqueWindow, LabelsOfALightLoadNeverOverlapAtTheDefaultSize) {
    for (const res::ResourceSet* resources : kLanguages) {
        ProgramState state;
        FormUser user(state);
        user.dialog = std::make_unique<CTorvexDlg>(state, *resources);
        SpeedTorqueWindow* window = OpenFromMenu(user);
        EnterLightLoad(user);
        window->resize(window->sizeHint());
        const QPixmap shown = window->grab();  // paints the chart at the window's size
        ASSERT_FALSE(shown.isNull());
        ExpectLabelsApart(window->Chart().Placed());
        QImage exported(kSpeedTorqueChartSize, QImage::Format_ARGB32);
        QPainter painter(&exported);
        ExpectLabelsApart(PaintSpeedTorqueChart(painter,
                                                QRectF(QPointF(0, 0), kSpeedTorqueChartSize),
                                                window->Chart().View(), window->Chart().Texts()));
        const QString folder = qEnvironmentVariable("TORVEX_SHOT_DIR");
        if (!folder.isEmpty())
            shown.save(folder + QStringLiteral("/speed-torque-light-%1.png")
                                    .arg(QLatin1String(
                                        resources->language == Language::English ? "en" : "ja")));
    }
}

// The light load's RMS torque and its share of the rated torque read with four significant
// digits rather than as 0.
TEST(SpeedTorqueWindow, ALightLoadsFiguresNeverReadZero) {
    ProgramState state;
    FormUser user(state);
    user.dialog = std::make_unique<CTorvexDlg>(state, test::BuiltEnglish());
    SpeedTorqueWindow* window = OpenFromMenu(user);
    EnterLightLoad(user);
    const SpeedTorqueView& view = window->Chart().View();
    ASSERT_TRUE(view.rmsTorque.has_value());
    ASSERT_LT(*view.rmsTorque, 0.0005);
    EXPECT_EQ(
        window->RmsText(),
        QStringLiteral("%1 Nm (%2 % of rated)")
            .arg(QString::fromStdString(FormatFigure(*view.rmsTorque)),
                 QString::fromStdString(FormatFigure(*view.rmsTorque / view.ratedTorque * 100))));
}

// The chart as saved in SVG, whose texts can be read.
QString SvgOf(const SpeedTorqueWindow& window) {
    return QString::fromUtf8(SpeedTorqueChartBytes(PictureFormat::Svg, kSpeedTorqueChartSize,
                                                   window.Chart().View(), window.Chart().Texts()));
}

// The worked case decelerates at -0.012 N·m: the point says it brakes and gives the sign.
TEST(SpeedTorqueChart, ShowsTheDecelerationsSignAsBraking) {
    ProgramState state;
    FormUser user(state);
    user.dialog = std::make_unique<CTorvexDlg>(state, test::BuiltEnglish());
    SpeedTorqueWindow* window = OpenFromMenu(user);
    test::EnterWorkedBaseCase(user);
    ASSERT_LT(window->Chart().View().move.decel, 0);
    const QString svg = SvgOf(*window);
    EXPECT_TRUE(svg.contains(QStringLiteral("Deceleration (braking) -0.01208")))
        << svg.toStdString();
    EXPECT_TRUE(svg.contains(QStringLiteral("Acceleration 0.01208")));
}

// A case shown in rad/s has its speed axis in rad/s: the motor's 3000 min-1 is 314.159 rad/s.
TEST(SpeedTorqueChart, SpeedAxisIsInTheCasesSpeedUnit) {
    ProgramState state;
    FormUser user(state);
    user.dialog = std::make_unique<CTorvexDlg>(state, test::BuiltEnglish());
    SpeedTorqueWindow* window = OpenFromMenu(user);
    user.dialog->OpenCase(QStringLiteral(TORVEX_EXAMPLES "/rotary-table-rads-kgfcm.tvx"));
    EXPECT_EQ(window->Chart().Texts().speedAxis, "Motor speed (rad/s)");
    const QString svg = SvgOf(*window);
    EXPECT_TRUE(svg.contains(QStringLiteral(">300<"))) << svg.toStdString();
    EXPECT_FALSE(svg.contains(QStringLiteral(">3000<")));
}

// Each example at the window's default size, in both languages: every point labelled, no two
// texts overlapping. With TORVEX_SHOT_DIR set, their pictures are saved there.
TEST(SpeedTorqueWindow, ExamplesAtTheDefaultSizeInBothLanguages) {
    const QString folder = qEnvironmentVariable("TORVEX_SHOT_DIR");
    for (const char* example :
         {"belt-horizontal-kx10-s1", "ballscrew-vertical-gear", "rotary-table-rads-kgfcm"}) {
        for (const res::ResourceSet* resources : kLanguages) {
            SCOPED_TRACE(example);
            ProgramState state;
            FormUser user(state);
            user.dialog = std::make_unique<CTorvexDlg>(state, *resources);
            user.dialog->OpenCase(
                QStringLiteral(TORVEX_EXAMPLES "/%1.tvx").arg(QLatin1String(example)));
            SpeedTorqueWindow* window = OpenFromMenu(user);
            window->resize(window->sizeHint());
            const QPixmap picture = window->grab();
            ASSERT_FALSE(picture.isNull());
            ExpectLabelsApart(window->Chart().Placed());
            if (!folder.isEmpty())
                picture.save(folder + QStringLiteral("/speed-torque-%1-%2.png")
                                          .arg(QLatin1String(example),
                                               resources->language == Language::English
                                                   ? QStringLiteral("en")
                                                   : QStringLiteral("ja")));
        }
    }
}

TEST(SpeedTorqueWindow, SpeaksTheDialogsLanguage) {
    ProgramState state;
    FormUser user(state);
    user.dialog = std::make_unique<CTorvexDlg>(state, test::BuiltEnglish());
    SpeedTorqueWindow* window = OpenFromMenu(user);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Speed-torque view"));
    test::EnterWorkedBaseCase(user);
    EXPECT_EQ(window->RmsText(), QStringLiteral("0.005151 Nm (16.509 % of rated)"));
    EXPECT_EQ(window->DwellText(), QStringLiteral("None"));
    EXPECT_EQ(window->Chart().Texts().continuous, "Continuous zone");
}

}  // namespace
}  // namespace torvex
