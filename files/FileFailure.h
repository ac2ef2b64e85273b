#pragma once

#include <filesystem>
#include <string>

// Why a file could not be read or written, as the program tells the user: one list of problems
// for the case files, the pictures and every other file the program writes.
namespace torvex::files {

enum class FileProblem {
    NotFound,            // no file of that name
    FolderNotFound,      // the folder of the path does not exist
    IsFolder,            // the path names a folder
    NotARegularFile,     // a device, a pipe or a socket: never opened, never replaced
    AccessDenied,        // no permission to read the file or to replace it
    FolderAccessDenied,  // a folder on the path may not be looked into
    FolderNotWritable,   // the file's folder does not let the user create the copy that replaces it
    ReadOnlyFileSystem,  // the file lies on a file system mounted read-only
    DiskFull,            // no space left on the disk, or the user's quota is used up
    NameTooLong,         // the path or one of its names is longer than the system allows
    ReadFailed,          // the system refused a read for another reason
    WriteFailed,         // the system refused a write for another reason (a device error, ...)
    OtherContent,        // an existing file that holds something else than what would replace it
                         // (a case saved over a file that is no case); left as it was
    Unusable,            // any other reason the system gives for the path
};

struct FileFailure {
    FileProblem problem;
    std::filesystem::path path;
    int error = 0;  // the system's error number behind the problem; 0 when it gave none

    // The system's own words for `error`; empty when there is none.
    std::string SystemText() const;
};

}  // namespace torvex::files
