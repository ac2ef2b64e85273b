#pragma once

#include <QString>

#include "res/Resources.h"

// The per-user settings: in group "Torvex" of organisation "Torvex", application "TorvexTool",
// whatever the program file is called. The integer "Loc" is the language (1 Japanese,
// 2 English; 0 when missing); "CaseFolder" is the folder the file dialogs open in.
//
// Earlier builds kept the settings in a file named after the program file as started; a value
// found only there is still read, and the next write puts it into the named file.
namespace torvex {

inline constexpr char16_t kSettingsOrganisation[] = u"Torvex";
inline constexpr char16_t kSettingsApplication[] = u"TorvexTool";

// "Loc" as start-up takes it. Only 2 selects the English resources and only 1 (or no value, 0,
// or one that is no number) the Japanese guide, so a stored value other than 1 and 2 keeps the
// Japanese resources and opens the English guide.
struct LanguageSetting {
    res::Language resources = res::Language::Japanese;
    res::Language guide = res::Language::Japanese;
    bool operator==(const LanguageSetting&) const = default;
};

LanguageSetting ReadLanguageSetting();
void WriteLanguageSetting(res::Language language);

QString ReadCaseFolderSetting();
void WriteCaseFolderSetting(const QString& folder);

}  // namespace torvex
