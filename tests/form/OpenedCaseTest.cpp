// Opening a case file through File > Open leaves the window as torvex-calc reports the file: the
// same inputs (pulse commands written back included), units and result texts, whatever case the
// window held before.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <span>
#include <string>
#include <vector>

#include "casefile/CaseFileCodec.h"
#include "casefile/CaseRecord.h"
#include "engine/CaseInputs.h"
#include "engine/SelectionLists.h"
#include "form/ProgramState.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "tests/TorvexDlgTestAccess.h"
#include "tests/form/FormUser.h"
#include "tools/calc/CaseOpening.h"
#include "tools/calc/CaseReport.h"
#include "tools/calc/Messages.h"
#include "units/ListContents.h"
#include "units/UnitNames.h"

namespace torvex {
namespace {

using namespace res;
using test::FormUser;

constexpr int kPulseItem = 1;  // "pps", "kpps^2" and "pulse" in the motor-motion unit lists

// A case file on disk and its bytes.
struct CaseFile {
    QString name;
    QString path;
    QByteArray bytes;
};

// What torvex-calc makes of one file: the form as its one calculation leaves it, and the report.
struct ToolView {
    CaseRecord record;
    calc::CaseReport report;
};

ToolView SizeInTool(const CaseFile& file) {
    const std::string name = file.name.toStdString();
    const calc::LanguageMessages messages = calc::VerdictMessagesFor(Language::Japanese);
    CaseModel model(messages.verdict, calc::GraphGeometriesOf({}));
    const auto opened = calc::OpenCaseBytes(
        name,
        std::span(reinterpret_cast<const unsigned char*>(file.bytes.constData()),
                  static_cast<std::size_t>(file.bytes.size())),
        model);
    EXPECT_TRUE(opened.has_value()) << (opened ? std::string() : opened.error());
    calc::CaseReport report = calc::ReportOpenedCase(name, model);
    return {model.Record(), std::move(report)};
}

// How a case gives the acceleration: its mode, text and unit item.
struct AccelGiven {
    const char* name;
    int mode;
    const char* text;
    int unitItem;
};

constexpr AccelGiven kAccelInPulses{"100 kpps^2", kAccelerationGiven, "100", kPulseItem};
constexpr AccelGiven kAccelTime{"0.2 s", 1, "0.2", 0};

// A rotary table sized on the motor side in pulses (speed 7457 pps at 2000 ppr, a move of 346
// pulses too short to reach that speed), stored with the given display units.
CaseRecord RotaryPulseCase(const DisplayUnits& units, const AccelGiven& accel) {
    CaseRecord record;
    SizingCase& form = record.form;
    form.motorModel = 6;
    form.mechanism = test::kRotaryTable;
    form.loadWeight = "3";
    form.friction = "0.5";
    form.mechField3 = "40";
    form.motionBasis = test::kMotorMotion;
    form.extForce = "0.2";
    form.speed = "7457";
    form.speedUnit = kPulseItem;
    form.accelMode = accel.mode;
    form.accel = accel.text;
    form.accelUnit = accel.unitItem;
    form.distance = "346";
    form.distanceUnit = kPulseItem;
    form.resolution = "2000";
    form.ppsUnit = "1";
    record.inputReadyMask = INPUT_READY_ALL;
    record.units = units;
    return record;
}

DisplayUnits StoredUnits(int speed, int torque, int angle) {
    return {speed, torque, angle, speed, torque, angle};
}

// A report text as the window shows it: a multi-line control holds its lines without the
// carriage returns.
std::string AsShown(std::string text) {
    std::erase(text, '\r');
    return text;
}

std::string UnitsName(const DisplayUnits& units) {
    return std::string(SpeedUnitName(units.speed)) + " " +
           std::string(TorqueUnitName(units.torque)) + " " +
           std::string(AngleUnitName(units.angle));
}

// A window whose File > Open answers with the file the test names.
class OpenedCase : public ::testing::Test {
  protected:
    OpenedCase() {
        TorvexDlgTestAccess::FileSteps(*form.dialog).chooseOpenPath =
            [this](QWidget*, const QString&, const QString&) { return openPath; };
        TorvexDlgTestAccess::FileSteps(*form.dialog).showError =
            [](QWidget*, const QString& message) { ADD_FAILURE() << message.toStdString(); };
    }

