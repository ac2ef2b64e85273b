#pragma once

#include <QString>

#include "casefile/CaseFileError.h"
#include "files/FileFailure.h"
#include "res/Resources.h"

namespace torvex {

// The messages of the File and Print commands, from the string table of the resources the
// dialog shows. Each names the file and says what went wrong. A file that could not be read or
// written is told as everywhere else (res/FileFailureTexts.h).
QString FileFailureMessage(const files::FileFailure& failure, const res::ResourceSet& resources);
// A form that a case file cannot hold; the file was not touched.
QString CaseNotSavedMessage(const QString& path, const CaseFileError& error,
                            const res::ResourceSet& resources);
// A file whose content is no case; the form was not changed.
QString CaseNotReadMessage(const QString& path, const CaseFileError& error,
                           const res::ResourceSet& resources);
// A file that holds not one case field (an empty file, or no case at all).
QString EmptyCaseMessage(const QString& path, const res::ResourceSet& resources);
// A printer or print file that refused the job.
QString PrintFailedMessage(const QString& printer, const res::ResourceSet& resources);

}  // namespace torvex
