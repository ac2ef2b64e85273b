/*
 * Adapts the case file functions to Qt: paths go from QString to the file system's encoding, the
 * bytes read become a QByteArray, and failures pass through unchanged.
 */
#include "form/CaseFileStorage.h"

#include <QFile>
#include <filesystem>

#include "casefile/CaseFileIo.h"

namespace torvex {

namespace {

std::filesystem::path SystemPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace

Expected<QByteArray, files::FileFailure> ReadCaseFileStart(const QString& path) {
    const auto read = ReadCaseFileBytes(SystemPath(path));
    if (!read) {
        return Unexpected(read.error());
    }
    // Copies the bytes, since the buffer they lie in is gone once this returns.
    return QByteArray(reinterpret_cast<const char*>(read->data()),
                      static_cast<qsizetype>(read->size()));
}

Expected<void, files::FileFailure> SaveCaseFileImage(const QString& path,
                                                     const CaseFileImage& image) {
    return SaveCaseFile(SystemPath(path), image);
}

}  // namespace torvex
