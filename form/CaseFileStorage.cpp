#include "form/CaseFileStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace torvex {

namespace {

constexpr qint64 kImageBytes = static_cast<qint64>(kCaseFileBytes);

// The problem a path has before any file is opened, if the path alone tells.
std::optional<FileProblem> ProblemOfPath(const QFileInfo& info, bool mustExist) {
    if (info.isDir()) {
        return FileProblem::IsDirectory;
    }
    if (!info.exists()) {
        if (!info.absoluteDir().exists()) {
            return FileProblem::FolderNotFound;
        }
        if (mustExist) {
            return FileProblem::NotFound;
        }
    }
    return std::nullopt;
}

// Why an existing file would not open for reading.
FileProblem ProblemOfReadOpen(const QFileInfo& info) {
    return info.isReadable() ? FileProblem::ReadFailed : FileProblem::AccessDenied;
}

}  // namespace

std::variant<QByteArray, FileFailure> ReadCaseFileStart(const QString& path) {
    const QFileInfo info(path);
    if (const auto problem = ProblemOfPath(info, true)) {
        return FileFailure{*problem, path, {}};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return FileFailure{ProblemOfReadOpen(info), path, file.errorString()};
    }
    QByteArray bytes = file.read(kImageBytes);
    if (file.error() != QFileDevice::NoError) {
        return FileFailure{FileProblem::ReadFailed, path, file.errorString()};
    }
    return bytes;
}

std::optional<FileFailure> SaveCaseFileImage(const QString& path, const CaseFileImage& image) {
    const QFileInfo info(path);
    if (const auto problem = ProblemOfPath(info, false)) {
        return FileFailure{*problem, path, {}};
    }

    QByteArray tail;
    if (info.exists()) {
        QFile existing(path);
        if (!existing.open(QIODevice::ReadOnly)) {
            return FileFailure{ProblemOfReadOpen(info), path, existing.errorString()};
        }
        if (existing.size() > kImageBytes && existing.seek(kImageBytes)) {
            tail = existing.readAll();
        }
        if (existing.error() != QFileDevice::NoError) {
            return FileFailure{FileProblem::ReadFailed, path, existing.errorString()};
        }
    }

    // Unbuffered, so that a refused write (a full disk) is seen here: a buffered write would
    // fail only inside commit(), which then still replaces the file with the short copy.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const bool denied = file.error() == QFileDevice::PermissionsError ||
                            (info.exists() && !info.isWritable()) ||
                            !QFileInfo(info.absolutePath()).isWritable();
        return FileFailure{denied ? FileProblem::AccessDenied : FileProblem::WriteFailed, path,
                           file.errorString()};
    }
    const QByteArray content =
        QByteArray(reinterpret_cast<const char*>(image.data()), kImageBytes) + tail;
    if (file.write(content) != content.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return FileFailure{FileProblem::WriteFailed, path, reason};
    }
    if (!file.commit()) {
        return FileFailure{FileProblem::WriteFailed, path, file.errorString()};
    }
    return std::nullopt;
}

}  // namespace torvex
