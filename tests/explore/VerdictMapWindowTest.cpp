// The verdict map window beside the dialog: its map of the form's case, a click that enters a
// point into the form, following the form, and its pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolTip>
#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include "analysis/MapDefaults.h"
#include "analysis/qt/VerdictMapPainter.h"
#include "engine/CaseInputs.h"
#include "engine/NumberText.h"
#include "explore/MapView.h"
#include "explore/ToolWindows.h"
#include "explore/VerdictMapWindow.h"
#include "form/FieldMark.h"
#include "res/CommandIds.h"
#include "res/MessageIds.h"
#include "res/VerdictColours.h"
#include "res/VerdictMapTexts.h"
#include "tests/BuiltEnglish.h"
#include "tests/engine/VerdictCases.h"
#include "tests/explore/RefusedPictureWrites.h"
#include "tests/form/FormUser.h"

namespace torvex::test {
namespace {

using namespace res;

constexpr int kKx20A = 6;

// KX20-A on a belt, usable as it stands; four times the load or the acceleration fails it.
void EnterUsableCase(FormUser& user) {
    ChooseMechanism(user, kBeltHorizontal);
    user.Choose(IDC_MOTOR_MODEL, kKx20A);
    for (const TypedText& field : kWorkedBaseCaseTexts)
        user.Type(field.id, QString::fromUtf8(field.text));
    user.Type(IDC_LOAD_WEIGHT, QStringLiteral("0.5"));
    user.Type(IDC_ACCEL, QStringLiteral("40000"));
    user.Type(IDC_SPEED, QStringLiteral("1000"));
    user.Click(IDC_CALCULATE);
}

VerdictMapWindow* OpenMap(FormUser& user) {
    VerdictMapWindow* window = &ShowToolWindow<VerdictMapWindow>(*user.dialog);
    window->WaitForMap();
    return window;
}

// The acceleration across and the load up, each a quarter to four times the usable case's value.
void MapAccelerationAndLoad(VerdictMapWindow& window) {
    window.ChooseAxis(0, CaseFieldOf("IDC_ACCEL"), QStringLiteral("10000"),
                      QStringLiteral("160000"), true);
    window.ChooseAxis(1, CaseFieldOf("IDC_LOAD_WEIGHT"), QStringLiteral("0.125"),
                      QStringLiteral("2"), true);
    window.WaitForMap();
}

// Presses Default Ranges.
void UseDefaultRanges(VerdictMapWindow& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() ==
            QString::fromUtf8(JapaneseResources().string(res::IDS_MAP_DEFAULT_RANGES)))
            button->click();
    }
    window.WaitForMap();
}

bool StatusSays(const VerdictMapWindow& window, const QString& text) {
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    return std::any_of(labels.begin(), labels.end(),
                       [&](const QLabel* label) { return label->text().contains(text); });
}

// Whether `shot` shows a cell of `colour`'s fill anywhere.
bool ShowsFillOf(const QImage& shot, const QColor& colour) {
    for (int y = 0; y < shot.height(); y += 2) {
        for (int x = 0; x < shot.width(); x += 2) {
            if (shot.pixel(x, y) == MapFill(colour).rgb())
                return true;
        }
    }
    return false;
}

Verdict CurrentCell(const VerdictMapWindow& window) {
    const VerdictMap& map = window.Picture()->map;
    return map.at(*map.x.current, *map.y.current);
}

