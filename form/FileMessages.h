#pragma once

#include <QString>

#include "casefile/CaseFileError.h"
#include "form/CaseFileStorage.h"

namespace torvex {

// The messages of the File and Print commands, in the interface language (1 Japanese, any other
// value English, as the dialog's m_nLanguage). Each names the file and says what went wrong.
QString FileFailureMessage(const FileFailure& failure, int language);
// A form that a case file cannot hold; the file was not touched.
QString CaseNotSavedMessage(const QString& path, const CaseFileError& error, int language);
// A file whose content is no case; the form was not changed.
QString CaseNotReadMessage(const QString& path, const CaseFileError& error, int language);
// A file that holds not one case field (an empty file, or no case at all).
QString EmptyCaseMessage(const QString& path, int language);
// A printer or print file that refused the job.
QString PrintFailedMessage(const QString& printer, int language);

}  // namespace torvex
