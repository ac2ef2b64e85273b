/*
 * Works out where a user guide may lie and picks the first place that has it. A file name and a
 * list of folders become candidate paths, and their order is the order of preference.
 */
#include "form/GuideLocations.h"

#include <QDir>
#include <QFileInfo>

namespace torvex {

QString GuideFileName(res::Language language) {
    return language == res::Language::Japanese ? QStringLiteral("TorvexGuide_J.pdf")
                                               : QStringLiteral("TorvexGuide_E.pdf");
}

QStringList ProgramGuideFolders(const QString& programFolder) {
    const QDir program(programFolder);
    // cleanPath folds ".." steps: "/opt/bin" with "../doc" gives "/opt/doc".
    return {program.absolutePath(),
            QDir::cleanPath(program.absoluteFilePath(QStringLiteral(TORVEX_GUIDE_FOLDER)))};
}

QStringList GuideCandidates(const QString& name, const QStringList& folders) {
    QStringList candidates;
    for (const QString& folder : folders)
        candidates << QDir(folder).absoluteFilePath(name);
    return candidates;
}

QString FirstExistingFile(const QStringList& candidates) {
    for (const QString& candidate : candidates)
        if (QFileInfo(candidate).isFile())
            return candidate;
    return {};
}

}  // namespace torvex
