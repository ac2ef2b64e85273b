/*
 * Builds the File and Print error texts by filling string-table templates with a path, a printer
 * name or a field label. The two messages about a bad case share one route: CaseErrorDetail turns
 * the error into a phrase, which then fills the second place of the outer text. Nothing is kept
 * between calls, so the resource set passed in alone decides the wording of the templates.
 */
#include "form/FileMessages.h"

#include <QDir>
#include <array>

#include "base/qt/Utf8Text.h"
#include "res/CaseFieldLabels.h"
#include "res/FileFailureTexts.h"
#include "res/MessageIds.h"

namespace torvex {

namespace {

struct CaseErrorText {
    CaseFileErrorKind kind;
    int message;  // %1 is the label of the field
};

// A kind absent from this table still gets a text: CaseErrorDetail falls back to the error's own
// message.
constexpr std::array<CaseErrorText, 4> kCaseErrorTexts{{
    {CaseFileErrorKind::FieldTooLong, res::IDS_CASE_FIELD_TOO_LONG},
    {CaseFileErrorKind::TextTooLong, res::IDS_CASE_TEXT_TOO_LONG},
    {CaseFileErrorKind::UnstorableCharacter, res::IDS_CASE_UNSTORABLE_CHARACTER},
    {CaseFileErrorKind::UnitOutOfRange, res::IDS_CASE_UNIT_OUT_OF_RANGE},
}};

QString Message(const res::ResourceSet& resources, int id) {
    return FromUtf8(resources.string(id));
}

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// What is wrong with the case, naming the field by its label; the codec's own words for a
// problem with the file as a whole.
QString CaseErrorDetail(const CaseFileError& error, const res::ResourceSet& resources) {
    const std::string_view label = res::CaseFieldLabel(resources, error.field);
    for (const CaseErrorText& text : kCaseErrorTexts) {
        // An empty label would leave a gap where the field's name belongs, so that case takes the
        // fallback too.
        if (text.kind == error.kind && !label.empty()) {
            return Message(resources, text.message).arg(FromUtf8(label));
        }
    }
    return QString::fromStdString(error.message);
}

}  // namespace

QString FileFailureMessage(const files::FileFailure& failure, const res::ResourceSet& resources) {
    return FromUtf8(res::FileFailureText(failure, resources));
}

QString CaseNotSavedMessage(const QString& path, const CaseFileError& error,
                            const res::ResourceSet& resources) {
    // Both values go into one arg call, so a path such as "a%2.tvx" is not itself searched for
    // place markers, as it would be with chained calls.
    return Message(resources, res::IDS_CASE_NOT_SAVED)
        .arg(Shown(path), CaseErrorDetail(error, resources));
}

QString CaseNotReadMessage(const QString& path, const CaseFileError& error,
                           const res::ResourceSet& resources) {
    return Message(resources, res::IDS_CASE_NOT_READ)
        .arg(Shown(path), CaseErrorDetail(error, resources));
}

QString EmptyCaseMessage(const QString& path, const res::ResourceSet& resources) {
    return Message(resources, res::IDS_CASE_EMPTY).arg(Shown(path));
}

QString PrintFailedMessage(const QString& printer, const res::ResourceSet& resources) {
    return Message(resources, res::IDS_PRINT_FAILED).arg(printer);
}

}  // namespace torvex
