/*
 * Drives the window that compares one case across 15 motors, going through the main dialog and the
 * Tools menu as a user would. A test creates the program state and a form user, may swap in a
 * dialog of another language, fills in the form and opens the window, then reads its model, table
 * or text lines. The swap has to come before the window is opened, because the menu command is
 * connected on the dialog held at that moment. Rows of the model are numbered by motor, while the
 * table shows them through a sorting proxy, so a motor number must be mapped before it is used on
 * the table.
 */
#include "explore/AllMotorsWindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>

#include "dialog/GraphFrame.h"
#include "explore/AllMotorsModel.h"
#include "explore/ToolWindows.h"
#include "res/CommandIds.h"
#include "res/MessageIds.h"
#include "res/VerdictColours.h"
#include "res/VerdictMessages.h"
#include "tests/BuiltEnglish.h"
#include "tests/form/FormUser.h"

namespace torvex::test {
namespace {

using namespace res;

// The window is looked up among the dialog's children, so the dialog owns it and the pointer must
// not outlive `user.dialog`. The result is null if the command opened nothing. Each test calls
// this once per dialog; to send the command again, a test uses `user.Command` directly, without
// connecting a second time.
AllMotorsWindow* OpenFromMenu(FormUser& user) {
    ConnectToolWindowCommands(*user.dialog);
    user.Command(IDM_TOOLS_ALL_MOTORS);
    return user.dialog->findChild<AllMotorsWindow*>();
}

// The index of the table that shows `motor`, whatever the sorting.
QModelIndex RowOf(const AllMotorsWindow& window, int motor) {
    // Relies on the table's model being the sorting proxy. In the source model the row number is
    // the motor number; mapping it gives the row where that motor stands now, so the index should
    // be fetched afresh after anything that may reorder the rows.
    const auto* sorted = qobject_cast<QSortFilterProxyModel*>(window.Table()->model());
    return sorted->mapFromSource(window.Model().index(motor, 0));
}

// The main dialog's results that a row of the table repeats, by control.
const int kRowResults[] = {IDC_R_INERTIA_RATIO, IDC_R_MAX_SPEED, IDC_R_TORQUE_RATIO,
                           IDC_R_LOAD_FACTOR, IDC_VERDICT_MARK};

// Gives the text the dialog should show in `control` for this row. The load factor sits on the row
// itself, the other figures in its `result`. The default branch serves IDC_VERDICT_MARK, so a
// control added to kRowResults needs its own case here, or it would be compared with the verdict
// mark.
QString RowText(const MotorSizing& row, int control) {
    switch (control) {
        case IDC_R_INERTIA_RATIO:
            return QString::fromStdString(row.result.inertiaRatio);
        case IDC_R_MAX_SPEED:
            return QString::fromStdString(row.result.maxSpeed);
        case IDC_R_TORQUE_RATIO:
            return QString::fromStdString(row.result.torqueRatio);
        case IDC_R_LOAD_FACTOR:
            return QString::fromStdString(row.loadFactor);
        default:
            return QString::fromStdString(row.result.verdictMark);
    }
}

TEST(AllMotorsWindow, OpensOnceFromTheToolsMenuAsAWindowOfTheDialog) {
    ProgramState state;
    FormUser user(state);
    AllMotorsWindow* window = OpenFromMenu(user);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Window));
    EXPECT_EQ(window->parent(), user.dialog.get());
    EXPECT_EQ(window->Table()->model()->rowCount(), 15);
    // The same command a second time must reuse the window already open: still one child, not two.
    user.Command(IDM_TOOLS_ALL_MOTORS);
    EXPECT_EQ(user.dialog->findChildren<AllMotorsWindow*>().size(), 1);
    EXPECT_EQ(window->focusProxy(), window->Table());
}

TEST(AllMotorsWindow, ShowsNothingButSaysWhyWhileInputsAreMissing) {
    ProgramState state;
    FormUser user(state);
    // With only the mechanism chosen the inputs are incomplete, so `Rows()` holds no value and
    // must not be dereferenced.
    ChooseMechanism(user, kBeltHorizontal);
    AllMotorsWindow* window = OpenFromMenu(user);
    EXPECT_FALSE(window->Model().Rows().has_value());
    const QString why = QString::fromUtf8(JapaneseResources().string(IDS_MOTORS_INCOMPLETE));
    bool said = false;
    // The explanation may stand in whichever label of the window, with other text around it, so
    // all labels are searched for it.
    for (const QLabel* label : window->findChildren<QLabel*>())
        said = said || label->text().contains(why);
    EXPECT_TRUE(said);
    // Qt treats a null QString as equal to an empty one, so this holds whether the cell gives
    // empty text or no data.
    EXPECT_EQ(window->Model().index(0, AllMotorsModel::Verdict).data().toString(), QString());
}

