#pragma once

#include <QByteArray>
#include <QString>

#include "base/Expected.h"
#include "res/Resources.h"

namespace torvex {

// Writes a picture drawn into memory (analysis/qt/PictureBytes.h) to `path` with the file writer
// of every saved file: replaced whole or left as it was, never a device, a pipe or a folder. The
// failure is the message to show, in the language of `resources`, with the system's reason.
Expected<void, QString> WritePictureFile(const QString& path, const QByteArray& bytes,
                                         const res::ResourceSet& resources);

}  // namespace torvex
