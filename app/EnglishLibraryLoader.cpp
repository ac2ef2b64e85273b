/*
 * Joins the folder and the library's file name, encodes the path for the file system and returns
 * Load's result.
 */
#include "app/EnglishLibraryLoader.h"

#include <QDir>
#include <QFile>

namespace torvex {

Expected<res::EnglishLibrary, std::string> LoadEnglishLibrary(const QString& folder) {
    const QString file =
        QDir(folder).absoluteFilePath(QString::fromLatin1(res::kEnglishLibraryFile));
    return res::EnglishLibrary::Load(QFile::encodeName(file).toStdString());
}

}  // namespace torvex
