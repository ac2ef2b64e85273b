#pragma once

#include <QByteArray>
#include <QString>

#include "base/Expected.h"
#include "casefile/CaseFileLayout.h"
#include "files/FileFailure.h"

// The window's access to case files, by the paths its file dialogs give: the reading and the
// saving of the casefile and files layers, which the tools share.
namespace torvex {

// The first 1000 bytes of a case file (fewer when the file is shorter), opened for reading only:
// a read-only file opens, and a missing file is reported, never created. Only a regular file is
// opened.
Expected<QByteArray, files::FileFailure> ReadCaseFileStart(const QString& path);

// Saves `image` at `path` as SaveCaseFile does (casefile/CaseFileIo.h): the file is replaced in
// one step or left as it was, keeps what it holds beyond its first 1000 bytes, and is refused
// when it is not empty and holds no case.
Expected<void, files::FileFailure> SaveCaseFileImage(const QString& path,
                                                     const CaseFileImage& image);

}  // namespace torvex
