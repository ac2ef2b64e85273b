#include "form/CaseFileStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <memory>
#include <optional>

namespace torvex {

namespace {

constexpr qint64 kImageBytes = static_cast<qint64>(kCaseFileBytes);
// What the part of an old file beyond its case is copied in: memory stays the same whatever the
// file's size.
constexpr qint64 kTailChunkBytes = 256 * 1024;

Unexpected<FileFailure> Failure(FileProblem problem, const QString& path, int error = 0) {
    return Unexpected(FileFailure{problem, path, error != 0 ? qt_error_string(error) : QString()});
}

// The problem a path has when the system cannot look it up, by the system's error number.
struct LookupProblem {
    int error;
    FileProblem problem;
};

constexpr LookupProblem kLookupProblems[] = {
    {ENOTDIR, FileProblem::FolderNotFound},
    {ENAMETOOLONG, FileProblem::NameTooLong},
    {EACCES, FileProblem::FolderAccessDenied},
};

FileProblem ProblemOfLookup(int error) {
    for (const LookupProblem& entry : kLookupProblems) {
        if (entry.error == error) {
            return entry.problem;
        }
    }
    return FileProblem::Unusable;
}

std::optional<FileProblem> ProblemOfKind(mode_t mode) {
    if (S_ISDIR(mode)) {
        return FileProblem::IsDirectory;
    }
    if (!S_ISREG(mode)) {
        return FileProblem::NotARegularFile;
    }
    return std::nullopt;
}

// Whether a regular file exists at the path (links followed, as opening follows them), or why
// the path cannot name a case file. Only the name is looked at: nothing is opened, so a pipe or
// a device is refused without waiting on it or touching it.
Expected<bool, FileFailure> LookUp(const QString& path, bool mustExist) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        if (const auto problem = ProblemOfKind(status.st_mode)) {
            return Failure(*problem, path);
        }
        return true;
    }
    const int error = errno;
    if (error == ENOENT) {
        if (!QFileInfo(path).absoluteDir().exists()) {
            return Failure(FileProblem::FolderNotFound, path);
        }
        if (mustExist) {
            return Failure(FileProblem::NotFound, path);
        }
        return false;
    }
    const FileProblem problem = ProblemOfLookup(error);
    return Failure(problem, path, problem == FileProblem::FolderNotFound ? 0 : error);
}

// Opens an existing regular file for reading. The open never waits (a pipe swapped in after the
// look-up would block it), and the kind is checked again on what was opened.
Expected<std::unique_ptr<QFile>, FileFailure> OpenForReading(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return Failure(
            error == EACCES || error == EPERM ? FileProblem::AccessDenied : FileProblem::ReadFailed,
            path, error);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return Failure(FileProblem::NotARegularFile, path);
    }
    auto file = std::make_unique<QFile>(path);
    file->open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
    return file;
}

// Why the new copy of the file could not be started. It is written beside the file and renamed
// over it, so the folder must let the user create files as well.
FileProblem ProblemOfSaveOpen(const QSaveFile& file, const QFileInfo& info) {
    if (info.exists() && !info.isWritable()) {
        return FileProblem::AccessDenied;
    }
    // A link is saved through: the copy goes beside the file it points to.
    const QString target = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES) {
        return FileProblem::FolderNotWritable;
    }
    return file.error() == QFileDevice::PermissionsError ? FileProblem::AccessDenied
                                                         : FileProblem::WriteFailed;
}

// Copies what `old` holds beyond its first 1000 bytes to the end of `copy` through one buffer
// of a fixed size.
Expected<void, FileFailure> CopyTail(QFile& old, QSaveFile& copy, const QString& path) {
    if (old.size() <= kImageBytes || !old.seek(kImageBytes)) {
        return {};
    }
    QByteArray buffer(kTailChunkBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 count = old.read(buffer.data(), buffer.size());
        if (count < 0) {
            return Unexpected(FileFailure{FileProblem::ReadFailed, path, old.errorString()});
        }
        if (count == 0) {
            return {};
        }
        if (copy.write(buffer.constData(), count) != count) {
            return Unexpected(FileFailure{FileProblem::WriteFailed, path, copy.errorString()});
        }
    }
}

}  // namespace

Expected<QByteArray, FileFailure> ReadCaseFileStart(const QString& path) {
    const auto found = LookUp(path, true);
    if (!found) {
        return Unexpected(found.error());
    }
    const auto opened = OpenForReading(path);
    if (!opened) {
        return Unexpected(opened.error());
    }
    QFile& file = **opened;
    QByteArray bytes = file.read(kImageBytes);
    if (file.error() != QFileDevice::NoError) {
        return Unexpected(FileFailure{FileProblem::ReadFailed, path, file.errorString()});
    }
    return bytes;
}

Expected<void, FileFailure> SaveCaseFileImage(const QString& path, const CaseFileImage& image) {
    const auto found = LookUp(path, false);
    if (!found) {
        return Unexpected(found.error());
    }

    // The old file stays open, so its tail is copied after the new case.
    std::unique_ptr<QFile> old;
    if (*found) {
        auto opened = OpenForReading(path);
        if (!opened) {
            return Unexpected(std::move(opened).error());
        }
        old = std::move(opened).value();
    }

    // Unbuffered, so that a refused write (a full disk) is seen here: a buffered write would
    // fail only inside commit(), which then still replaces the file with the short copy.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return Unexpected(
            FileFailure{ProblemOfSaveOpen(file, QFileInfo(path)), path, file.errorString()});
    }
    const QByteArray start(reinterpret_cast<const char*>(image.data()), kImageBytes);
    Expected<void, FileFailure> written;
    if (file.write(start) != start.size()) {
        written = Unexpected(FileFailure{FileProblem::WriteFailed, path, file.errorString()});
    } else if (old) {
        written = CopyTail(*old, file, path);
    }
    if (!written) {
        file.cancelWriting();
        return written;
    }
    if (!file.commit()) {
        return Unexpected(FileFailure{FileProblem::WriteFailed, path, file.errorString()});
    }
    return {};
}

}  // namespace torvex