TEST(VerdictMapWindow, ToolsCommandOpensOneChildWindowMappingWhatDecidesTheCase) {
    ProgramState state;
    FormUser user(state);
    EnterUsableCase(user);
    ConnectToolWindowCommands(*user.dialog);
    user.Command(IDM_TOOLS_VERDICT_MAP);
    VerdictMapWindow* window = user.dialog->findChild<VerdictMapWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    window->WaitForMap();
    EXPECT_EQ(&ShowToolWindow<VerdictMapWindow>(*user.dialog), window);
    EXPECT_EQ(window->parentWidget(), user.dialog.get());
    EXPECT_TRUE(window->isWindow());
    ASSERT_NE(window->Picture(), nullptr);
    const std::optional<MapRequest> decision = DefaultMapRequest(user.dialog->CurrentInputs());
    ASSERT_TRUE(decision);
    EXPECT_EQ(window->ShownRequest()->x.field, decision->x.field);
    EXPECT_EQ(window->ShownRequest()->y.field, decision->y.field);
    EXPECT_EQ(window->ShownRequest()->x.range.from, decision->x.range.from);
    EXPECT_EQ(window->ShownRequest()->y.range.to, decision->y.range.to);
    EXPECT_EQ(window->Picture()->map.columns(), 200u);
}

TEST(VerdictMapWindow, TheCurrentCellShowsTheFormsVerdict) {
    ProgramState state;
    FormUser user(state);
    EnterUsableCase(user);
    VerdictMapWindow* window = OpenMap(user);
    EXPECT_EQ(user.Shown(IDC_VERDICT_MARK), QStringLiteral("OK"));
    EXPECT_EQ(CurrentCell(*window), Verdict::Usable);
    // Three times the load fails the inertia check, on the form and on the map's current cell.
    user.Type(IDC_LOAD_WEIGHT, QStringLiteral("1.5"));
    user.Click(IDC_CALCULATE);
    window->WaitForMap();
    EXPECT_EQ(user.Shown(IDC_VERDICT_MARK), QStringLiteral("NG"));
    EXPECT_EQ(window->ShownRequest()->inputs.form.loadWeight, "1.5");
    EXPECT_EQ(CurrentCell(*window), Verdict::Unusable);
}

TEST(VerdictMapWindow, AClickEntersThePointsValuesAndCalculates) {
    ProgramState state;
    FormUser user(state);
    EnterUsableCase(user);
    VerdictMapWindow* window = OpenMap(user);
    MapAccelerationAndLoad(*window);
    const VerdictMap map = window->Picture()->map;
    // A failing point: the far corner, four times the acceleration and the load.
    const std::size_t column = map.columns() - 3;
    const std::size_t row = map.rows() - 3;
    ASSERT_EQ(map.at(column, row), Verdict::Unusable);
    QTest::mouseClick(window->View(), Qt::LeftButton, {}, window->View()->CellCentre(column, row));
    EXPECT_EQ(user.Shown(IDC_ACCEL).toStdString(), map.x.texts[column]);
    EXPECT_EQ(user.Shown(IDC_LOAD_WEIGHT).toStdString(), map.y.texts[row]);
    EXPECT_EQ(user.Shown(IDC_SPEED), QStringLiteral("1000"));  // the rest stays
    EXPECT_EQ(user.Shown(IDC_VERDICT_MARK), QStringLiteral("NG"));
    // The map follows: the clicked point is now the current case.
    window->WaitForMap();
    EXPECT_EQ(window->ShownRequest()->inputs.form.accel, map.x.texts[column]);
    EXPECT_EQ(CurrentCell(*window), Verdict::Unusable);
}

TEST(VerdictMapWindow, ARangeThatCannotBeDrawnIsNamedAndChangesNothing) {
    ProgramState state;
    FormUser user(state);
    EnterUsableCase(user);
    VerdictMapWindow* window = OpenMap(user);
    const MapRequest before = *window->ShownRequest();
    window->ChooseAxis(1, CaseFieldOf("IDC_LOAD_WEIGHT"), QStringLiteral("0"), QStringLiteral("2"),
                       true);
    window->WaitForMap();
    EXPECT_EQ(window->ShownRequest()->y.range.from, before.y.range.from);
    EXPECT_TRUE(StatusSays(*window, QStringLiteral("範囲を描けません")));
    // A linear range from 0 is fine.
    window->ChooseAxis(1, CaseFieldOf("IDC_LOAD_WEIGHT"), QStringLiteral("0"), QStringLiteral("2"),
                       false);
    window->WaitForMap();
    EXPECT_EQ(window->ShownRequest()->y.range.from, 0);
    EXPECT_EQ(window->ShownRequest()->y.range.scale, AxisScale::Linear);
}

