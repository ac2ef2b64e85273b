/*
 * Looks at a path before it is opened and turns the system's error numbers into the problems the
 * user is told. LookUpRegularFile asks for the status, lets ProblemOfKind judge what was found and
 * passes a refusal to FailureOf. That searches a table by error and step, and falls back on a
 * general problem for the step.
 */
#include "files/FileLookup.h"

#include <cerrno>

namespace torvex::files::detail {

namespace {

// What an error number means at a step; the rows without a step hold at every step.
struct ErrorMeaning {
    std::optional<FileStep> step;
    int error;
    FileProblem problem;
};

// FailureOf takes the first row that fits, so a row for one step would have to stand before a
// general row for the same error.
constexpr ErrorMeaning kErrorMeanings[] = {
    {std::nullopt, ENOSPC, FileProblem::DiskFull},
    {std::nullopt, EDQUOT, FileProblem::DiskFull},
    {std::nullopt, EROFS, FileProblem::ReadOnlyFileSystem},
    {std::nullopt, ENAMETOOLONG, FileProblem::NameTooLong},
    {std::nullopt, ENOTDIR, FileProblem::FolderNotFound},
    {std::nullopt, EISDIR, FileProblem::IsFolder},
    {FileStep::LookUp, ENOENT, FileProblem::FolderNotFound},
    {FileStep::LookUp, EACCES, FileProblem::FolderAccessDenied},
    {FileStep::OpenForReading, EACCES, FileProblem::AccessDenied},
    {FileStep::OpenForReading, EPERM, FileProblem::AccessDenied},
    {FileStep::CheckWritable, EACCES, FileProblem::AccessDenied},
    {FileStep::CheckWritable, EPERM, FileProblem::AccessDenied},
    {FileStep::CreateCopy, ENOENT, FileProblem::FolderNotFound},
    {FileStep::CreateCopy, EACCES, FileProblem::FolderNotWritable},
    {FileStep::CreateCopy, EPERM, FileProblem::FolderNotWritable},
    {FileStep::Replace, ENOENT, FileProblem::FolderNotFound},
    {FileStep::Replace, EACCES, FileProblem::FolderNotWritable},
    {FileStep::Replace, EPERM, FileProblem::FolderNotWritable},
};

// What any other error means at each step.
FileProblem OtherProblemAt(FileStep step) {
    switch (step) {
        case FileStep::LookUp:
        case FileStep::CheckWritable:
            return FileProblem::Unusable;
        case FileStep::OpenForReading:
        case FileStep::Read:
            return FileProblem::ReadFailed;
        case FileStep::CreateCopy:
        case FileStep::Write:
        case FileStep::Replace:
            return FileProblem::WriteFailed;
    }
    return FileProblem::Unusable;
}

bool IsFolder(const std::filesystem::path& path) {
    // The parent of a bare name such as "case.txt" is an empty path, which stat refuses, so "."
    // stands for the current folder.
    struct stat status {};
    return ::stat(path.empty() ? "." : path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

// EACCES gives FolderAccessDenied at LookUp but AccessDenied at OpenForReading; EIO at Read has no
// row and becomes ReadFailed.
FileFailure FailureOf(FileStep step, const std::filesystem::path& path, int error) {
    for (const ErrorMeaning& meaning : kErrorMeanings) {
        if (meaning.error == error && (!meaning.step || *meaning.step == step)) {
            return FileFailure{meaning.problem, path, error};
        }
    }
    return FileFailure{OtherProblemAt(step), path, error};
}

std::optional<FileProblem> ProblemOfKind(mode_t mode) {
    if (S_ISDIR(mode)) {
        return FileProblem::IsFolder;
    }
    if (!S_ISREG(mode)) {
        return FileProblem::NotARegularFile;
    }
    return std::nullopt;
}

Expected<std::optional<struct stat>, FileFailure> LookUpRegularFile(
    const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        if (const auto problem = ProblemOfKind(status.st_mode)) {
            return Unexpected(FileFailure{*problem, path});
        }
        return std::optional<struct stat>(status);
    }
    // Saved at once, because the stat inside IsFolder may overwrite errno.
    const int error = errno;
    // ENOENT is reported for a missing file and a missing folder alike. If the parent is a folder,
    // the name is merely free and the result is an empty optional; otherwise FailureOf reports
    // FolderNotFound.
    if (error == ENOENT && IsFolder(path.parent_path())) {
        return std::optional<struct stat>();
    }
    return Unexpected(FailureOf(FileStep::LookUp, path, error));
}

}  // namespace torvex::files::detail
