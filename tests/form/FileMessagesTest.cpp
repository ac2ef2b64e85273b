#include <gtest/gtest.h>

#include <ostream>

#include "form/FileMessages.h"

namespace torvex {
namespace {

constexpr int kJapanese = 1;
constexpr int kEnglish = 2;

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
    const QString japanese = FileFailureMessage(failure, kJapanese);
    const QString english = FileFailureMessage(failure, kEnglish);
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

TEST(CaseNotSavedText, NamesTheFieldThatDoesNotFit) {
    const CaseFileError error{CaseFileErrorKind::FieldTooLong, 33,
                              "field 33 (IDC_SPEED) holds 20 characters"};
    const QString japanese = CaseNotSavedMessage(QStringLiteral("/cases/a.tvx"), error, kJapanese);
    EXPECT_TRUE(japanese.contains(QStringLiteral("33 (IDC_SPEED)"))) << japanese.toStdString();
    EXPECT_TRUE(japanese.contains(QString::fromUtf8("19 文字"))) << japanese.toStdString();
    const QString english = CaseNotSavedMessage(QStringLiteral("/cases/a.tvx"), error, kEnglish);
    EXPECT_TRUE(english.contains(QStringLiteral("field 33 (IDC_SPEED) holds 20 characters")));
    EXPECT_TRUE(english.contains(QStringLiteral("not changed")));
}

}  // namespace
}  // namespace torvex