// A range of values the input cannot take (a negative mass), or through 0 on a log scale: the
// status says why, the ends at fault are marked and the map it leaves stays greyed, taking no
// click; a range that can be drawn clears all of it.
TEST(VerdictMapWindow, ARefusedRangeIsNamedMarkedAndGreysTheMapItLeaves) {
    struct Refused {
        const char* from;
        const char* to;
        bool log;
        const char* says;
        bool fromMarked;
        bool toMarked;
    };
    const Refused cases[] = {
        {"-5", "-1", false, "この入力が取り得ない値を含みます。0 以上の数値を入力してください。",
         true, true},
        {"0", "2", true, "対数目盛では両端とも 0 より大きい値にしてください", true, false},
        {"2", "2", false, "両端が同じ点になります", true, true},
        {"1", "x", false, "両端に数値を入力してください", false, true},
    };
    const int load = CaseFieldOf("IDC_LOAD_WEIGHT");
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.from + std::string("..") + c.to);
        ProgramState state;
        FormUser user(state);
        EnterUsableCase(user);
        VerdictMapWindow* window = OpenMap(user);
        MapView* view = window->View();
        const MapRequest before = *window->ShownRequest();
        window->ChooseAxis(1, load, QString::fromUtf8(c.from), QString::fromUtf8(c.to), c.log);
        window->WaitForMap();
        EXPECT_EQ(window->ShownRequest()->y.range.from, before.y.range.from);
        EXPECT_TRUE(StatusSays(*window, QString::fromUtf8(c.says)));
        EXPECT_EQ(window->RangeMark(1, 0) != nullptr, c.fromMarked);
        EXPECT_EQ(window->RangeMark(1, 1) != nullptr, c.toMarked);
        EXPECT_EQ(window->RangeMark(0, 0), nullptr);
        EXPECT_TRUE(view->IsStale());
        EXPECT_FALSE(ShowsFillOf(view->grab().toImage(), QColor(res::kPassingColour)));
        QTest::mouseClick(view, Qt::LeftButton, {}, view->CellCentre(3, 3));
        EXPECT_EQ(user.Shown(IDC_LOAD_WEIGHT), QStringLiteral("0.5"));
        window->ChooseAxis(1, load, QStringLiteral("0"), QStringLiteral("2"), false);
        window->WaitForMap();
        EXPECT_EQ(window->ShownRequest()->y.range.to, 2);
        EXPECT_EQ(window->RangeMark(1, 0), nullptr);
        EXPECT_EQ(window->RangeMark(1, 1), nullptr);
        EXPECT_FALSE(view->IsStale());
        EXPECT_TRUE(ShowsFillOf(view->grab().toImage(), QColor(res::kPassingColour)));
    }
}

// A typed range is of the input in its unit: another unit brings the default range back.
TEST(VerdictMapWindow, ATypedRangeGivesWayToTheDefaultWhenItsInputsUnitChanges) {
    ProgramState state;
    FormUser user(state);
    EnterUsableCase(user);
    VerdictMapWindow* window = OpenMap(user);
    window->ChooseAxis(0, CaseFieldOf("IDC_ACCEL"), QStringLiteral("2000"),
                       QStringLiteral("200000"), true);
    window->WaitForMap();
    ASSERT_EQ(window->ShownRequest()->x.range.from, 2000);
    user.Choose(IDC_ACCEL_UNIT, QStringLiteral("G"));
    window->WaitForMap();
    const MapRequest& shown = *window->ShownRequest();
    ASSERT_EQ(MapInputUnit(shown.inputs, shown.x.field), "G");
    const AxisRange around = DefaultMapRanges(shown.inputs, {shown.x.field, shown.y.field})[0];
    // The range fields show four significant digits.
    EXPECT_EQ(shown.x.range.from, ReadNumber(AxisValueText(around.from)));
    EXPECT_EQ(shown.x.range.to, ReadNumber(AxisValueText(around.to)));
    // A range typed in the new unit stays while the unit does.
    window->ChooseAxis(0, CaseFieldOf("IDC_ACCEL"), QStringLiteral("1"), QStringLiteral("100"),
                       true);
    user.Type(IDC_SPEED, QStringLiteral("1100"));
    window->WaitForMap();
    EXPECT_EQ(window->ShownRequest()->x.range.to, 100);
}

