#include "form/FileMessages.h"

#include <QDir>
#include <array>

#include "casefile/CaseFileLayout.h"
#include "res/Resources.h"

namespace torvex {

namespace {

constexpr int kJapanese = static_cast<int>(res::Language::Japanese);

struct ProblemText {
    FileProblem problem;
    const char16_t* japanese;
    const char16_t* english;
};

// %1 is the file's path.
constexpr std::array<ProblemText, 11> kProblemTexts{{
    {FileProblem::NotFound, u"ファイル \"%1\" が見つかりません。",
     u"The file \"%1\" does not exist."},
    {FileProblem::FolderNotFound, u"ファイル \"%1\" のフォルダが見つかりません。",
     u"The folder of \"%1\" does not exist."},
    {FileProblem::IsDirectory, u"\"%1\" はフォルダです。ファイルを指定してください。",
     u"\"%1\" is a folder, not a file."},
    {FileProblem::AccessDenied, u"ファイル \"%1\" にアクセスする権限がありません。",
     u"You have no permission to access the file \"%1\"."},
    {FileProblem::ReadFailed, u"ファイル \"%1\" を読み込めませんでした。",
     u"The file \"%1\" could not be read."},
    {FileProblem::WriteFailed,
     u"ファイル \"%1\" に書き込めませんでした。ディスクの空き容量を確認してください。",
     u"The file \"%1\" could not be written. Check the free space on the disk."},
    {FileProblem::NotARegularFile,
     u"\"%1\" は通常のファイルではありません（デバイス、パイプまたはソケットです）。"
     u"ケースファイルを指定してください。",
     u"\"%1\" is not a regular file but a device, pipe or socket. Choose a case file."},
    {FileProblem::NameTooLong, u"ファイル名 \"%1\" は、システムで使える長さを超えています。",
     u"The name \"%1\" is longer than the system allows."},
    {FileProblem::FolderAccessDenied, u"ファイル \"%1\" のフォルダを開く権限がありません。",
     u"You have no permission to open the folder of \"%1\"."},
    {FileProblem::FolderNotWritable,
     u"ファイル \"%1\" のフォルダに書き込む権限がありません。"
     u"保存ではフォルダに新しいファイルを作り、元のファイルと置き換えます。",
     u"You have no permission to write in the folder of \"%1\". Saving writes a new file "
     u"there that replaces the old one."},
    {FileProblem::Unusable, u"ファイル \"%1\" を使用できません。",
     u"The file \"%1\" cannot be used."},
}};

QString Pick(int language, const char16_t* japanese, const char16_t* english) {
    return QString::fromUtf16(language == kJapanese ? japanese : english);
}

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString WithSystemText(QString message, const QString& systemText, int language) {
    if (!systemText.isEmpty()) {
        message += Pick(language, u"\n（%1）", u"\n(%1)").arg(systemText);
    }
    return message;
}

struct CaseErrorText {
    CaseFileErrorKind kind;
    const char16_t* japanese;  // %1 is the field number, %2 its control
};

constexpr std::array<CaseErrorText, 4> kCaseErrorTexts{{
    {CaseFileErrorKind::FieldTooLong,
     u"項目 %1 (%2) の文字数が多すぎます。ケースファイルの 1 項目は 19 文字までです。"},
    {CaseFileErrorKind::TextTooLong,
     u"入力の文字数の合計がケースファイルに収まりません（項目 %1 (%2) まで）。"},
    {CaseFileErrorKind::UnstorableCharacter,
     u"項目 %1 (%2) にケースファイルに保存できない文字があります。"},
    {CaseFileErrorKind::UnitOutOfRange, u"項目 %1 (%2) の単位の値が正しくありません。"},
}};

// What is wrong with the case, in the interface language; the codec's own words in English.
QString CaseErrorDetail(const CaseFileError& error, int language) {
    if (language == kJapanese) {
        for (const CaseErrorText& text : kCaseErrorTexts) {
            if (text.kind == error.kind) {
                const std::string_view control = CaseFieldName(error.field);
                return QString::fromUtf16(text.japanese)
                    .arg(error.field)
                    .arg(QString::fromLatin1(control.data(),
                                             static_cast<qsizetype>(control.size())));
            }
        }
    }
    return QString::fromStdString(error.message);
}

}  // namespace

QString FileFailureMessage(const FileFailure& failure, int language) {
    for (const ProblemText& text : kProblemTexts) {
        if (text.problem == failure.problem) {
            return WithSystemText(
                Pick(language, text.japanese, text.english).arg(Shown(failure.path)),
                failure.systemText, language);
        }
    }
    return Shown(failure.path);
}

QString CaseNotSavedMessage(const QString& path, const CaseFileError& error, int language) {
    return Pick(language, u"ケースを \"%1\" に保存できません。ファイルは変更されていません。\n%2",
                u"The case cannot be saved to \"%1\"; the file was not changed.\n%2")
        .arg(Shown(path), CaseErrorDetail(error, language));
}

QString CaseNotReadMessage(const QString& path, const CaseFileError& error, int language) {
    return Pick(language, u"\"%1\" はケースファイルとして読み込めません。\n%2",
                u"\"%1\" cannot be read as a case file.\n%2")
        .arg(Shown(path), CaseErrorDetail(error, language));
}

QString EmptyCaseMessage(const QString& path, int language) {
    return Pick(language, u"\"%1\" にはケースのデータがありません。", u"\"%1\" holds no case data.")
        .arg(Shown(path));
}

QString PrintFailedMessage(const QString& printer, int language) {
    return Pick(language, u"\"%1\" に印刷できませんでした。", u"Printing to \"%1\" failed.")
        .arg(printer);
}

}  // namespace torvex