// Each row, chosen with Enter, puts its motor into the form, which calculates and shows the
// row's figures.
TEST(AllMotorsWindow, EnterOnARowChoosesItsMotorAndTheFormShowsTheRow) {
    ProgramState state;
    FormUser user(state);
    EnterWorkedBaseCase(user);
    AllMotorsWindow* window = OpenFromMenu(user);
    ASSERT_TRUE(window->Model().Rows().has_value());
    // A copy, not a reference: each Enter below changes the form that the window follows, and the
    // figures to compare with must stay those from before the first choice.
    const MotorComparison rows = *window->Model().Rows();
    // The worked case starts on motor 0, so counting down from the last motor makes every Enter a
    // real change of motor. Counting up would begin by choosing the motor already in the form.
    for (int motor = kMotorCount - 1; motor >= 0; --motor) {
        SCOPED_TRACE(motor);
        window->Table()->setCurrentIndex(RowOf(*window, motor));
        QTest::keyClick(window->Table(), Qt::Key_Return);
        EXPECT_EQ(user.Selected(IDC_MOTOR_MODEL), motor);
        for (const int control : kRowResults)
            EXPECT_EQ(user.Shown(control), RowText(rows[static_cast<std::size_t>(motor)], control))
                << control;
        // The choice changes the form, which the window follows; the selection must still be on
        // the chosen motor's row afterwards.
        EXPECT_EQ(window->Table()->currentIndex().row(), RowOf(*window, motor).row());
    }
}

TEST(AllMotorsWindow, DoubleClickChoosesTheRowsMotor) {
    ProgramState state;
    FormUser user(state);
    EnterWorkedBaseCase(user);
    AllMotorsWindow* window = OpenFromMenu(user);
    QTableView* table = window->Table();
    // `visualRect` is given in viewport coordinates and is of use for a click only when the row is
    // in view, so the row is scrolled to first. The assertion below stops the test if the cell's
    // centre still lies outside, where the clicks would miss it.
    table->scrollTo(RowOf(*window, 10));
    const QRect cell = table->visualRect(RowOf(*window, 10));
    ASSERT_TRUE(table->viewport()->rect().contains(cell.center()))
        << cell.center().x() << "," << cell.center().y() << " in " << table->viewport()->width()
        << "x" << table->viewport()->height();
    // A double click: the first click presses the row, the second is the double click.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(user.Selected(IDC_MOTOR_MODEL), 10);
    EXPECT_EQ(user.Shown(IDC_VERDICT_MARK),
              RowText((*window->Model().Rows())[10], IDC_VERDICT_MARK));
}

TEST(AllMotorsWindow, FollowsTheFormAsItChanges) {
    ProgramState state;
    FormUser user(state);
    EnterWorkedBaseCase(user);
    AllMotorsWindow* window = OpenFromMenu(user);
    // Copied as a string, since the rows are expected to change when the weight is typed.
    const std::string before = (*window->Model().Rows())[0].result.inertiaRatio;
    user.Type(IDC_LOAD_WEIGHT, QStringLiteral("0.5"));
    const QSize graph = user.dialog->Graph(GraphKind::Torque)->ClientSize();
    // The expected rows are computed afresh from the dialog's current inputs and the size of its
    // torque graph. Calculate is never clicked: typing alone has to bring the window up to date.
    const MotorComparison expected =
        CompareMotors(user.dialog->CurrentInputs(), VerdictMessagesOf(JapaneseResources()),
                      MakeGraphGeometry(graph.width(), graph.height()));
    ASSERT_TRUE(window->Model().Rows().has_value());
    // Shows that the new weight really moved the figure; without it, the comparison below could
    // not tell an update from a weight that has no effect.
    EXPECT_NE((*window->Model().Rows())[0].result.inertiaRatio, before);
    for (int motor = 0; motor < kMotorCount; ++motor) {
        const auto m = static_cast<std::size_t>(motor);
        EXPECT_EQ((*window->Model().Rows())[m].result.inertiaRatio,
                  expected[m].result.inertiaRatio);
        EXPECT_EQ((*window->Model().Rows())[m].smallestPassing, expected[m].smallestPassing);
    }
}