TEST(VerdictMapWindow, ACellsTooltipGivesItsTwoValuesWithTheirUnitsAndItsVerdict) {
    ProgramState state;
    FormUser user(state);
    EnterUsableCase(user);
    VerdictMapWindow* window = OpenMap(user);
    MapView* view = window->View();
    const VerdictMap& map = window->Picture()->map;
    const MapRequest& shown = *window->ShownRequest();
    const std::size_t column = map.columns() - 3;
    const std::size_t row = map.rows() - 3;
    ASSERT_EQ(map.at(column, row), Verdict::Unusable);
    const QPoint at = view->CellCentre(column, row);
    QHelpEvent help(QEvent::ToolTip, at, view->mapToGlobal(at));
    QApplication::sendEvent(view, &help);
    const QString tip = QToolTip::text();
    const auto value = [&](int field, const std::string& text) {
        return QString::fromStdString(text + " " + MapInputUnit(shown.inputs, field));
    };
    EXPECT_TRUE(tip.contains(value(shown.x.field, map.x.texts[column]))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(value(shown.y.field, map.y.texts[row]))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("(NG)"))) << tip.toStdString();
}

// The map takes the focus; the arrow keys move a cursor from the current case's cell, ten cells
// with Shift, and Enter enters its point as a click does.
TEST(VerdictMapWindow, ArrowKeysMoveACursorAndEnterEntersItsPoint) {
    ProgramState state;
    FormUser user(state);
    EnterUsableCase(user);
    VerdictMapWindow* window = OpenMap(user);
    MapAccelerationAndLoad(*window);
    MapView* view = window->View();
    EXPECT_TRUE(view->focusPolicy() & Qt::TabFocus);
    const VerdictMap map = window->Picture()->map;
    const MapView::Cell current{*map.x.current, *map.y.current};
    ASSERT_EQ(view->Cursor(), current);
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
        QTest::keyClick(view, key);
    QTest::keyClick(view, Qt::Key_Up, Qt::ShiftModifier);
    const MapView::Cell moved{current.first + 3, current.second + 9};
    EXPECT_EQ(view->Cursor(), moved);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(user.Shown(IDC_ACCEL).toStdString(), map.x.texts[moved.first]);
    EXPECT_EQ(user.Shown(IDC_LOAD_WEIGHT).toStdString(), map.y.texts[moved.second]);
    // The cursor stops at the map's edge.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(view->Cursor()->first, 0u);
}

TEST(VerdictMapWindow, DrawsARangeOfTheSmallestDoubles) {
    ProgramState state;
    FormUser user(state);
    EnterUsableCase(user);
    VerdictMapWindow* window = OpenMap(user);
    window->ChooseAxis(0, CaseFieldOf("IDC_ACCEL"), QStringLiteral("5e-324"),
                       QStringLiteral("1e-323"), true);
    window->WaitForMap();
    ASSERT_NE(window->Picture(), nullptr);
    EXPECT_EQ(window->ShownRequest()->x.range.from, 5e-324);
    EXPECT_EQ(window->Picture()->map.columns(), 200u);
    EXPECT_FALSE(window->grab().isNull());  // painted, axes and all
}