    CaseFile Write(const QString& name, const CaseRecord& record) {
        const CaseFileImage image = EncodeCaseFile(CaptureCaseTexts(record)).value();
        const QString path = dir.filePath(QStringLiteral("case%1.tvx").arg(++written));
        CaseFile file{name, path,
                      QByteArray(reinterpret_cast<const char*>(image.data()),
                                 static_cast<qsizetype>(image.size()))};
        QFile out(file.path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.bytes);
        return file;
    }

    static CaseFile Example(const char* name) {
        const QString path =
            QDir(QStringLiteral(TORVEX_EXAMPLES)).filePath(QString::fromUtf8(name));
        QFile in(path);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << name;
        return {QString::fromUtf8(name), path, in.readAll()};
    }

    void Open(const CaseFile& file) {
        openPath = file.path;
        form.Command(IDM_FILE_OPEN);
    }

    // Every input, unit and result text of the window against the tool's view of the file.
    void ExpectWindowShows(const ToolView& tool) {
        for (std::size_t i = 0; i < kCaseInputs.size(); ++i) {
            const CaseInput& field = kCaseInputs[i];
            const int id = form.dialog->ControlId(field.control);
            // A list the case's mechanism leaves hidden and unfilled keeps the items of an
            // earlier mechanism; the tool cannot know them, and the case does not read it.
            const bool knownList =
                SelectionListSize(static_cast<int>(i), tool.record.form, tool.report.mechanism)
                    .has_value();
            if (field.text) {
                EXPECT_EQ(form.Shown(id).toStdString(), tool.record.form.*field.text)
                    << field.control;
            } else if (knownList) {
                EXPECT_EQ(form.Selected(id), tool.record.form.*field.selection) << field.control;
            }
        }
        const DisplayUnits& units = state.displayUnits;
        EXPECT_EQ(UnitsName(units), UnitsName(tool.record.units));
        EXPECT_EQ(form.Shown(IDC_UNIT_SPEED).toStdString(), SpeedUnitName(units.speed));
        EXPECT_EQ(state.inputReadyMask, tool.record.inputReadyMask);
        ASSERT_TRUE(tool.report.complete);
        for (const auto& [control, text] : tool.report.results)
            EXPECT_EQ(form.Shown(form.dialog->ControlId(control)).toStdString(), AsShown(text))
                << control;
    }

    QTemporaryDir dir;
    ProgramState state;
    FormUser form{state};
    QString openPath;
    int written = 0;  // case files written so far
};

// The reached speed written back by the one calculation of the file stays: opening the case
// used to calculate it again as each stored unit came in, each run reading the previous one's
// write-backs.
TEST_F(OpenedCase, KeepsTheSpeedThatItsOneCalculationWritesBack) {
    const CaseFile file =
        Write(QStringLiteral("pulses in rpm"),
              RotaryPulseCase(StoredUnits(kSpeedRpm, kTorqueNm, kAngleDegree), kAccelTime));
    const ToolView tool = SizeInTool(file);
    ASSERT_EQ(tool.record.form.speed, "3592");
    Open(file);
    EXPECT_EQ(form.Shown(IDC_SPEED), QStringLiteral("3592"));
    ExpectWindowShows(tool);
}

// One window opens case after case, each stored in other units than the one before.
TEST_F(OpenedCase, ShowsWhatTheToolReportsWhateverWasOpenBefore) {
    std::vector<CaseFile> files;
    for (const AccelGiven& accel : {kAccelInPulses, kAccelTime}) {
        for (const int speed : {kSpeedMin, kSpeedRpm, kSpeedRadS}) {
            for (const int torque : {kTorqueNm, kTorqueKgfcm}) {
                for (const int angle : {kAngleDegree, kAngleRad}) {
                    const DisplayUnits units = StoredUnits(speed, torque, angle);
                    files.push_back(Write(
                        QString::fromStdString("pulses, " + UnitsName(units) + ", " + accel.name),
                        RotaryPulseCase(units, accel)));
                }
            }
        }
    }
    const std::vector<CaseFile> pulseFiles = files;
    for (const char* example : {"rotary-table-rads-kgfcm.tvx", "belt-horizontal-kx10-s1.tvx",
                                "ballscrew-vertical-gear.tvx"})
        files.push_back(Example(example));
    files.insert(files.end(), pulseFiles.rbegin(), pulseFiles.rend());

    for (const CaseFile& file : files) {
        SCOPED_TRACE(file.name.toStdString());
        Open(file);
        ExpectWindowShows(SizeInTool(file));
    }
}

}  // namespace
}  // namespace torvex