TEST(AllMotorsWindow, MarksTheSmallestPassingMotorsAndColoursTheVerdicts) {
    ProgramState state;
    FormUser user(state);
    EnterWorkedBaseCase(user);
    AllMotorsWindow* window = OpenFromMenu(user);
    const AllMotorsModel& model = window->Model();
    // Worked case: KX10-S1 fails on inertia; KX10-S3 passes and is its family's smallest.
    EXPECT_EQ(model.index(0, AllMotorsModel::Verdict).data(Qt::ForegroundRole).value<QColor>(),
              QColor(res::kFailingColour));
    EXPECT_EQ(model.index(0, AllMotorsModel::InertiaRatio).data(Qt::ForegroundRole).value<QColor>(),
              QColor(res::kFailingColour));
    EXPECT_EQ(model.index(4, AllMotorsModel::Verdict).data(Qt::ForegroundRole).value<QColor>(),
              QColor(res::kPassingColour));
    EXPECT_TRUE(model.index(4, AllMotorsModel::Motor).data().toString().startsWith(u"★"));
    // Row 5 follows the starred row 4 and must have no star, so the mark is not simply put on
    // every row from the smallest passing one onwards.
    EXPECT_FALSE(model.index(5, AllMotorsModel::Motor).data().toString().startsWith(u"★"));
    EXPECT_FALSE(model.index(4, AllMotorsModel::Motor).data(Qt::ToolTipRole).toString().isEmpty());
}

TEST(AllMotorsWindow, SortsByAColumnsNumbers) {
    ProgramState state;
    FormUser user(state);
    EnterWorkedBaseCase(user);
    AllMotorsWindow* window = OpenFromMenu(user);
    window->Table()->sortByColumn(AllMotorsModel::InertiaRatio, Qt::AscendingOrder);
    const QAbstractItemModel* shown = window->Table()->model();
    // Starts below zero so that the first row passes for a ratio of zero or more. Equal neighbours
    // are allowed.
    double previous = -1;
    for (int row = 0; row < shown->rowCount(); ++row) {
        // Read through the table's own model, so `row` is the order on screen. Comparing as
        // numbers catches a sort by text, which would put 150.000 before 9.000, as "1" sorts
        // before "9"; here 150 followed by 9 fails.
        const double ratio = shown->index(row, AllMotorsModel::InertiaRatio).data().toDouble();
        EXPECT_LE(previous, ratio) << row;
        previous = ratio;
    }
}

TEST(AllMotorsWindow, SpeaksTheDialogsLanguageWithUnitsInItsColumnTitles) {
    ProgramState state;
    FormUser user(state);
    // Replaces the dialog that FormUser made. It has to happen before the case is entered and the
    // window opened, since both belong to the dialog in place at the time.
    user.dialog = std::make_unique<CTorvexDlg>(state, BuiltEnglish());
    EnterWorkedBaseCase(user);
    AllMotorsWindow* window = OpenFromMenu(user);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("All Motors"));
    const QAbstractItemModel* shown = window->Table()->model();
    EXPECT_EQ(shown->headerData(AllMotorsModel::TopSpeed, Qt::Horizontal).toString(),
              QStringLiteral("Top speed (min-1)"));
    EXPECT_EQ(shown->headerData(AllMotorsModel::TorqueRatio, Qt::Horizontal).toString(),
              QStringLiteral("Torque ratio (%)"));
    // The case was typed in rather than opened from a file, so it has no name to show.
    EXPECT_TRUE(window->CaseLine().startsWith(QStringLiteral("Case: untitled")));
}

// Pointers, because an array cannot hold the references these functions return.
const res::ResourceSet* const kLanguages[] = {&JapaneseResources(), &BuiltEnglish()};

// Used in failure traces and picture file names. Whatever is not English is named "ja", so a third
// language would need its own branch to keep its pictures from overwriting the Japanese ones.
QString LanguageName(const res::ResourceSet& resources) {
    return resources.language == Language::English ? QStringLiteral("en") : QStringLiteral("ja");
}

// The window at its default size, laid out.
void ShowAtDefaultSize(AllMotorsWindow& window) {
    // Resizing alone may leave layout work waiting in the event queue. Processing the events lets
    // it finish, so that viewport and scroll bar sizes read afterwards are the final ones.
    window.resize(window.DefaultSize());
    QCoreApplication::processEvents();
}

// Computed from its contents in the dialog's language, the default size shows every column and
// row whole: the table scrolls neither way.
TEST(AllMotorsWindow, DefaultSizeShowsTheWholeTableInBothLanguages) {
    for (const res::ResourceSet* resources : kLanguages) {
        SCOPED_TRACE(LanguageName(*resources).toStdString());
        ProgramState state;
        FormUser user(state);
        user.dialog = std::make_unique<CTorvexDlg>(state, *resources);
        EnterWorkedBaseCase(user);
        user.Type(IDC_LOAD_WEIGHT, QStringLiteral("30"));  // every row says why it fails
        AllMotorsWindow* window = OpenFromMenu(user);
        ShowAtDefaultSize(*window);
        const QTableView* table = window->Table();
        // `length()` is the sum of all section sizes, hidden behind a scroll bar or not, so the
        // whole table fits exactly when it is no larger than the viewport.
        EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());
        EXPECT_LE(table->verticalHeader()->length(), table->viewport()->height());
        EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(table->verticalScrollBar()->isVisible());
    }
}