TEST(VerdictMapWindow, SaysSoWhenTheCasesValueLeavesNoRangeAroundIt) {
    ProgramState state;
    FormUser user(state);
    EnterUsableCase(user);
    VerdictMapWindow* window = OpenMap(user);
    MapAccelerationAndLoad(*window);
    UseDefaultRanges(*window);
    user.Type(IDC_ACCEL, QStringLiteral("1e308"));
    window->WaitForMap();
    EXPECT_EQ(window->Picture(), nullptr);
    EXPECT_TRUE(StatusSays(*window, QStringLiteral("（1e308）の周りには範囲を描けません")));
    // A range the user enters is drawn.
    window->ChooseAxis(0, CaseFieldOf("IDC_ACCEL"), QStringLiteral("1000"),
                       QStringLiteral("100000"), true);
    window->WaitForMap();
    EXPECT_NE(window->Picture(), nullptr);
}

TEST(VerdictMapWindow, ChoosingTheOtherAxisInputSwapsThem) {
    ProgramState state;
    FormUser user(state);
    EnterUsableCase(user);
    VerdictMapWindow* window = OpenMap(user);
    MapAccelerationAndLoad(*window);
    window->ChooseAxis(0, CaseFieldOf("IDC_LOAD_WEIGHT"), QStringLiteral("0.2"),
                       QStringLiteral("2"), true);
    window->WaitForMap();
    EXPECT_EQ(window->ShownRequest()->x.field, CaseFieldOf("IDC_LOAD_WEIGHT"));
    EXPECT_EQ(window->ShownRequest()->y.field, CaseFieldOf("IDC_ACCEL"));
}

TEST(VerdictMapWindow, MapsOnlyACaseThatCanBeCalculated) {
    ProgramState state;
    FormUser user(state);  // nothing chosen yet: no mechanism, no conditions
    VerdictMapWindow* window = &ShowToolWindow<VerdictMapWindow>(*user.dialog);
    window->WaitForMap();
    EXPECT_EQ(window->Picture(), nullptr);
    EnterUsableCase(user);
    window->WaitForMap();
    ASSERT_NE(window->Picture(), nullptr);
    user.Type(IDC_SPEED, QString());  // Calculate is disabled again
    window->WaitForMap();
    EXPECT_EQ(window->Picture(), nullptr);
}

// A closed map window computes nothing while the form changes, and shows the form's case once it
// is opened again.
TEST(VerdictMapWindow, ComputesOnlyWhileShown) {
    ProgramState state;
    FormUser user(state);
    EnterUsableCase(user);
    VerdictMapWindow* window = OpenMap(user);
    window->close();
    user.Type(IDC_LOAD_WEIGHT, QStringLiteral("0.6"));
    user.Type(IDC_SPEED, QStringLiteral("1200"));
    EXPECT_FALSE(window->PendingRequest().has_value());
    EXPECT_EQ(&ShowToolWindow<VerdictMapWindow>(*user.dialog), window);
    window->WaitForMap();
    ASSERT_TRUE(window->ShownRequest().has_value());
    EXPECT_EQ(window->ShownRequest()->inputs.form, user.dialog->CurrentInputs().form);
    // Closed while a map is being computed, it is waited for no more.
    user.Type(IDC_LOAD_WEIGHT, QStringLiteral("0.7"));
    window->close();
    EXPECT_FALSE(window->PendingRequest().has_value());
}

// Runs `change` once, just before the window hears that a map has been computed.
class BeforeMapArrives : public QObject {
  public:
    explicit BeforeMapArrives(std::function<void()> change) : m_change(std::move(change)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MetaCall && m_change) {
            std::exchange(m_change, nullptr)();
        }
        return false;
    }

  private:
    std::function<void()> m_change;
};

