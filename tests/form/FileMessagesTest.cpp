/*
 * Checks the wording that FileFailureMessage, CaseNotSavedMessage and CaseNotReadMessage produce
 * from the Japanese and English resources. One table of file problems feeds two tests: a
 * parameterised one that looks at each message by itself, and a plain one that compares the
 * messages with one another. A second table does the same service for errors inside a case file,
 * pairing an error kind and a field number with the label expected in the message. The checks
 * mostly look for fragments, so the text around those can be reworded freely.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>

#include <QStringList>

#include "form/FileMessages.h"
#include "tests/BuiltEnglish.h"

namespace torvex {
namespace {

const res::ResourceSet& Japanese() {
    return res::JapaneseResources();
}

const res::ResourceSet& English() {
    return test::BuiltEnglish();
}

using files::FileProblem;

// The words are fragments that the message has to contain, not whole messages. They are UTF-8 and
// go through QString::fromUtf8 before they are compared.
struct ProblemCase {
    const char* name;
    FileProblem problem;
    const char* japaneseWords;
    const char* englishWords;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name when a case
// fails; without it the parameter would appear as raw bytes.
void PrintTo(const ProblemCase& c, std::ostream* os) {
    *os << c.name;
}

// The plain TEST below shares this name without using the fixture. The parameterised tests are
// registered under the EveryProblem/ prefix, so the two suites do not clash.
class FileFailureMessages : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(FileFailureMessages, NameTheFileAndTheReasonInTheInterfaceLanguage) {
    const ProblemCase& c = GetParam();
    // The space in the path shows that the name is quoted whole. EIO is passed with every problem,
    // even where it would not be the natural cause, because the system's own text has to appear
    // whatever the problem is.
    const files::FileFailure failure{c.problem, "/cases/a b.tvx", EIO};
    const QString japanese = FileFailureMessage(failure, Japanese());
    const QString english = FileFailureMessage(failure, English());
    for (const QString& message : {japanese, english}) {
        EXPECT_TRUE(message.contains(QStringLiteral("\"/cases/a b.tvx\"")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(std::strerror(EIO))))
            << message.toStdString();
    }
    EXPECT_TRUE(japanese.contains(QString::fromUtf8(c.japaneseWords))) << japanese.toStdString();
    EXPECT_TRUE(english.contains(QString::fromUtf8(c.englishWords))) << english.toStdString();
}

// Both tests read this table, so a problem without a row is checked by neither. A row's words may
// also occur in another row's message, as 見つかりません does within フォルダが見つかりません; it is the comparison
// of whole messages below that keeps such a pair apart.
constexpr ProblemCase kProblemCases[] = {
    {"NotFound", FileProblem::NotFound, "見つかりません", "does not exist"},
    {"FolderNotFound", FileProblem::FolderNotFound, "フォルダが見つかりません", "folder"},
    {"IsFolder", FileProblem::IsFolder, "フォルダです", "is a folder"},
    {"NotARegularFile", FileProblem::NotARegularFile, "通常のファイルではありません",
     "not a regular file but a device, pipe or socket"},
    {"AccessDenied", FileProblem::AccessDenied, "権限", "permission"},
    {"FolderAccessDenied", FileProblem::FolderAccessDenied, "フォルダを開く権限",
     "no permission to open the folder"},
    {"FolderNotWritable", FileProblem::FolderNotWritable, "フォルダに書き込む権限",
     "no permission to write in the folder"},
    {"ReadOnlyFileSystem", FileProblem::ReadOnlyFileSystem, "読み取り専用のファイルシステム",
     "read-only file system"},
    {"DiskFull", FileProblem::DiskFull, "ディスクの空き容量が足りません",
     "not enough free space on the disk"},
    {"NameTooLong", FileProblem::NameTooLong, "長さを超えています",
     "longer than the system allows"},
    {"ReadFailed", FileProblem::ReadFailed, "読み込めません", "could not be read"},
    {"WriteFailed", FileProblem::WriteFailed, "書き込めません", "could not be written"},
    {"OtherContent", FileProblem::OtherContent, "ケースファイルではない", "is not a case file"},
    {"Unusable", FileProblem::Unusable, "使用できません", "cannot be used"},
};

INSTANTIATE_TEST_SUITE_P(EveryProblem, FileFailureMessages, ::testing::ValuesIn(kProblemCases),
                         [](const ::testing::TestParamInfo<ProblemCase>& info) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // only letters, digits and underscores, so the rows are named without
                             // spaces.
                             return std::string(info.param.name);
                         });

// Each problem is told in words of its own: a read-only disk or a missing folder is never blamed
// on the free space, and no two problems share a message.
TEST(FileFailureMessages, AreDistinctAndBlameTheFreeSpaceOnlyForAFullDisk) {
    for (const res::ResourceSet* resources : {&Japanese(), &English()}) {
        // The list starts empty for each language: messages have to differ within a language, not
        // across the two.
        QStringList seen;
        for (const ProblemCase& c : kProblemCases) {
            // The path is the same for every row and no error number is given, so a difference
            // between two messages can come only from the problem.
            const QString message = FileFailureMessage({c.problem, "/cases/a.tvx"}, *resources);
            EXPECT_FALSE(seen.contains(message)) << message.toStdString();
            seen << message;
            const bool blamesSpace = message.contains(QStringLiteral("空き容量")) ||
                                     message.contains(QStringLiteral("free space"));
            // The comparison works both ways: the DiskFull message must mention the space, and the
            // others must not.
            EXPECT_EQ(blamesSpace, c.problem == FileProblem::DiskFull) << message.toStdString();
        }
    }
}

// A case the file cannot hold or a file that holds no case names the field by the label the user
// sees, never by the control's internal name.
struct CaseErrorCase {
    const char* name;
    CaseFileErrorKind kind;
    // The field's number in the case file, which the message has to turn into a label: 39 must
    // appear as 「移動距離」 or "Distance".
    int field;
    const char* japaneseLabel;
    const char* englishLabel;
    // Only the Japanese messages are checked for these words; the English ones are checked for the
    // label.
    const char* japaneseWords;
};

void PrintTo(const CaseErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class CaseErrorText : public ::testing::TestWithParam<CaseErrorCase> {};

TEST_P(CaseErrorText, NamesTheFieldByItsLabel) {
    const CaseErrorCase& c = GetParam();
    // Every row gets this same detail text, whatever its kind, and the text holds an internal name
    // on purpose: if it leaked into a message, the IDC_ check below would fail. It also says 20
    // characters while the first row expects 19 文字, so that number has to come from somewhere
    // else.
    const CaseFileError error{c.kind, c.field, "field 39 (IDC_DISTANCE) holds 20 characters"};
    const QString path = QStringLiteral("/cases/a.tvx");
    const QString japanese[] = {CaseNotSavedMessage(path, error, Japanese()),
                                CaseNotReadMessage(path, error, Japanese())};
    const QString english[] = {CaseNotSavedMessage(path, error, English()),
                               CaseNotReadMessage(path, error, English())};
    // The Japanese labels in the table already carry their 「」 brackets. The English labels are
    // bare and get their quotes in the next loop, so Distance is looked for as "Distance".
    for (const QString& message : japanese) {
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.japaneseLabel))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.japaneseWords))) << message.toStdString();
    }
    for (const QString& message : english) {
        EXPECT_TRUE(
            message.contains(QStringLiteral("\"%1\"").arg(QString::fromUtf8(c.englishLabel))))
            << message.toStdString();
    }
    for (const QString& message : {japanese[0], japanese[1], english[0], english[1]}) {
        EXPECT_FALSE(message.contains(QStringLiteral("IDC_"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("\"/cases/a.tvx\""))) << message.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CaseErrorText,
    ::testing::Values(CaseErrorCase{"DistanceTooLong", CaseFileErrorKind::FieldTooLong, 39,
                                    "「移動距離」", "Distance", "19 文字"},
                      CaseErrorCase{"MotorModelUnstorable", CaseFileErrorKind::UnstorableCharacter,
                                    0, "「モータ選択」", "Motor", "保存できない文字"},
                      CaseErrorCase{"TextTooLongAtResolution", CaseFileErrorKind::TextTooLong, 42,
                                    "「分解能」", "Res.", "収まりません"},
                      CaseErrorCase{"SpeedUnitOutOfRange", CaseFileErrorKind::UnitOutOfRange, 47,
                                    "「回転速度」", "Speed", "単位の値"}),
    [](const ::testing::TestParamInfo<CaseErrorCase>& info) {
        return std::string(info.param.name);
    });

// A problem that names no field keeps the codec's account of it.
TEST(CaseErrorText, WithoutAFieldKeepsTheCodecsWords) {
    // The field number -1 stands for no field, so there is no label to show and the detail text is
    // expected as the last line of the message.
    const CaseFileError error{CaseFileErrorKind::TextTooLong, -1, "the texts take 600 characters"};
    for (const res::ResourceSet* resources : {&Japanese(), &English()}) {
        EXPECT_TRUE(CaseNotReadMessage(QStringLiteral("a.tvx"), error, *resources)
                        .endsWith(QStringLiteral("\nthe texts take 600 characters")));
    }
}

}  // namespace
}  // namespace torvex
