/*
 * Turns a file failure into one readable text. MessageOf picks the string number for the kind of
 * problem, then FileFailureText puts the path into that string and appends the system's reason if
 * there is one. All wording comes from the resource set passed in, so the caller decides the
 * language.
 */
#include "res/FileFailureTexts.h"

#include <string_view>

#include "res/MessageArgs.h"
#include "res/MessageIds.h"

namespace torvex::res {

namespace {

struct ProblemText {
    files::FileProblem problem;
    int message;  // %1 is the file's path
};

// Searched by value, so the order of the rows is free.
constexpr ProblemText kProblemTexts[] = {
    {files::FileProblem::NotFound, IDS_FILE_NOT_FOUND},
    {files::FileProblem::FolderNotFound, IDS_FILE_FOLDER_NOT_FOUND},
    {files::FileProblem::IsFolder, IDS_FILE_IS_FOLDER},
    {files::FileProblem::NotARegularFile, IDS_FILE_NOT_REGULAR},
    {files::FileProblem::AccessDenied, IDS_FILE_ACCESS_DENIED},
    {files::FileProblem::FolderAccessDenied, IDS_FILE_FOLDER_ACCESS_DENIED},
    {files::FileProblem::FolderNotWritable, IDS_FILE_FOLDER_NOT_WRITABLE},
    {files::FileProblem::ReadOnlyFileSystem, IDS_FILE_READ_ONLY_FS},
    {files::FileProblem::DiskFull, IDS_FILE_DISK_FULL},
    {files::FileProblem::NameTooLong, IDS_FILE_NAME_TOO_LONG},
    {files::FileProblem::ReadFailed, IDS_FILE_READ_FAILED},
    {files::FileProblem::WriteFailed, IDS_FILE_WRITE_FAILED},
    {files::FileProblem::OtherContent, IDS_FILE_NOT_A_CASE},
    {files::FileProblem::Unusable, IDS_FILE_UNUSABLE},
};

int MessageOf(files::FileProblem problem) {
    for (const ProblemText& text : kProblemTexts) {
        if (text.problem == problem) {
            return text.message;
        }
    }
    // A problem without a row in the table still gets a message, so a new enumerator needs its own
    // row to be told apart from Unusable.
    return IDS_FILE_UNUSABLE;
}

}  // namespace

std::string FileFailureText(const files::FileFailure& failure, const ResourceSet& resources) {
    std::string text =
        WithArgs(resources.string(MessageOf(failure.problem)), {failure.path.string()});
    // The reason is wrapped in a string of its own. Nothing is inserted between the two texts
    // here, so any space or punctuation that joins them has to be part of IDS_SYSTEM_REASON.
    if (const std::string reason = failure.SystemText(); !reason.empty()) {
        text += WithArgs(resources.string(IDS_SYSTEM_REASON), {reason});
    }
    return text;
}

}  // namespace torvex::res