// A map finished while the form changed is not the form's any more: the case it was drawn for
// can no longer be calculated, or its range no longer drawn.
TEST(VerdictMapWindow, AMapFinishedJustBeforeTheFormChangedIsNotShown) {
    struct Change {
        const char* name;
        std::function<void(FormUser&, VerdictMapWindow&)> make;
    };
    const Change changes[] = {
        {"the case cannot be calculated",
         [](FormUser& user, VerdictMapWindow&) { user.Type(IDC_SPEED, QString()); }},
        {"the range cannot be drawn",
         [](FormUser&, VerdictMapWindow& window) {
             window.ChooseAxis(1, CaseFieldOf("IDC_LOAD_WEIGHT"), QStringLiteral("0"),
                               QStringLiteral("2"), true);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        ProgramState state;
        FormUser user(state);
        EnterUsableCase(user);
        VerdictMapWindow* window = OpenMap(user);
        const MapRequest before = *window->ShownRequest();
        BeforeMapArrives filter([&] { change.make(user, *window); });
        window->installEventFilter(&filter);
        user.Type(IDC_LOAD_WEIGHT, QStringLiteral("0.6"));  // a new map is computed
        window->WaitForMap();
        window->removeEventFilter(&filter);
        ASSERT_EQ(user.dialog->CurrentInputs().form.loadWeight, "0.6");
        // No map, or the one shown before the change, never the map of the load of 0.6.
        EXPECT_TRUE(!window->ShownRequest() || window->ShownRequest()->inputs.form.loadWeight ==
                                                   before.inputs.form.loadWeight);
    }
}

// The window painted in a language: the verdict colours appear, and with TORVEX_SHOTS set the
// picture is kept there for a person to look at.
void ExpectPaintedInColours(const ResourceSet& resources, const char* name) {
    ProgramState state;
    CTorvexDlg dialog(state, resources);
    dialog.show();
    const auto choose = [&](int id, int index) {
        dialog.Combo(id)->setCurrentIndex(index);
        emit dialog.Combo(id)->activated(index);
    };
    choose(IDC_MOTOR_MODEL, 0);
    choose(IDC_MECHANISM, kBeltHorizontal);
    choose(IDC_MOTOR_MODEL, kKx20A);
    const std::pair<int, const char*> typed[] = {
        {CaseFieldOf("IDC_LOAD_WEIGHT"), "0.5"},  {CaseFieldOf("IDC_MECH_FIELD3"), "0.1"},
        {CaseFieldOf("IDC_MECH_FIELD4"), "0.05"}, {CaseFieldOf("IDC_MECH_FIELD5"), "20"},
        {CaseFieldOf("IDC_EXT_FORCE"), "0"},      {CaseFieldOf("IDC_FRICTION"), "0"},
        {CaseFieldOf("IDC_SPEED"), "1000"},       {CaseFieldOf("IDC_ACCEL"), "40000"},
        {CaseFieldOf("IDC_DISTANCE"), "100"}};
    CaseModel& model = dialog.Model();
    model.Together([&] {
        for (const auto& [field, text] : typed)
            (void)model.Type(KeyOfField(field), text);
        model.Calculate();
    });
    VerdictMapWindow* window = &ShowToolWindow<VerdictMapWindow>(dialog);
    window->resize(820, 640);
    window->WaitForMap();
    const QImage shot = window->grab().toImage();
    for (const QColor& colour :
         {QColor(res::kPassingColour), QColor(res::kCautionColour), QColor(res::kFailingColour)}) {
        EXPECT_TRUE(ShowsFillOf(shot, colour)) << colour.name().toStdString();
    }
    if (const QByteArray folder = qgetenv("TORVEX_SHOTS"); !folder.isEmpty()) {
        shot.save(QString::fromUtf8(folder) +
                  QStringLiteral("/verdict-map-%1.png").arg(QLatin1String(name)));
    }
}

TEST(VerdictMapWindow, PaintsTheVerdictColoursInJapanese) {
    ExpectPaintedInColours(JapaneseResources(), "ja");
}

TEST(VerdictMapWindow, PaintsTheVerdictColoursInEnglish) {
    ExpectPaintedInColours(BuiltEnglish(), "en");
}

// Maps of the belt case over ranges at the ends of the doubles, painted: every axis gets its
// ticks and the painting ends.
TEST(VerdictMapPicture, PaintsRangesAtTheEndsOfTheDoubles) {
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kSmallest = std::numeric_limits<double>::denorm_min();
    const std::pair<AxisRange, AxisRange> ranges[] = {
        {{kSmallest, 1e-323, AxisScale::Logarithmic}, {0.1, 10, AxisScale::Logarithmic}},
        {{kSmallest, kMax, AxisScale::Logarithmic}, {-kMax, kMax, AxisScale::Linear}},
        {{1, 1e9, AxisScale::Linear}, {1, 1e9, AxisScale::Logarithmic}},
        {{0, kSmallest, AxisScale::Linear}, {kMax, kMax / 2, AxisScale::Logarithmic}},
    };
    for (const auto& [x, y] : ranges) {
        SCOPED_TRACE(testing::Message() << x.from << " " << x.to << ", " << y.from << " " << y.to);
        MapRequest request{testing_cases::UsableBeltCase(),
                           {CaseFieldOf("IDC_ACCEL"), x},
                           {CaseFieldOf("IDC_LOAD_WEIGHT"), y},
                           20,
                           20};
        const VerdictMapPicture picture =
            res::VerdictMapPictureOf(JapaneseResources(), request, *ComputeVerdictMap(request));
        ASSERT_EQ(picture.map.columns(), 20u);
        QImage image(900, 650, QImage::Format_RGB32);
        QPainter painter(&image);
        PaintVerdictMap(painter, QRectF(image.rect()), picture, FormPalette());
    }
}

// An acceleration of 1 to 1e9 on a picture as narrow as the window may be: the horizontal axis
// labels its ticks on either scale, as many as its short labels leave room for.
TEST(VerdictMapPicture, LabelsTheTicksOfAWideRangeOnANarrowPicture) {
    struct Wide {
        AxisScale scale;
        std::vector<const char*> labels;
    };
    const Wide cases[] = {
        {AxisScale::Linear, {">2e8<", ">4e8<", ">6e8<", ">8e8<"}},
        {AxisScale::Logarithmic, {">1<", ">100<", ">1e4<", ">1e6<", ">1e8<"}},
    };
    for (const Wide& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scale));
        MapRequest request{testing_cases::UsableBeltCase(),
                           {CaseFieldOf("IDC_ACCEL"), {1, 1e9, c.scale}},
                           {CaseFieldOf("IDC_LOAD_WEIGHT"), {0.1, 2, AxisScale::Logarithmic}},
                           20,
                           20};
        const VerdictMapPicture picture =
            res::VerdictMapPictureOf(JapaneseResources(), request, *ComputeVerdictMap(request));
        const QByteArray svg =
            VerdictMapBytes(PictureFormat::Svg, 400, 400, picture, FormPalette());
        for (const char* label : c.labels)
            EXPECT_TRUE(svg.contains(label)) << label;
    }
}