// Worked case: KX10-S1 fails on its inertia ratio of 150 against 10; KX10-S3 passes.
TEST(AllMotorsWindow, SaysWhichLimitDecidesEachRowAndByHowMuch) {
    const struct {
        const res::ResourceSet* resources;
        QString failing;
    } kCases[] = {
        {&JapaneseResources(), QStringLiteral("イナーシャ比 150.000 > 10.000（+140.000）")},
        {&BuiltEnglish(), QStringLiteral("Inertia ratio 150.000 > 10.000 (+140.000)")},
    };
    for (const auto& c : kCases) {
        ProgramState state;
        FormUser user(state);
        user.dialog = std::make_unique<CTorvexDlg>(state, *c.resources);
        EnterWorkedBaseCase(user);
        AllMotorsWindow* window = OpenFromMenu(user);
        const AllMotorsModel& model = window->Model();
        // The text gives the value, the limit and the excess: 150.000 - 10.000 = +140.000. Row 4
        // passes, so its reason is empty, and one passing motor is enough to leave the line about
        // no motor passing empty as well.
        EXPECT_EQ(model.index(0, AllMotorsModel::Reason).data().toString(), c.failing);
        EXPECT_EQ(model.index(4, AllMotorsModel::Reason).data().toString(), QString());
        EXPECT_EQ(model.index(0, AllMotorsModel::Reason).data(Qt::ForegroundRole).value<QColor>(),
                  QColor(res::kFailingColour));
        EXPECT_EQ(window->NoMotorPassesLine(), QString());
    }
}

// A table of 30 kg: no motor passes; the line names the one closest to passing and its reason.
TEST(AllMotorsWindow, SaysWhenNoMotorPassesAndWhatStopsTheClosest) {
    ProgramState state;
    FormUser user(state);
    user.dialog = std::make_unique<CTorvexDlg>(state, BuiltEnglish());
    EnterWorkedBaseCase(user);
    AllMotorsWindow* window = OpenFromMenu(user);
    user.Type(IDC_LOAD_WEIGHT, QStringLiteral("30"));
    // A reference into the model, good only until the form changes again. It is used for `closest`
    // alone, before the weight is typed back.
    const MotorComparison& rows = *window->Model().Rows();
    const int closest = ClosestToPassing(rows);
    // The number serves below as a model row and as a motor index, so a negative one must stop the
    // test here.
    ASSERT_GE(closest, 0);
    const QString reason = window->Model().index(closest, AllMotorsModel::Reason).data().toString();
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(window->NoMotorPassesLine(),
              QStringLiteral("No motor is judged OK. The closest, %1, is stopped by: %2")
                  .arg(QString::fromUtf8(MotorRow(closest).model), reason));
    // Back at 1 kg, KX10-S3 passes again and the line has to disappear.
    user.Type(IDC_LOAD_WEIGHT, QStringLiteral("1"));
    EXPECT_EQ(window->NoMotorPassesLine(), QString());
}

// With TORVEX_SHOT_DIR set, pictures of the window at its default size, on each example in both
// languages, are saved there.
TEST(AllMotorsWindow, PicturesOfBothLanguages) {
    // An unset variable gives an empty string: the checks still run and only the saving is
    // skipped.
    const QString folder = qEnvironmentVariable("TORVEX_SHOT_DIR");
    for (const char* example :
         {"belt-horizontal-kx10-s1", "ballscrew-vertical-gear", "rotary-table-rads-kgfcm"}) {
        for (const res::ResourceSet* resources : kLanguages) {
            ProgramState state;
            FormUser user(state);
            user.dialog = std::make_unique<CTorvexDlg>(state, *resources);
            user.dialog->OpenCase(
                QStringLiteral(TORVEX_EXAMPLES "/%1.tvx").arg(QLatin1String(example)));
            AllMotorsWindow* window = OpenFromMenu(user);
            ASSERT_TRUE(window->Model().Rows().has_value()) << example;
            ShowAtDefaultSize(*window);
            const QPixmap picture = window->grab();
            EXPECT_FALSE(picture.isNull());
            // Every column shows its title whole.
            const QHeaderView* header = window->Table()->horizontalHeader();
            // A section narrower than its size hint would cut off its title.
            for (int column = 0; column < AllMotorsModel::kColumnCount; ++column)
                EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << column;
            // Example and language are both in the name, as in
            // all-motors-ballscrew-vertical-gear-en.png, so three examples in two languages give
            // six separate files.
            if (!folder.isEmpty())
                picture.save(folder + QStringLiteral("/all-motors-%1-%2.png")
                                          .arg(QLatin1String(example), LanguageName(*resources)));
        }
    }
}

}  // namespace
}  // namespace torvex::test
