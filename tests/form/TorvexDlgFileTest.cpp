/*
 * Drives the File commands of a dialog through prepared answers instead of real file dialogs, then
 * compares what the window shows, what the program state holds and which bytes lie on disk. One
 * fixture supplies the temporary folder, the state, the form and the lists that collect messages,
 * captions and offered folders; a test can wire further windows to the same answers. A path is set
 * before the command that asks for it, and an empty path stands for a cancelled dialog. The
 * parameterized suites at the end reuse this fixture for commands that fail and for saves that are
 * refused.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <ostream>
#include <span>

#include "casefile/CaseFileCodec.h"
#include "casefile/CaseRecord.h"
#include "casefile/Utf.h"
#include "engine/SizingResult.h"
#include "files/WriteAll.h"
#include "form/FileCommandSteps.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "tests/FailingWrites.h"
#include "tests/ForeignFiles.h"
#include "tests/TorvexDlgTestAccess.h"
#include "tests/UnprivilegedChild.h"
#include "tests/form/FormUser.h"

namespace torvex {
namespace {

using namespace res;
using test::CompleteRotaryCase;
using test::FormUser;

// A file that cannot be opened gives empty bytes, the same as an empty file, so a comparison with
// bytes known to be non-empty also shows that the file is there.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly drops whatever the file held before. The bytes are flushed when the QFile
// goes out of scope, so they are on disk by the time a command opens the path. The return type is
// void because ASSERT_TRUE returns from the function it stands in.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The QByteArray makes its own copy of the data, so the image may be a temporary, as it is in
// Encode.
QByteArray Bytes(const CaseFileImage& image) {
    return QByteArray(reinterpret_cast<const char*>(image.data()),
                      static_cast<qsizetype>(image.size()));
}

// The field texts of a case file's bytes.
CaseTexts Fields(const QByteArray& bytes) {
    // The bytes must decode as a case, since the result is used without a check of its own; pass
    // the content of a saved file, not arbitrary bytes.
    const auto fields = DecodeCaseFile(
        std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                       static_cast<std::size_t>(bytes.size())));
    CaseTexts texts;
    // The index is the field's number in the file, so the speed is texts[33]. Both limits matter:
    // a short file leaves its later texts empty, and fields beyond the array are dropped.
    for (std::size_t i = 0; i < fields->size() && i < texts.size(); ++i) {
        texts[i] = Utf8ToUtf16((*fields)[i]);
    }
    return texts;
}

// When the codec refuses the texts, value() throws and the test fails here, before anything is
// written.
QByteArray Encode(const CaseTexts& texts) {
    return Bytes(EncodeCaseFile(texts).value());
}

// Every result text the form shows.
std::vector<QString> Results(FormUser& form) {
    // The texts come in the order of kResultFields, so the lists of two windows, or of one window
    // at two moments, compare item by item. Inputs are not among them and need their own checks.
    std::vector<QString> results;
    for (const ResultField& field : kResultFields) {
        results.push_back(form.Shown(form.dialog->ControlId(field.control)));
    }
    return results;
}

// A form whose file dialogs answer with prepared paths and whose messages are collected.
class FileCommands : public ::testing::Test {
  public:
    void SetUp() override { Answer(form); }

    // Separate from SetUp so that a second window can be wired as well. All windows of a test then
    // share openPath and savePath and add to the same lists, which hold the entries in the order
    // the dialogs came.
    void Answer(FormUser& driver) {
        // The steps are given by position, so their order has to follow the members of
        // FileCommandSteps. The open and the save step take the same arguments, and swapping them
        // would still compile. The printer step answers false.
        TorvexDlgTestAccess::FileSteps(*driver.dialog) = {
            [this](QWidget*, const QString& caption, const QString& folder) {
                captions << caption;
                offeredFolders << folder;
                return openPath;
            },
            [this](QWidget*, const QString& caption, const QString& folder) {
                captions << caption;
                offeredFolders << folder;
                return savePath;
            },
            [](QPrinter&, QWidget*) { return false; },
            [this](QWidget*, const QString& message) { messages << message; },
            {},  // a changed case is replaced without a question
        };
    }

    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // The save step reads savePath when the command runs, so it is set first. It keeps its value
    // afterwards: a later Save As given by bare command gets the same path again.
    void SaveAs(FormUser& driver, const QString& path) {
        savePath = path;
        driver.Command(IDM_FILE_SAVE_AS);
    }
    void Open(FormUser& driver, const QString& path) {
        openPath = path;
        driver.Command(IDM_FILE_OPEN);
    }
    bool SaveEnabled(FormUser& driver) {
        return driver.dialog->MenuAction(IDM_FILE_SAVE)->isEnabled();
    }
    // A complete rotary case, calculated and saved as "case.tvx".
    QString SaveCompleteCase(FormUser& driver) {
        // Calculating before the save puts results in the window that tests can compare after
        // reopening. The path is returned whether or not the save worked; a test that depends on
        // it checks messages or the bytes.
        CompleteRotaryCase(driver);
        driver.Click(IDC_CALCULATE);
        SaveAs(driver, Path("case.tvx"));
        return Path("case.tvx");
    }

    QTemporaryDir dir;
    // Members are built in the order they are declared, and form is built from state, so state has
    // to stand before it.
    ProgramState state;
    FormUser form{state};
    QString openPath;
    QString savePath;
    QStringList messages;
    QStringList offeredFolders;  // the folder each file dialog was opened in
    QStringList captions;        // the caption each file dialog was opened under
};

TEST_F(FileCommands, WriteTheCodecImageAndTheSameBytesEveryTime) {
    const QString path = SaveCompleteCase(form);
    ASSERT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    // The record is put together from the window and the state after the save, then encoded apart
    // from the command. Equal bytes thus show that the command stores the inputs, the mask and the
    // units and adds nothing else.
    const CaseRecord record{TorvexDlgTestAccess::CaptureCase(*form.dialog), state.inputReadyMask,
                            state.displayUnits};
    const QByteArray first = ReadAll(path);
    EXPECT_EQ(first, Encode(CaptureCaseTexts(record)));
    EXPECT_EQ(QString::fromStdU16String(Fields(first)[33]), QStringLiteral("60"));
    EXPECT_EQ(QString::fromStdU16String(Fields(first)[46]), QStringLiteral("8191"));

    // A second save of the unchanged case has to give the same bytes, so nothing that varies from
    // save to save may enter the file.
    form.Command(IDM_FILE_SAVE);
    EXPECT_EQ(ReadAll(path), first);
}

TEST_F(FileCommands, ReopenACompleteCaseToTheSameResults) {
    const QString path = SaveCompleteCase(form);
    const std::vector<QString> saved = Results(form);
    // Without this check, two lists of empty results would also count as equal at the end.
    ASSERT_FALSE(saved.front().isEmpty());

    // Moves the window away from the saved case first: other units, and two changes of mechanism
    // that run the list's handler. The results can match afterwards only if Open brings back all
    // that they depend on.
    form.Command(IDM_UNIT_TORQUE_KGFCM);
    form.Command(IDM_UNIT_SPEED_RPM);
    form.Choose(IDC_MECHANISM, test::kBallScrewHorizontal);
    form.Choose(IDC_MECHANISM, test::kBeltHorizontal);
    Open(form, path);

    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(Results(form), saved);
    EXPECT_EQ(form.Shown(IDC_UNIT_TORQUE), QStringLiteral("Nm"));
    EXPECT_EQ(form.Selected(IDC_MECHANISM), test::kRotaryTable);
    EXPECT_TRUE(form.dialog->Control(IDC_CALCULATE)->isEnabled());
}

TEST_F(FileCommands, OpenTheStoredUnitsWithoutConverting) {
    CompleteRotaryCase(form);
    form.Command(IDM_UNIT_SPEED_RADS);
    form.Command(IDM_UNIT_TORQUE_KGFCM);
    form.Command(IDM_UNIT_ANGLE_RAD);
    const QString speed = form.Shown(IDC_SPEED);
    const QString friction = form.Shown(IDC_FRICTION);
    const QString distance = form.Shown(IDC_DISTANCE);
    SaveAs(form, Path("units.tvx"));

    // A window with a state of its own has nothing of the first one, so what it shows after Open
    // comes from the file. The texts were saved in rad/s, kgfcm and rad and must appear as they
    // were, with no conversion from the units the new window started in.
    ProgramState freshState;
    FormUser fresh(freshState);
    Answer(fresh);
    Open(fresh, Path("units.tvx"));

    EXPECT_EQ(fresh.Shown(IDC_SPEED), speed);
    EXPECT_EQ(fresh.Shown(IDC_FRICTION), friction);
    EXPECT_EQ(fresh.Shown(IDC_DISTANCE), distance);
    EXPECT_EQ(fresh.Shown(IDC_UNIT_SPEED), QStringLiteral("rad/s"));
    EXPECT_EQ(fresh.Shown(IDC_UNIT_TORQUE), QStringLiteral("kgfcm"));
    EXPECT_EQ(fresh.Shown(IDC_UNIT_ANGLE), QStringLiteral("rad"));
    EXPECT_EQ(fresh.Shown(IDC_FRICTION_UNIT), QStringLiteral("kgfcm"));
    EXPECT_EQ(fresh.Items(IDC_DISTANCE_UNIT), QStringList{QStringLiteral("rad")});
    EXPECT_EQ(freshState.displayUnits.previousSpeed, kSpeedRadS);
    EXPECT_EQ(freshState.displayUnits.previousTorque, kTorqueKgfcm);
}

TEST_F(FileCommands, ApplyOnlyTheFieldsOfAShortFile) {
    CaseTexts texts = Fields(ReadAll(SaveCompleteCase(form)));
    // The file ends after field 21, the mechanism, which becomes the belt.
    texts[21] = u"0";
    QByteArray bytes = Encode(texts);
    int fieldEnds = 0;
    qsizetype end = 0;
    while (fieldEnds < 22) {
        // A character takes two bytes, low byte first, and each field ends in a carriage return.
        // The field "0" is 30 00 0D 00: the search stops at 0D, and adding 2 steps over it and its
        // zero byte to the next field. After 22 rounds, end lies just behind field 21.
        end = bytes.indexOf('\r', end) + 2;
        ++fieldEnds;
    }
    bytes.truncate(end);
    WriteAll(Path("short.tvx"), bytes);

    ProgramState freshState;
    FormUser fresh(freshState);
    Answer(fresh);
    // Typed before opening, so that the check below can tell a field left alone from one cleared
    // by Open. The speed is field 33, also past the cut; it stays empty as in a new window, and
    // Calculate stays disabled.
    fresh.Type(IDC_PPS_UNIT, QStringLiteral("250"));
    Open(fresh, Path("short.tvx"));

    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(fresh.Selected(IDC_MOTOR_MODEL), 0);
    EXPECT_EQ(fresh.Selected(IDC_MECHANISM), test::kBeltHorizontal);
    EXPECT_EQ(fresh.Shown(IDC_PPS_UNIT), QStringLiteral("250"));  // not in the file
    EXPECT_EQ(fresh.Shown(IDC_SPEED), QString());
    EXPECT_FALSE(fresh.dialog->Control(IDC_CALCULATE)->isEnabled());
    EXPECT_TRUE(SaveEnabled(fresh));
}

TEST_F(FileCommands, IgnoreFieldsAfterTheFiftieth) {
    const QString path = SaveCompleteCase(form);
    const std::vector<QString> saved = Results(form);
    QByteArray bytes = ReadAll(path);
    // Behind the last field the image holds only zero bytes, so the last carriage return in it
    // marks the end of the texts.
    const qsizetype textEnd = bytes.lastIndexOf(QByteArray("\r\0", 2)) + 2;
    // Two more fields, "99" and "1", in ten bytes. The length is passed because the text holds
    // zero bytes, at which a plain C string would end. The literal is split before the 1 because
    // "\01" would be read as a single octal escape.
    const QByteArray extra = QByteArray(
        "9\0"
        "9\0\r\0"
        "1\0\r\0",
        10);
    // Fills up with zeros to 1000 bytes in all, however long the texts are: with textEnd at 300
    // the parts are 300, 10 and 690 bytes.
    bytes = bytes.left(textEnd) + extra + QByteArray(1000 - textEnd - extra.size(), '\0');
    WriteAll(Path("extra.tvx"), bytes);

    ProgramState freshState;
    FormUser fresh(freshState);
    Answer(fresh);
    Open(fresh, Path("extra.tvx"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(Results(fresh), saved);
}

TEST_F(FileCommands, TrustTheStoredMaskOfAFormWithEmptyTexts) {
    CaseTexts texts = Fields(ReadAll(SaveCompleteCase(form)));
    // Empties input texts, the speed in field 33 among them, but leaves the stored mask as it was.
    // The mask read from the file, and not the empty texts, then decides that Calculate is enabled
    // and that opening fills in results.
    for (const int field : {22, 24, 25, 32, 33, 36, 39}) {
        texts[static_cast<std::size_t>(field)].clear();
    }
    WriteAll(Path("empty.tvx"), Encode(texts));

    ProgramState freshState;
    FormUser fresh(freshState);
    Answer(fresh);
    Open(fresh, Path("empty.tvx"));
    EXPECT_EQ(freshState.inputReadyMask, INPUT_READY_ALL);
    EXPECT_TRUE(fresh.dialog->Control(IDC_CALCULATE)->isEnabled());
    EXPECT_FALSE(fresh.Shown(IDC_R_TOTAL_INERTIA).isEmpty());
    EXPECT_EQ(fresh.Shown(IDC_SPEED), QString());
}

TEST_F(FileCommands, StoreAnUnselectedListAsMinusOneAndBringItBack) {
    form.Choose(IDC_MOTOR_MODEL, 0);  // the mechanism list is enabled but nothing is chosen
    form.Type(IDC_RESOLUTION, QString());
    SaveAs(form, Path("unselected.tvx"));
    const CaseTexts texts = Fields(ReadAll(Path("unselected.tvx")));
    EXPECT_EQ(QString::fromStdU16String(texts[21]), QStringLiteral("-1"));
    EXPECT_EQ(QString::fromStdU16String(texts[42]), QString());

    // Both inputs get other values first; otherwise the last two checks would hold even if Open
    // left the list and the text untouched.
    form.Choose(IDC_MECHANISM, test::kRotaryTable);
    form.Type(IDC_RESOLUTION, QStringLiteral("2000"));
    Open(form, Path("unselected.tvx"));
    EXPECT_EQ(form.Selected(IDC_MECHANISM), -1);
    EXPECT_EQ(form.Shown(IDC_RESOLUTION), QString());
}

TEST_F(FileCommands, OpenAReadOnlyCaseWithoutChangingIt) {
    const QString path = SaveCompleteCase(form);
    const QByteArray bytes = ReadAll(path);
    // The permissions do not stop a process running as root from writing, so the test compares the
    // bytes as well and does not rely on a write being refused.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    Open(form, path);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(ReadAll(path), bytes);
    EXPECT_EQ(QFileInfo(path).lastModified(), QFileInfo(path).lastModified());
}

TEST_F(FileCommands, KeepSaveGreyedUntilAConfirmedOpenOrSaveAs) {
    EXPECT_FALSE(SaveEnabled(form));
    // Both dialogs are cancelled here. That must neither enable Save nor leave a file in the
    // folder.
    Open(form, QString());
    SaveAs(form, QString());
    EXPECT_FALSE(SaveEnabled(form));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    const QString a = SaveCompleteCase(form);
    EXPECT_TRUE(SaveEnabled(form));
    // Save follows the path chosen last. After Save As to b, the speed 75 goes to b while a keeps
    // its bytes; after opening a, the speed 80 goes to a.
    const QString b = Path("b.tvx");
    SaveAs(form, b);
    const QByteArray savedA = ReadAll(a);
    form.Type(IDC_SPEED, QStringLiteral("75"));
    form.Command(IDM_FILE_SAVE);
    EXPECT_EQ(ReadAll(a), savedA);
    EXPECT_EQ(QString::fromStdU16String(Fields(ReadAll(b))[33]), QStringLiteral("75"));

    Open(form, a);
    form.Type(IDC_SPEED, QStringLiteral("80"));
    form.Command(IDM_FILE_SAVE);
    EXPECT_EQ(QString::fromStdU16String(Fields(ReadAll(a))[33]), QStringLiteral("80"));
}

TEST_F(FileCommands, BringBackTheTextsOfHiddenInputs) {
    constexpr int kGear = 1;
    constexpr int kNoReducer = 0;
    CompleteRotaryCase(form);
    form.Choose(IDC_RED1_TYPE, kGear);
    form.Type(IDC_RED1_IN, QStringLiteral("3"));
    form.Choose(IDC_RED1_TYPE, kNoReducer);
    // isVisibleTo tells whether the control would show if the dialog did, so the check holds even
    // when the dialog itself is not on the screen. The text was typed while the gear was chosen
    // and has to survive the hiding, the file and the reopening.
    ASSERT_FALSE(form.dialog->Control(IDC_RED1_IN)->isVisibleTo(form.dialog.get()));
    SaveAs(form, Path("hidden.tvx"));

    ProgramState freshState;
    FormUser fresh(freshState);
    Answer(fresh);
    Open(fresh, Path("hidden.tvx"));
    EXPECT_EQ(fresh.Shown(IDC_RED1_IN), QStringLiteral("3"));
    EXPECT_FALSE(fresh.dialog->Control(IDC_RED1_IN)->isVisibleTo(fresh.dialog.get()));
}

TEST_F(FileCommands, StartANewDialogWithSaveGreyedButTheCaseRemembered) {
    const QString path = SaveCompleteCase(form);
    // Both dialogs use one state, so the remembered path is shared, while the enabled Save belongs
    // to the dialog in which a case was opened or saved.
    FormUser next(state);  // a new dialog, before a language switch hands it the case
    EXPECT_FALSE(SaveEnabled(next));
    EXPECT_EQ(state.currentCasePath, path);
}

// A File command that fails, and what the user and the disk see afterwards.
struct FailureCase {
    const char* name;
    std::function<void(FileCommands&)> run;
    const char* namedInMessage;  // a text the message must hold
};

// GoogleTest finds this function by its name and argument type and prints the case's name in a
// failure, where it would otherwise show the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class FileCommandFailure : public FileCommands, public ::testing::WithParamInterface<FailureCase> {
  public:
    using FileCommands::Open;
    using FileCommands::SaveAs;
};

TEST_P(FileCommandFailure, ShowsAMessageAndLosesNothing) {
    const FailureCase& c = GetParam();
    // A saved case that stays on disk, and a form with unsaved input.
    const QString saved = SaveCompleteCase(form);
    const QByteArray savedBytes = ReadAll(saved);
    // From here the window holds 61 and the file 60, so a failed command that reloads the window
    // or writes the file shows up in the checks below.
    form.Type(IDC_SPEED, QStringLiteral("61"));
    const std::vector<QString> results = Results(form);
    const QString path = state.currentCasePath;
    // The folder is made before the entries are listed. The cases put their broken files inside
    // it, and entryList does not look into subfolders, so the list stays equal unless a failed
    // command leaves something beside the saved case.
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    c.run(*this);

    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(QString::fromUtf8(c.namedInMessage)))
        << messages.front().toStdString();
    EXPECT_EQ(form.Shown(IDC_SPEED), QStringLiteral("61"));
    EXPECT_EQ(Results(form), results);
    EXPECT_EQ(ReadAll(saved), savedBytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entries);
    // A failed Open keeps the current path, and so does a failed Save. A failed Save As has
    // already made the chosen path current, so for those two cases the comparison must come out
    // false.
    EXPECT_EQ(state.currentCasePath == path, c.name != std::string("SaveAsMissingFolder") &&
                                                 c.name != std::string("SaveAsFolder"));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, FileCommandFailure,
    ::testing::Values(
        FailureCase{"OpenMissingFile", [](FileCommands& t) { t.Open(t.form, t.Path("none.tvx")); },
                    "none.tvx"},
        FailureCase{"OpenMissingFolder",
                    [](FileCommands& t) { t.Open(t.form, t.Path("gone/none.tvx")); }, "gone"},
        FailureCase{"OpenFolder", [](FileCommands& t) { t.Open(t.form, t.Path("folder")); },
                    "folder"},
        FailureCase{"OpenNotACase",
                    [](FileCommands& t) {
                        WriteAll(t.Path("folder/notes.txt"),
                                 QByteArray("these are notes, not a sizing case\n"));
                        t.Open(t.form, t.Path("folder/notes.txt"));
                    },
                    "notes.txt"},
        FailureCase{"OpenEmptyFile",
                    [](FileCommands& t) {
                        WriteAll(t.Path("folder/empty.tvx"), QByteArray());
                        t.Open(t.form, t.Path("folder/empty.tvx"));
                    },
                    "empty.tvx"},
        FailureCase{"OpenUnknownUnit",
                    [](FileCommands& t) {
                        // Starts from the case the test body has just saved and changes one field,
                        // so nothing but the unit can be the reason for the refusal.
                        CaseTexts texts = Fields(ReadAll(t.Path("case.tvx")));
                        texts[47] = u"7";
                        WriteAll(t.Path("folder/unit.tvx"), Encode(texts));
                        t.Open(t.form, t.Path("folder/unit.tvx"));
                    },
                    "unit.tvx"},
        FailureCase{"SaveAsMissingFolder",
                    [](FileCommands& t) { t.SaveAs(t.form, t.Path("gone/new.tvx")); }, "new.tvx"},
        FailureCase{"SaveAsFolder", [](FileCommands& t) { t.SaveAs(t.form, t.Path("folder")); },
                    "folder"},
        FailureCase{"SaveTooLongField",
                    [](FileCommands& t) {
                        // The twenty digits make the save fail, and the message has to name the
                        // field, not the file. The distance is set to 90 again before the common
                        // checks run.
                        t.form.Type(IDC_DISTANCE, QStringLiteral("12345678901234567890"));
                        t.form.Command(IDM_FILE_SAVE);
                        t.form.Type(IDC_DISTANCE, QStringLiteral("90"));
                    },
                    "「移動距離」"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// The standard file dialog opened in `folder`, answered by typing `name` once it is open; what it
// returns, the filters it offered and the folder it showed first.
struct DialogAnswer {
    QString caption;
    QString path;
    QStringList filters;
    QString startFolder;
};

DialogAnswer AnswerFileDialog(const FileCommandSteps::ChoosePath& step, const QString& folder,
                              const QString& name) {
    DialogAnswer answer;
    // The step blocks until its dialog closes, so the answer has to be queued before the call. The
    // timer fires in the dialog's own event loop, while the locals captured by reference are still
    // alive.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        answer.caption = dialog->windowTitle();
        answer.filters = dialog->nameFilters();
        answer.startFolder = dialog->directory().absolutePath();
        dialog->selectFile(name);
        // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // cast gets past the access rule and still runs the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the Open button
    });
    answer.path = step(nullptr, QStringLiteral("Case file"), folder);
    return answer;
}

TEST_F(FileCommands, StandardDialogsOfferCaseFilesAndAddTheExtension) {
    const FileCommandSteps standard = StandardFileCommandSteps();
    const DialogAnswer saved =
        AnswerFileDialog(standard.chooseSavePath, dir.path(), QStringLiteral("bare"));
    EXPECT_EQ(saved.filters, QStringList{QStringLiteral("TVX Files (*.tvx)")});
    EXPECT_EQ(QFileInfo(saved.path).fileName(), QStringLiteral("bare.tvx"));

    // An open dialog picks a file that exists, so one is put there first. What it holds does not
    // matter, as the test looks only at the path that comes back.
    WriteAll(Path("there.tvx"), QByteArray(1000, '\0'));
    const DialogAnswer opened =
        AnswerFileDialog(standard.chooseOpenPath, dir.path(), QStringLiteral("there.tvx"));
    EXPECT_EQ(opened.filters, QStringList{QStringLiteral("TVX Files (*.tvx)")});
    EXPECT_EQ(opened.path, Path("there.tvx"));
    EXPECT_EQ(saved.startFolder, dir.path());
    EXPECT_EQ(opened.startFolder, dir.path());
    EXPECT_EQ(saved.caption, QStringLiteral("Case file"));
    EXPECT_EQ(opened.caption, QStringLiteral("Case file"));
}

TEST_F(FileCommands, AskForTheFileUnderTheCommandsName) {
    // Both dialogs are cancelled, because the captions they were asked to show are all that counts
    // here.
    Open(form, QString());
    SaveAs(form, QString());
    EXPECT_EQ(captions, (QStringList{QStringLiteral("開く"), QStringLiteral("名前を付けて保存")}));
}

// A changed case is asked about before the file dialog shows, so the user decides on it before
// looking for another; a cancelled question shows no file dialog and keeps the case.
TEST_F(FileCommands, OpenAsksAboutAChangedCaseBeforeTheFileDialog) {
    struct Case {
        CaseChangeAnswer answer;
        QStringList steps;  // the question, then the captions of the file dialogs shown
        bool opened;
    };
    const QString question = QStringLiteral("question");
    const QString saveAs = QStringLiteral("名前を付けて保存");
    const QString open = QStringLiteral("開く");
    const Case cases[] = {
        {CaseChangeAnswer::Save, {question, saveAs, open}, true},
        {CaseChangeAnswer::Discard, {question, open}, true},
        {CaseChangeAnswer::Cancel, {question}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps.join(u' ').toStdString());
        ProgramState freshState;
        FormUser fresh(freshState);
        Answer(fresh);
        // The three windows share the fixture's lists. Captions are cleared for each one, while
        // messages are left to pile up and must still be empty after the last.
        captions.clear();
        // Replaces the empty step that Answer sets. The question goes into the same list as the
        // captions, so a single comparison covers both what was shown and in which order.
        TorvexDlgTestAccess::FileSteps(*fresh.dialog).askToSaveChanges =
            [&](QWidget*, const CaseChangeQuestion&) {
                captions << question;
                return c.answer;
            };
        CompleteRotaryCase(fresh);
        // The case has no file yet, so the answer Save leads through the Save As dialog and needs
        // a path. This is why that row expects three steps.
        savePath = Path("changed.tvx");
        Open(fresh, QStringLiteral(TORVEX_EXAMPLES "/belt-horizontal-kx10-s1.tvx"));
        EXPECT_EQ(captions.join(u" > ").toStdString(), c.steps.join(u" > ").toStdString());
        EXPECT_EQ(fresh.Selected(IDC_MECHANISM),
                  c.opened ? test::kBeltHorizontal : test::kRotaryTable);
        EXPECT_EQ(fresh.Shown(IDC_SPEED), c.opened ? QStringLiteral("100") : QStringLiteral("60"));
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

// Each file dialog opens in the folder of the case chosen last, whichever command chose it and
// whether or not the file could be read; a cancelled dialog changes nothing.
TEST_F(FileCommands, FileDialogsOpenInTheFolderOfTheLastCaseChosen) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("a")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("b")));
    WriteAll(Path("b/broken.tvx"), QByteArray("not a case"));
    CompleteRotaryCase(form);
    struct Step {
        const char* command;
        const char* chosen;  // empty: the user cancels
        const char* folderAfter;
    };
    const Step steps[] = {
        {"SaveAs", "a/one.tvx", "a"},  {"Open", "", "a"},
        {"Open", "a/one.tvx", "a"},    {"SaveAs", "", "a"},
        {"Open", "b/broken.tvx", "b"}, {"SaveAs", "one.tvx", ""},
    };
    // Each dialog is offered the folder left by the step before it, so the expected list runs one
    // ahead of the steps. It starts with an empty folder, as no case has been chosen, and goes on
    // with a four times, then b, then the temporary folder itself.
    QStringList expected{QString()};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.command) + " " + step.chosen);
        const QString chosen = *step.chosen ? Path(step.chosen) : QString();
        if (std::string_view(step.command) == "Open") {
            Open(form, chosen);
        } else {
            SaveAs(form, chosen);
        }
        const QString folderAfter =
            *step.folderAfter ? Path(step.folderAfter) : QDir(dir.path()).absolutePath();
        EXPECT_EQ(state.caseFolder, folderAfter);
        expected << folderAfter;
    }
    // One more dialog, to show the folder that the last step left. With it, seven dialogs match
    // the seven expected entries.
    form.Command(IDM_FILE_OPEN);
    EXPECT_EQ(offeredFolders, expected);
}

TEST_F(FileCommands, RefuseToReplaceAReadOnlyCase) {
    const QString path = SaveCompleteCase(form);
    const QByteArray bytes = ReadAll(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    form.Type(IDC_SPEED, QStringLiteral("61"));
    // Root writes whatever the permissions say, so the Save runs as an ordinary user.
    const int outcome = test::RunAsUnprivilegedUser(dir.path().toStdString(), [&] {
        form.Command(IDM_FILE_SAVE);
        // The messages are checked inside the callback and reach the test as its number: 0 when
        // the single message names the file, 1 or 2 for the failures told below.
        if (messages.size() != 1)
            return 1;
        return messages.front().contains(QStringLiteral("case.tvx")) ? 0 : 2;
    });
    EXPECT_EQ(outcome, 0) << "1: not one message, 2: the message does not name the file";
    EXPECT_EQ(ReadAll(path), bytes);
}

// ---- Saving never destroys a file that is not a case ----------------------------------------

const QByteArray kNotes = QByteArray::fromStdString(test::Notes());
// Just the part of the message that gives the reason, so that the tests can look for it and for
// the file name separately.
const QString kNotACase = QStringLiteral("ケースファイルではない");

TEST_F(FileCommands, RefuseToSaveAsOverAFileThatIsNoCase) {
    CompleteRotaryCase(form);
    // The case is complete and calculated, which leaves the content of the chosen file as the
    // reason to refuse.
    form.Click(IDC_CALCULATE);
    WriteAll(Path("notes.txt"), kNotes);
    SaveAs(form, Path("notes.txt"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(kNotACase)) << messages.front().toStdString();
    EXPECT_TRUE(messages.front().contains(QStringLiteral("notes.txt")));
    EXPECT_EQ(ReadAll(Path("notes.txt")), kNotes);
    // A failed Save As leaves its path current, as any failed Save As does.
    EXPECT_EQ(state.currentCasePath, Path("notes.txt"));
}

struct ReplacedCase {
    const char* name;
    bool byLink;  // the case file became a link to the notes, else the notes themselves
};

void PrintTo(const ReplacedCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveOverAReplacedCase : public FileCommands,
                              public ::testing::WithParamInterface<ReplacedCase> {};

// The case file opened or saved earlier was replaced since: Save finds no case there and leaves
// what it finds.
TEST_P(SaveOverAReplacedCase, RefusesAndLeavesTheFile) {
    const QString path = SaveCompleteCase(form);
    // The path stays current after the file is gone, so the Save below goes straight to whatever
    // has taken its place, without a dialog.
    ASSERT_TRUE(QFile::remove(path));
    if (GetParam().byLink) {
        WriteAll(Path("notes.txt"), kNotes);
        ASSERT_TRUE(QFile::link(Path("notes.txt"), path));
    } else {
        WriteAll(path, kNotes);
    }
    form.Type(IDC_SPEED, QStringLiteral("61"));
    form.Command(IDM_FILE_SAVE);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(kNotACase)) << messages.front().toStdString();
    // Reading follows a link, so this covers the notes behind it as well. The next check shows
    // that the link itself was not replaced by a file of the same content.
    EXPECT_EQ(ReadAll(path), kNotes);
    EXPECT_EQ(QFileInfo(path).isSymLink(), GetParam().byLink);
}

INSTANTIATE_TEST_SUITE_P(Replacements, SaveOverAReplacedCase,
                         ::testing::Values(ReplacedCase{"ByNotes", false},
                                           ReplacedCase{"ByALinkToNotes", true}),
                         [](const ::testing::TestParamInfo<ReplacedCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the name of a new case must not hold spaces or hyphens.
                             return std::string(info.param.name);
                         });

// Root may save over a read-only case; the file stays read-only.
TEST_F(FileCommands, SaveAsOverAReadOnlyCaseAsRootKeepsItReadOnly) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root saves over a file it may not write";
    }
    const QString path = SaveCompleteCase(form);
    const QByteArray before = ReadAll(path);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    form.Type(IDC_SPEED, QStringLiteral("61"));
    SaveAs(form, path);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    // The speed went from 60 to 61, so different bytes prove that the save took place and that the
    // unchanged mode is not just that of an untouched file.
    EXPECT_NE(ReadAll(path), before);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    // The mask removes the file type from st_mode and keeps the permission bits, including the
    // set-id and sticky ones.
    EXPECT_EQ(status.st_mode & 07777, 0444u);
}

// ---- Each reason in its own words -------------------------------------------------------

struct ReasonCase {
    const char* name;
    const char* saveAs;  // the path chosen in Save As; nullptr: Save to the current file
    const char* linkTo;  // what `saveAs` is made a link to first; nullptr: no link
    int refusedWith;     // the error every write meets; 0: writes pass
    const char* words;   // what only this reason's message says
};

void PrintTo(const ReasonCase& c, std::ostream* os) {
    *os << c.name;
}

// Serves both as the list of parameters and as the list of words that a message is tested against,
// so a new reason is also checked against the messages of all the others.
constexpr ReasonCase kReasonCases[] = {
    {"MissingFolder", "gone/new.tvx", nullptr, 0, "のフォルダが見つかりません"},
    {"LinkIntoAMissingFolder", "link.tvx", "gone/new.tvx", 0, "のフォルダが見つかりません"},
    {"ReadOnlyFileSystem", nullptr, nullptr, EROFS, "読み取り専用のファイルシステム"},
    {"DiskFull", nullptr, nullptr, ENOSPC, "ディスクの空き容量が足りません"},
};

class SaveFailureReason : public FileCommands, public ::testing::WithParamInterface<ReasonCase> {};

TEST_P(SaveFailureReason, IsToldInItsOwnWordsAndTheCaseFileIsKept) {
    const ReasonCase& c = GetParam();
    const QString path = SaveCompleteCase(form);
    const QByteArray saved = ReadAll(path);
    if (c.linkTo != nullptr) {
        // The link is made although the folder it points into does not exist. Save As is then
        // given a path in an existing folder, and the missing one comes to light only by following
        // the link.
        ASSERT_TRUE(QFile::link(Path(c.linkTo), Path(c.saveAs)));
    }
    form.Type(IDC_SPEED, QStringLiteral("61"));
    {
        // The replaced write function lasts for this block alone, after the first save has gone
        // through the normal one. Wrapping ::write gives both branches of the choice the same
        // type.
        files::testing::ScopedWriteFunction refusing(c.refusedWith != 0
                                                         ? test::FailAfter(100, c.refusedWith)
                                                         : files::testing::WriteFunction(&::write));
        if (c.saveAs != nullptr) {
            SaveAs(form, Path(c.saveAs));
        } else {
            form.Command(IDM_FILE_SAVE);
        }
    }
    ASSERT_EQ(messages.size(), 1);
    for (const ReasonCase& other : kReasonCases) {
        // Compares the words and not the rows, because the two missing-folder rows share theirs.
        // The message for a full disk, for example, must hold its own words and neither those for
        // a missing folder nor those for a read-only file system.
        EXPECT_EQ(messages.front().contains(QString::fromUtf8(other.words)),
                  std::string_view(other.words) == c.words)
            << other.name << ": " << messages.front().toStdString();
    }
    EXPECT_EQ(ReadAll(path), saved);
}

INSTANTIATE_TEST_SUITE_P(Reasons, SaveFailureReason, ::testing::ValuesIn(kReasonCases),
                         [](const ::testing::TestParamInfo<ReasonCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace torvex