TEST(VerdictMapPicture, IsSavedAsPngAndSvg) {
    ProgramState state;
    FormUser user(state);
    EnterUsableCase(user);
    VerdictMapWindow* window = OpenMap(user);
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("map.png"));
    const QString svg = folder.filePath(QStringLiteral("map.SVG"));
    ASSERT_TRUE(window->ExportTo(png).has_value());
    ASSERT_TRUE(window->ExportTo(svg).has_value());
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(900, 650));
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    const auto refused = window->ExportTo(folder.filePath(QStringLiteral("no/such/map.svg")));
    ASSERT_FALSE(refused.has_value());
    EXPECT_TRUE(refused.error().contains(QStringLiteral("のフォルダが見つかりません")))
        << refused.error().toStdString();
}

// The disk fills or turns read-only while the map is exported as SVG: the picture exported
// before stays byte for byte, and the message names the true reason, not an unknown error.
TEST(VerdictMapPicture, AFailedExportKeepsThePreviousPictureAndSaysWhy) {
    ProgramState state;
    FormUser user(state);
    EnterUsableCase(user);
    VerdictMapWindow* window = OpenMap(user);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("map.svg"));
    ExpectRefusedWritesKeepThePicture(path, 4096, [&] { return window->ExportTo(path); });
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

}  // namespace
}  // namespace torvex::test
