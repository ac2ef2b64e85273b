/*
 * Reads and writes the per-user settings through two helpers. ReadSetting tries the named settings
 * first and then those of the program file, while WriteSetting touches only the named ones, so a
 * written value hides an older one.
 */
#include "app/LanguageSetting.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace torvex {

namespace {

QSettings SettingsOf(const QString& application) {
    // Built directly in the caller's object, since a QSettings cannot be copied.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromUtf16(kSettingsOrganisation), application);
}

// The value of `key` in the named settings, else in the settings named after the program file
// (how the application name was taken before it was set).
QVariant ReadSetting(const QString& key) {
    const QVariant named = SettingsOf(QString::fromUtf16(kSettingsApplication)).value(key);
    // Tests that the key exists, not its content: a stored 0 or empty folder still wins over the
    // older settings.
    if (named.isValid())
        return named;
    const QString programFile = QFileInfo(QCoreApplication::arguments().value(0)).fileName();
    // No second place to look. The invalid QVariant makes toInt report failure and toString give
    // an empty string.
    if (programFile.isEmpty() || programFile == QString::fromUtf16(kSettingsApplication))
        return {};
    return SettingsOf(programFile).value(key);
}

void WriteSetting(const QString& key, const QVariant& value) {
    QSettings settings = SettingsOf(QString::fromUtf16(kSettingsApplication));
    settings.setValue(key, value);
    settings.sync();
}

const QString kLanguageKey = QStringLiteral("Torvex/Loc");
const QString kCaseFolderKey = QStringLiteral("Torvex/CaseFolder");

}  // namespace

LanguageSetting ReadLanguageSetting() {
    bool isNumber = false;
    // toInt also converts text, so a "2" read back from a settings file counts as the number 2.
    const int stored = ReadSetting(kLanguageKey).toInt(&isNumber);
    const int number = isNumber ? stored : 0;
    const auto japanese = res::Language::Japanese;
    const auto english = res::Language::English;
    return {number == static_cast<int>(english) ? english : japanese,
            number == 0 || number == static_cast<int>(japanese) ? japanese : english};
}

void WriteLanguageSetting(res::Language language) {
    WriteSetting(kLanguageKey, static_cast<int>(language));
}

QString ReadCaseFolderSetting() {
    return ReadSetting(kCaseFolderKey).toString();
}

void WriteCaseFolderSetting(const QString& folder) {
    WriteSetting(kCaseFolderKey, folder);
}

}  // namespace torvex
