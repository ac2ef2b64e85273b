#include "app/EnglishLibraryLoader.h"

#include <QDir>
#include <QFile>

namespace torvex {

namespace {

std::filesystem::path LibraryIn(const QString& folder) {
    const QString file =
        QDir(folder).absoluteFilePath(QString::fromLatin1(res::kEnglishLibraryFile));
    return std::filesystem::path(QFile::encodeName(file).toStdString());
}

}  // namespace

EnglishResources::EnglishResources(const QString& folder) : m_library(LibraryIn(folder)) {}

}  // namespace torvex
