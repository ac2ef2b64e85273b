#include <gtest/gtest.h>

#include <ostream>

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

struct ProblemCase {
    const char* name;
    FileProblem problem;
    const char* japaneseWords;
    const char* englishWords;
};

void PrintTo(const ProblemCase& c, std::ostream* os) {
    *os << c.englishWords;
}

class FileFailureText : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(FileFailureText, NamesTheFileAndTheReasonInTheInterfaceLanguage) {
    const ProblemCase& c = GetParam();
    const FileFailure failure{c.problem, QStringLiteral("/cases/a b.tvx"),
                              QStringLiteral("system words")};
    const QString japanese = FileFailureMessage(failure, Japanese());
    const QString english = FileFailureMessage(failure, English());
    for (const QString& message : {japanese, english}) {
        EXPECT_TRUE(message.contains(QStringLiteral("\"/cases/a b.tvx\"")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("system words"))) << message.toStdString();
    }
    EXPECT_TRUE(japanese.contains(QString::fromUtf8(c.japaneseWords))) << japanese.toStdString();
    EXPECT_TRUE(english.contains(QString::fromUtf8(c.englishWords))) << english.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EveryProblem, FileFailureText,
    ::testing::Values(
        ProblemCase{"NotFound", FileProblem::NotFound, "見つかりません", "does not exist"},
        ProblemCase{"FolderNotFound", FileProblem::FolderNotFound, "フォルダが見つかりません",
                    "folder"},
        ProblemCase{"IsDirectory", FileProblem::IsDirectory, "フォルダです", "is a folder"},
        ProblemCase{"AccessDenied", FileProblem::AccessDenied, "権限", "permission"},
        ProblemCase{"ReadFailed", FileProblem::ReadFailed, "読み込めません", "could not be read"},
        ProblemCase{"WriteFailed", FileProblem::WriteFailed, "書き込めません",
                    "could not be written"},
        ProblemCase{"NotARegularFile", FileProblem::NotARegularFile, "通常のファイルではありません",
                    "not a regular file but a device, pipe or socket"},
        ProblemCase{"NameTooLong", FileProblem::NameTooLong, "長さを超えています",
                    "longer than the system allows"},
        ProblemCase{"FolderAccessDenied", FileProblem::FolderAccessDenied, "フォルダを開く権限",
                    "no permission to open the folder"},
        ProblemCase{"FolderNotWritable", FileProblem::FolderNotWritable, "フォルダに書き込む権限",
                    "no permission to write in the folder"},
        ProblemCase{"Unusable", FileProblem::Unusable, "使用できません", "cannot be used"}),
    [](const ::testing::TestParamInfo<ProblemCase>& info) { return std::string(info.param.name); });

// A case the file cannot hold or a file that holds no case names the field by the label the user
// sees, never by the control's internal name.
struct CaseErrorCase {
    const char* name;
    CaseFileErrorKind kind;
    int field;
    const char* japaneseLabel;
    const char* englishLabel;
    const char* japaneseWords;
};

void PrintTo(const CaseErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class CaseErrorText : public ::testing::TestWithParam<CaseErrorCase> {};

TEST_P(CaseErrorText, NamesTheFieldByItsLabel) {
    const CaseErrorCase& c = GetParam();
    const CaseFileError error{c.kind, c.field, "field 39 (IDC_DISTANCE) holds 20 characters"};
    const QString path = QStringLiteral("/cases/a.tvx");
    const QString japanese[] = {CaseNotSavedMessage(path, error, Japanese()),
                                CaseNotReadMessage(path, error, Japanese())};
    const QString english[] = {CaseNotSavedMessage(path, error, English()),
                               CaseNotReadMessage(path, error, English())};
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

// A problem with the file as a whole keeps the codec's account of it.
TEST(CaseErrorText, OfTheWholeFileKeepsTheCodecsWords) {
    const CaseFileError error{CaseFileErrorKind::ReadFailed, -1, "a.tvx: input/output error"};
    for (const res::ResourceSet* resources : {&Japanese(), &English()}) {
        EXPECT_TRUE(CaseNotReadMessage(QStringLiteral("a.tvx"), error, *resources)
                        .endsWith(QStringLiteral("\na.tvx: input/output error")));
    }
}

}  // namespace
}  // namespace torvex
