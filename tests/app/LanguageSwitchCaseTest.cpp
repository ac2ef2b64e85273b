/*
 * Checks that switching the interface language in a running program carries the open case over to
 * the dialog built for the other language. The tests hand AppDriver a list of steps, one for each
 * dialog in turn: the first prepares a case and triggers the language command, the second inspects
 * the new dialog and closes it. Steps copy what they see into locals of the test, so the
 * comparisons after Run do not depend on a dialog that still exists. The tests cover the contents
 * and results of the case, whether it counts as changed, and the tool windows beside the dialog.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "casefile/CaseFileCodec.h"
#include "casefile/CaseRecord.h"
#include "engine/CaseInputs.h"
#include "engine/MotorCatalogue.h"
#include "engine/SizingResult.h"
#include "explore/AllMotorsWindow.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "tests/TorvexDlgTestAccess.h"
#include "tests/app/ShellTestSupport.h"

using namespace torvex;
using namespace torvex::test;

namespace {

// The English resources come from the folder passed to CTorvexApp, so the tests pass the one the
// test program itself runs from.
QString LibraryFolder() {
    return QCoreApplication::applicationDirPath();
}

void RunCommand(CTorvexDlg& dialog, int command) {
    dialog.MenuAction(command)->trigger();
}

// Answers the question about a changed case with `answer` and counts the questions.
void Answer(CTorvexDlg& dialog, CaseChangeAnswer answer, int& questions) {
    // The hook copies `answer` but holds `questions` by reference, so the counter must outlive the
    // dialog. It is set on this one dialog, and a test that expects a question after the switch
    // calls this again for the new one.
    TorvexDlgTestAccess::FileSteps(dialog).askToSaveChanges =
        [answer, &questions](QWidget*, const CaseChangeQuestion&) {
            ++questions;
            return answer;
        };
}

// Everything of a case that a dialog shows or keeps: inputs, units, mask, results, file.
struct HeldCase {
    CaseTexts fields;  // the inputs, the mask and the display units as a save stores them
    std::vector<QString> results;
    bool saveEnabled = false;
    QString path;

    // Compares member by member, so a member added to the struct takes part in the check at once;
    // PrintTo has to be extended by hand to show it.
    bool operator==(const HeldCase&) const = default;
};

// GoogleTest picks this overload up by argument type and uses it to show both cases when a
// comparison fails.
void PrintTo(const HeldCase& held, std::ostream* os) {
    for (const std::u16string& text : held.fields)
        *os << QString::fromStdU16String(text).toStdString() << '|';
    for (const QString& result : held.results)
        *os << result.toStdString() << '|';
    *os << (held.saveEnabled ? "save " : "no save ") << held.path.toStdString();
}

// Takes a snapshot in plain values: form, ready mask and units go through CaptureCaseTexts, and
// the result texts are read from the controls as displayed. A difference in formatting between the
// two dialogs therefore counts as a difference too.
HeldCase Held(CTorvexDlg& dialog) {
    const CaseRecord record{TorvexDlgTestAccess::CaptureCase(dialog), dialog.State().inputReadyMask,
                            dialog.State().displayUnits};
    HeldCase held{CaptureCaseTexts(record),
                  {},
                  dialog.MenuAction(res::IDM_FILE_SAVE)->isEnabled(),
                  dialog.State().currentCasePath};
    // The verdict's words are those of the interface language; its mark is not.
    for (const ResultField& field : kResultFields)
        if (field.control != "IDC_VERDICT_TEXT")
            held.results.push_back(dialog.Text(dialog.ControlId(field.control)));
    // Read by its own control id after the loop, so it is the last entry of `results` and the
    // vector is never empty.
    held.results.push_back(dialog.Text(res::IDC_R_LOAD_FACTOR));
    return held;
}

// Returns void because the ASSERT macros leave the function with a plain return. Such a failure
// ends only this helper; the calling test runs on.
void WriteCase(const QString& path, const CaseRecord& record) {
    const auto image = EncodeCaseFile(CaptureCaseTexts(record));
    ASSERT_TRUE(image.has_value());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file object closes when the function returns, which flushes the bytes before the caller
    // opens the case.
    file.write(reinterpret_cast<const char*>(image->data()), static_cast<qsizetype>(image->size()));
}

// A ball screw behind two reducers with every text of the case filled, hidden ones included.
CaseRecord EveryFieldFilled() {
    CaseRecord record;
    SizingCase& form = record.form;
    form.motorModel = 5;
    form.red1Type = 1;
    form.red2Type = 2;
    form.red1MassMode = 1;
    form.red2MassMode = 1;
    form.mechanism = 3;
    form.frictionMode = 1;
    form.mechMassMode = 1;
    form.motionBasis = 0;
    form.speedUnit = 0;
    form.accelMode = 1;
    form.accelUnit = 0;
    form.distanceUnit = 0;
    form.direction = 1;
    form.speedGraphUnit = 1;
    form.torqueGraphUnit = 1;
    // Gives each text field a different value, so that two fields swapped on the way would show:
    // the first gets "1.5", the second "2.5" and so on in the order of kCaseInputs. Entries
    // without a text member are skipped and use up no number.
    int value = 1;
    for (const CaseInput& field : kCaseInputs)
        if (field.text)
            form.*field.text = std::to_string(value++) + ".5";
    // These four come after the loop, which would otherwise overwrite them with its numbered
    // values.
    form.red1Efficiency = "95";
    form.red2Efficiency = "85";
    form.mechField7 = "90";
    form.decelRatio = "80";
    // 8191 is 0x1FFF, the thirteen lowest bits set.
    record.inputReadyMask = 8191;
    record.units = {kSpeedRpm, kTorqueKgfcm, kAngleRad, kSpeedRpm, kTorqueKgfcm, kAngleRad};
    return record;
}

// A case in a dialog of one language, and the dialog of the other language it switches to.
struct CarryCase {
    // Ends up in the test's name, so it must be unique in the table and made of letters, digits
    // and underscores.
    const char* name;
    int startLanguage;  // the stored setting
    int switchCommand;
    const char* example;            // nullptr: the case with every field filled
    std::vector<int> unitCommands;  // display units chosen after opening
};

void PrintTo(const CarryCase& c, std::ostream* os) {
    *os << c.name;
}

class CarriedToTheOtherLanguage : public ::testing::TestWithParam<CarryCase> {
  protected:
    // As a fixture member it exists before the test body starts and outlives the CTorvexApp, which
    // is a local of that body.
    PrivateSettings settings;
    QTemporaryDir folder;
};

TEST_P(CarriedToTheOtherLanguage, WithEveryInputUnitAndResult) {
    const CarryCase& c = GetParam();
    const QString path = folder.filePath(QStringLiteral("case.tvx"));
    // The macros guard against a dangling else, so this `else` belongs to the outer `if` even
    // without braces. The example is copied because the tests work on a file in their own
    // temporary folder.
    if (c.example)
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(TORVEX_EXAMPLES "/") + QString::fromUtf8(c.example), path));
    else
        WriteCase(path, EveryFieldFilled());
    // Stored before the application starts, so that its first dialog already opens in the starting
    // language of the row.
    PrivateSettings::StoreLanguage(c.startLanguage);
    CTorvexApp app(LibraryFolder());
    HeldCase before, after;
    int questions = 0;
    AppDriver driver(app, {[&](CTorvexDlg& d) {
                               // A question would be answered and the run would go on; the count
                               // checked at the end is what reveals it.
                               Answer(d, CaseChangeAnswer::Discard, questions);
                               d.OpenCase(path);
                               for (const int command : c.unitCommands)
                                   RunCommand(d, command);
                               // Taken after the unit commands and just before the switch, so the
                               // snapshot holds the chosen units and the results shown in them.
                               before = Held(d);
                               RunCommand(d, c.switchCommand);
                           },
                           [&](CTorvexDlg& d) {
                               after = Held(d);
                               d.reject();
                           }});
    driver.Run();
    EXPECT_EQ(driver.DialogRuns(), 2);
    EXPECT_EQ(questions, 0);  // the case goes along: nothing is lost, nothing is asked
    // This check and the next keep the final comparison from passing on two dialogs that both
    // failed to open or calculate the case.
    EXPECT_TRUE(before.saveEnabled);
    EXPECT_FALSE(before.results.front().isEmpty());
    EXPECT_EQ(after, before);
}

// Each row pairs stored language 1 with the command for English, or 2 with the one for Japanese,
// so that the command really changes the language.
const CarryCase kCarryCases[] = {
    {"EveryFieldToEnglish", 1, res::IDM_LANG_ENGLISH, nullptr, {}},
    {"EveryFieldToJapanese", 2, res::IDM_LANG_JAPANESE, nullptr, {}},
    {"BeltToEnglish", 1, res::IDM_LANG_ENGLISH, "belt-horizontal-kx10-s1.tvx", {}},
    {"BallScrewInOtherUnitsToEnglish",
     1,
     res::IDM_LANG_ENGLISH,
     "ballscrew-vertical-gear.tvx",
     {res::IDM_UNIT_SPEED_RADS, res::IDM_UNIT_TORQUE_KGFCM, res::IDM_UNIT_ANGLE_RAD}},
    {"RotaryToJapanese", 2, res::IDM_LANG_JAPANESE, "rotary-table-rads-kgfcm.tvx", {}},
    {"RotaryInOtherUnitsToJapanese",
     2,
     res::IDM_LANG_JAPANESE,
     "rotary-table-rads-kgfcm.tvx",
     {res::IDM_UNIT_SPEED_RPM, res::IDM_UNIT_TORQUE_NM, res::IDM_UNIT_ANGLE_DEGREE}},
};

// The row's name closes the full test name, as in
// Cases/CarriedToTheOtherLanguage.WithEveryInputUnitAndResult/BeltToEnglish.
INSTANTIATE_TEST_SUITE_P(Cases, CarriedToTheOtherLanguage, ::testing::ValuesIn(kCarryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether the case changed since it was opened or saved survives the switch, which asks nothing
// and saves nothing.
struct ChangedStateCase {
    const char* name;
    bool typed;           // an input typed after the case was opened
    int questionsAtExit;  // in the dialog of the new language
};

void PrintTo(const ChangedStateCase& c, std::ostream* os) {
    *os << c.name;
}

class ChangedState : public ::testing::TestWithParam<ChangedStateCase> {
  protected:
    PrivateSettings settings;
    QTemporaryDir folder;
};

// Reads the speed back from the file itself, not from a dialog. A file that cannot be opened or
// decoded, or has fewer than 34 fields, gives an empty string, so the caller's comparison fails
// without an index out of range.
std::string SpeedStoredIn(const QString& path) {
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const auto fields = DecodeCaseFile(
        std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                       static_cast<std::size_t>(bytes.size())));
    return fields && fields->size() > 33 ? (*fields)[33] : std::string();
}

// In the "Changed" row the speed goes from 100 to 150 before the switch; the new dialog shows 150
// and asks once at exit, and Discard leaves 100 in the file. In the "Unchanged" row nothing is
// asked and both values stay 100.
TEST_P(ChangedState, LivesOnInTheDialogOfTheNewLanguage) {
    const ChangedStateCase& c = GetParam();
    const QString path = folder.filePath(QStringLiteral("case.tvx"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TORVEX_EXAMPLES "/belt-horizontal-kx10-s1.tvx"), path));
    CTorvexApp app(LibraryFolder());
    int atSwitch = 0;
    int atExit = 0;
    QString speed;
    AppDriver driver(app, {[&](CTorvexDlg& d) {
                               // With Save as the answer, an unexpected question at the switch
                               // would also write 150 to the file, which the last check would
                               // notice.
                               Answer(d, CaseChangeAnswer::Save, atSwitch);
                               d.OpenCase(path);
                               if (c.typed) {
                                   // Selecting the text first makes the typed digits replace the
                                   // 100 from the file.
                                   d.Edit(res::IDC_SPEED)->selectAll();
                                   QTest::keyClicks(d.Edit(res::IDC_SPEED), QStringLiteral("150"));
                               }
                               RunCommand(d, res::IDM_LANG_ENGLISH);
                           },
                           [&](CTorvexDlg& d) {
                               speed = d.Edit(res::IDC_SPEED)->text();
                               // Must be set before the exit command, which is what raises the
                               // question.
                               Answer(d, CaseChangeAnswer::Discard, atExit);
                               RunCommand(d, res::IDM_APP_EXIT);
                           }});
    driver.Run();
    EXPECT_EQ(driver.DialogRuns(), 2);
    EXPECT_EQ(atSwitch, 0);
    EXPECT_EQ(atExit, c.questionsAtExit);
    EXPECT_EQ(speed, c.typed ? QStringLiteral("150") : QStringLiteral("100"));
    EXPECT_EQ(SpeedStoredIn(path), "100");
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangedState,
                         ::testing::Values(ChangedStateCase{"Unchanged", false, 0},
                                           ChangedStateCase{"Changed", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The Tools windows shown beside `dialog`, in the order they were opened.
std::vector<QWidget*> ToolWindowsOf(CTorvexDlg& dialog) {
    std::vector<QWidget*> windows;
    // Direct children only, and of these only visible top-level windows: controls embedded in the
    // dialog and windows that are closed or not yet shown do not count.
    for (QWidget* child : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isWindow() && child->isVisible())
            windows.push_back(child);
    return windows;
}

void Choose(CTorvexDlg& dialog, int id, int index) {
    dialog.Combo(id)->setCurrentIndex(index);
    // QComboBox emits `activated` only for a choice made by the user, not for setCurrentIndex, so
    // the signal is sent by hand.
    emit dialog.Combo(id)->activated(index);
}

// The Tools windows open beside the dialog stay open through the switch, where they stood, in
// the new language and following the same case; the main window stays where it was.
TEST(LanguageSwitchToolWindows, StayOpenInPlaceAndFollowTheCase) {
    PrivateSettings settings;
    PrivateSettings::StoreLanguage(1);
    CTorvexApp app(LibraryFolder());
    const QString path = QStringLiteral(TORVEX_EXAMPLES "/belt-horizontal-kx10-s1.tvx");
    const QPoint place(140, 90);
    std::vector<std::pair<QString, QRect>> before;
    std::vector<std::pair<QString, QRect>> after;
    QPoint placed;
    QPoint shownAt;
    QString motorRow;
    AppDriver driver(
        app, {[&](CTorvexDlg& d) {
                  d.OpenCase(path);
                  d.move(place);
                  // The position is read back because move() places the window frame while
                  // geometry() leaves the frame out; `placed` may differ from `place`.
                  placed = d.geometry().topLeft();
                  for (const int command : {res::IDM_TOOLS_ALL_MOTORS, res::IDM_TOOLS_SPEED_TORQUE,
                                            res::IDM_TOOLS_VERDICT_MAP})
                      RunCommand(d, command);
                  // Lets pending show and layout events run, so that the recorded geometries are
                  // the settled ones.
                  QCoreApplication::processEvents();
                  // The class name identifies a window in either language, which its title could
                  // not do.
                  for (QWidget* window : ToolWindowsOf(d))
                      before.emplace_back(QString::fromLatin1(window->metaObject()->className()),
                                          window->geometry());
                  RunCommand(d, res::IDM_LANG_ENGLISH);
              },
              [&](CTorvexDlg& d) {
                  // The windows open again once the new dialog runs.
                  QTRY_COMPARE_WITH_TIMEOUT(ToolWindowsOf(d).size(), std::size_t{3}, 5000);
                  shownAt = d.geometry().topLeft();
                  for (QWidget* window : ToolWindowsOf(d))
                      after.emplace_back(QString::fromLatin1(window->metaObject()->className()),
                                         window->geometry());
                  auto* motors = d.findChild<AllMotorsWindow*>();
                  // The choice is made in the new main dialog; the table of the reopened window
                  // must move its current row along.
                  Choose(d, res::IDC_MOTOR_MODEL, 4);
                  // Goes to column 0 of the current row, whichever column is current.
                  motorRow = motors->Table()->currentIndex().siblingAtColumn(0).data().toString();
                  EXPECT_EQ(motors->windowTitle(), QStringLiteral("All Motors"));
                  d.reject();
              }});
    driver.Run();
    EXPECT_EQ(driver.DialogRuns(), 2);
    EXPECT_EQ(shownAt, placed);
    // Without this, two empty lists would compare equal.
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(after, before);
    // A string_view need not end in a null character, so its length is passed along. The cell may
    // hold other text before the model name, hence endsWith.
    const std::string_view model = MotorRow(4).model;
    EXPECT_TRUE(motorRow.endsWith(QString::fromUtf8(model.data(), std::ssize(model))))
        << motorRow.toStdString();
}

}  // namespace
