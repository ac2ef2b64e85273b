// torvex-calc's simulation outputs against what the dialog shows for the same case.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "casefile/CaseRecord.h"
#include "casefile/Utf.h"
#include "dialog/GraphFrame.h"
#include "res/ControlIds.h"
#include "tests/TorvexDlgTestAccess.h"
#include "tests/form/FormUser.h"
#include "tools/calc/CaseReport.h"
#include "tools/calc/GraphPicture.h"
#include "tools/calc/JsonReport.h"
#include "tools/calc/Messages.h"
#include "tools/calc/PictureFile.h"
#include "tools/calc/plot/QtGraphPicture.h"

namespace torvex::test {
namespace {

using namespace res;

// One case for both sides: it is entered in the form, then captured and sized again by the tool.
struct ToolCase {
    const char* name;
    int motor;
    int mechanism;
    int motionBasis;
    int unitItem;  // item of the speed, acceleration and distance unit lists under motor motion
    std::vector<TypedText> typed;
};

// The first case uses motor motion with pulse units, so its commands are rounded and written back.
// The second uses application motion, where the inputs stay as typed.
const ToolCase kToolCases[] = {
    {"rotary table moved in pulses",
     6,
     4,
     1,
     1,
     {{IDC_LOAD_WEIGHT, "3"},
      {IDC_MECH_FIELD3, "40"},
      {IDC_SPEED, "25049"},
      {IDC_ACCEL, "100"},
      {IDC_DISTANCE, "12345.6"}}},
    {"belt horizontal", 0, 0, 0, 0, kWorkedBaseCaseTexts},
};

void Enter(FormUser& user, const ToolCase& c) {
    user.Choose(IDC_MOTOR_MODEL, c.motor);
    user.Choose(IDC_MECHANISM, c.mechanism);
    user.Choose(IDC_MOTION_BASIS, c.motionBasis);
    // The unit lists matter to these cases under motor motion alone, so unitItem is ignored for
    // any other basis.
    if (c.motionBasis == 1) {
        for (int list : {IDC_SPEED_UNIT, IDC_ACCEL_UNIT, IDC_DISTANCE_UNIT})
            user.Choose(list, c.unitItem);
    }
    // Typing comes after the list choices because the mechanism decides what a field such as
    // IDC_MECH_FIELD3 stands for.
    for (const TypedText& field : c.typed)
        user.Type(field.id, QString::fromUtf8(field.text));
}

// The case the form holds, with its readiness mask and units.
CaseRecord RecordOf(FormUser& user, const ProgramState& state) {
    return {TorvexDlgTestAccess::CaptureCase(*user.dialog), state.inputReadyMask,
            state.displayUnits};
}

// A case opened in the tool as its case file would be.
calc::CaseReport SizeInTool(const CaseRecord& record, const calc::CalcOptions& options) {
    std::vector<std::string> fields;
    // The record passes through its text fields, converted from UTF-16 to UTF-8, instead of being
    // handed over as a structure. A value that its text form does not preserve would therefore
    // show up as a difference from the dialog.
    for (const std::u16string& text : CaptureCaseTexts(record))
        fields.push_back(Utf16ToUtf8(text));
    CaseModel model(calc::VerdictMessagesFor({}).verdict, calc::GraphGeometriesOf(options));
    // Non-fatal because GoogleTest's ASSERT macros return without a value and cannot be used in a
    // function that returns a report.
    EXPECT_TRUE(model.OpenFields(fields).has_value());
    return calc::ReportOpenedCase("case.tvx", model);
}

std::string Find(const std::vector<std::pair<std::string_view, std::string>>& texts,
                 std::string_view control) {
    for (const auto& [name, text] : texts) {
        if (name == control)
            return text;
    }
    // A marker instead of an empty text, so that an absent entry cannot match a form field that
    // shows nothing.
    return "(missing)";
}

double ProfileValue(const calc::CaseReport& report, std::string_view name) {
    for (const auto& [field, value] : report.motionProfile) {
        if (field == name)
            return value;
    }
    // A name absent from the report gives -1, which cannot match a full scale of zero or more.
    return -1;
}

TEST(CalcSimulation, DefaultGraphSizesAreTheDialogFrames) {
    ProgramState state;
    FormUser user(state);
    // The sizes are checked twice, in the tool's defaults and in the real frames. Both have to
    // change together, since the load factor depends on the graph size.
    const calc::GraphSize torque = calc::DialogGraphSize("IDC_TORQUE_GRAPH");
    const calc::GraphSize speed = calc::DialogGraphSize("IDC_SPEED_GRAPH");
    EXPECT_EQ(QSize(torque.width, torque.height), QSize(297, 164));
    EXPECT_EQ(QSize(speed.width, speed.height), QSize(297, 170));
    EXPECT_EQ(user.dialog->Graph(GraphKind::Torque)->ClientSize(), QSize(297, 164));
    EXPECT_EQ(user.dialog->Graph(GraphKind::Speed)->ClientSize(), QSize(297, 170));
}

TEST(CalcSimulation, ReportsTheTextsTheFormShows) {
    for (const ToolCase& c : kToolCases) {
        ProgramState state;
        FormUser user(state);
        Enter(user, c);
        // The tool opens the case as typed, before the dialog writes any command back.
        const CaseRecord typed = RecordOf(user, state);
        ASSERT_EQ(state.inputReadyMask, INPUT_READY_ALL) << c.name;
        user.Click(IDC_CALCULATE);
        const calc::CaseReport report = SizeInTool(typed, calc::CalcOptions{});
        ASSERT_TRUE(report.complete) << c.name;
        // Without this an uncalculated form and an empty report entry could agree and the
        // comparisons below would prove nothing.
        ASSERT_FALSE(user.Shown(IDC_R_LOAD_FACTOR).isEmpty()) << c.name;
        EXPECT_EQ(Find(report.results, "IDC_R_LOAD_FACTOR"),
                  user.Shown(IDC_R_LOAD_FACTOR).toStdString());
        EXPECT_EQ(Find(report.results, "IDC_PARAM_P"), user.Shown(IDC_PARAM_P).toStdString());
        EXPECT_EQ(Find(report.results, "IDC_PARAM_S"), user.Shown(IDC_PARAM_S).toStdString());
        EXPECT_EQ(Find(report.results, "IDC_PARAM_A"), user.Shown(IDC_PARAM_A).toStdString());
        EXPECT_EQ(Find(report.results, "IDC_APP_DISTANCE"),
                  user.Shown(IDC_APP_DISTANCE).toStdString());
        EXPECT_EQ(Find(report.results, "IDC_APP_SPEED"), user.Shown(IDC_APP_SPEED).toStdString());
        // Compared exactly, without a tolerance: the tool and the dialog have to arrive at the
        // same double.
        EXPECT_EQ(ProfileValue(report, "torqueFullScale"), state.sizing.profile.torqueFullScale);
        EXPECT_EQ(ProfileValue(report, "torqueFullScaleQuery"),
                  state.sizing.profile.torqueFullScaleQuery);

        // Three inputs are reported as written back for pulse units under motor motion, and none
        // otherwise.
        const bool writesBack = c.motionBasis == 1 && c.unitItem == 1;
        EXPECT_EQ(report.inputs.size(), writesBack ? 3u : 0u) << c.name;
        if (writesBack) {
            EXPECT_EQ(Find(report.inputs, "IDC_SPEED"), user.Shown(IDC_SPEED).toStdString());
            EXPECT_EQ(Find(report.inputs, "IDC_DISTANCE"), user.Shown(IDC_DISTANCE).toStdString());
            EXPECT_EQ(Find(report.inputs, "IDC_ACCEL"), user.Shown(IDC_ACCEL).toStdString());
            // Guards the three comparisons above: the typed 12345.6 must really have been replaced
            // in the form.
            EXPECT_NE(typed.form.distance, user.Shown(IDC_DISTANCE).toStdString());
        }
    }
}

TEST(CalcSimulation, JsonCarriesTheReadoutsAndTheWrittenBackInputs) {
    ProgramState state;
    FormUser user(state);
    Enter(user, kToolCases[0]);
    // Calculate is not clicked; the form only supplies the typed case and the tool computes. The
    // travel becomes 12345.6 + 0.5 = 12346.1, cut to 12346. The search text below spans the whole
    // inputs object, so the order of its keys and its spacing count too.
    const std::string json = calc::JsonReport(SizeInTool(RecordOf(user, state), {}));
    EXPECT_NE(json.find("\"IDC_PARAM_P\": \"12346\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"inputs\": {\"IDC_SPEED\": \"25000\", \"IDC_DISTANCE\": \"12346\", "
                        "\"IDC_ACCEL\": \"100\"}"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"torqueFullScale\": "), std::string::npos);
}

TEST(CalcSimulation, TheGraphSizeChangesTheLoadFactorOnly) {
    ProgramState state;
    FormUser user(state);
    Enter(user, kToolCases[1]);
    calc::CalcOptions small;
    // Only the height differs from the speed graph's default of 297 x 170.
    small.graphSize = {297, 130};
    const calc::CaseReport standard = SizeInTool(RecordOf(user, state), {});
    const calc::CaseReport other = SizeInTool(RecordOf(user, state), small);
    EXPECT_NE(Find(standard.results, "IDC_R_LOAD_FACTOR"),
              Find(other.results, "IDC_R_LOAD_FACTOR"));
    EXPECT_EQ(Find(standard.results, "IDC_PARAM_P"), Find(other.results, "IDC_PARAM_P"));
}

TEST(CalcSimulation, PlotHoldsTheTwoGraphsAsTheDialogDrawsThem) {
    ProgramState state;
    FormUser user(state);
    Enter(user, kToolCases[1]);
    user.Click(IDC_CALCULATE);
    // Capturing after Calculate is harmless for this case, because application motion writes no
    // inputs back.
    const calc::CaseReport report = SizeInTool(RecordOf(user, state), {});
    SimulationInputs in = report.simulation;
    // Set to the Japanese title that the dialog draws; another title would make the pixel
    // comparison fail.
    in.timeTitle = "時間 (sec)";

    // The folder is deleted with this object, so it has to outlive the reading of the picture and
    // the refused write.
    QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath(QStringLiteral("graphs.png")).toStdString();
    calc::QtGraphPicture drawn({297, 170}, {297, 164});
    const auto png = calc::DrawGraphPicture(drawn, in, {297, 164});
    ASSERT_TRUE(png.has_value()) << png.error();
    ASSERT_TRUE(calc::WritePictureFile(path, *png, JapaneseResources()).has_value());
    const QImage picture(QString::fromStdString(path));
    // The speed graph is on top, then a gap of 6 rows, then the torque graph, which so starts at
    // row 176 of 340.
    ASSERT_EQ(picture.size(), QSize(297, 170 + 6 + 164));
    const QImage speed = user.dialog->Graph(GraphKind::Speed)->Image();
    const QImage torque = user.dialog->Graph(GraphKind::Torque)->Image();
    // The loaded file may have another pixel format, and QImage treats images of different formats
    // as unequal even if they look the same.
    EXPECT_EQ(picture.copy(0, 0, 297, 170).convertToFormat(QImage::Format_RGB32), speed);
    EXPECT_EQ(picture.copy(0, 176, 297, 164).convertToFormat(QImage::Format_RGB32), torque);

    // The subfolder does not exist and is not to be created, so writing must fail with the
    // Japanese message for a folder that cannot be found.
    const std::string unwritable = dir.path().toStdString() + "/missing/graphs.png";
    const auto refused = calc::WritePictureFile(unwritable, *png, JapaneseResources());
    ASSERT_FALSE(refused.has_value());
    EXPECT_NE(refused.error().find("のフォルダが見つかりません"), std::string::npos)
        << refused.error();
}

}  // namespace
}  // namespace torvex::test
