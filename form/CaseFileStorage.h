#pragma once

#include <QByteArray>
#include <QString>

#include "base/Expected.h"
#include "casefile/CaseFileLayout.h"

namespace torvex {

// Why a case file could not be read or written.
enum class FileProblem {
    NotFound,            // no file of that name
    FolderNotFound,      // the folder of the path does not exist
    IsDirectory,         // the path names a folder
    AccessDenied,        // no permission to read or to replace the file
    ReadFailed,          // the system refused the read
    WriteFailed,         // the system refused the write (a full disk, a device error, ...)
    NotARegularFile,     // a device, a pipe or a socket: never opened, never replaced
    NameTooLong,         // the path or one of its names is longer than the system allows
    FolderAccessDenied,  // a folder on the path may not be looked into
    FolderNotWritable,   // the file's folder does not let the user save (a new copy replaces it)
    Unusable,            // any other reason the system gives for the path
};

struct FileFailure {
    FileProblem problem;
    QString path;
    QString systemText;  // the system's own words, when it gave any
};

// The first 1000 bytes of a case file (fewer when the file is shorter), opened for reading only:
// a read-only file opens, and a missing file is reported, never created. Only a regular file is
// opened.
Expected<QByteArray, FileFailure> ReadCaseFileStart(const QString& path);

// Puts `image` at the start of the file at `path` and keeps whatever the file holds beyond its
// first 1000 bytes. The new content replaces the file in one step, so a failure on the way
// (a full disk included) leaves the previous file as it was and never a half-written case. Only
// a regular file is replaced; the old tail is copied in chunks, whatever its size.
Expected<void, FileFailure> SaveCaseFileImage(const QString& path, const CaseFileImage& image);

}  // namespace torvex
