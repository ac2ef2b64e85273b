#include "app/LanguageSetting.h"

#include <QCoreApplication>
#include <QSettings>

namespace torvex {

namespace {

QSettings ProgramSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Torvex"),
                     QCoreApplication::applicationName());
}

const QString kKey = QStringLiteral("Torvex/Loc");

}  // namespace

int ReadLanguageSetting() {
    bool isNumber = false;
    const int language = ProgramSettings().value(kKey).toInt(&isNumber);
    return isNumber ? language : 0;
}

void WriteLanguageSetting(int language) {
    QSettings settings = ProgramSettings();
    settings.setValue(kKey, language);
    settings.sync();
}

}  // namespace torvex
