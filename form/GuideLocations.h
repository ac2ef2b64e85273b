#pragma once

#include <QString>
#include <QStringList>

#include "res/Resources.h"

namespace torvex {

// The user guide of an interface language: "TorvexGuide_J.pdf" or "TorvexGuide_E.pdf".
QString GuideFileName(res::Language language);

// The folders that hold the guides whatever the current folder: the program's own folder (the
// build puts them there) and the documentation folder of an installed program, reached from the
// program's folder by the path that the build computed for the installed layout.
QStringList ProgramGuideFolders(const QString& programFolder);

// The full path of `name` in each folder, in the order given.
QStringList GuideCandidates(const QString& name, const QStringList& folders);

// The first candidate that is a file; empty when there is none.
QString FirstExistingFile(const QStringList& candidates);

}  // namespace torvex
