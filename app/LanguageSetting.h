#pragma once

#include <QString>

// The per-user settings: in group "Torvex" of organisation "Torvex", application "TorvexTool",
// whatever the program file is called. The integer "Loc" is the language (1 Japanese,
// 2 English; 0 when missing); "CaseFolder" is the folder the file dialogs open in.
//
// Earlier builds kept the settings in a file named after the program file as started; a value
// found only there is still read, and the next write puts it into the named file.
namespace torvex {

inline constexpr char16_t kSettingsOrganisation[] = u"Torvex";
inline constexpr char16_t kSettingsApplication[] = u"TorvexTool";

int ReadLanguageSetting();
void WriteLanguageSetting(int language);

QString ReadCaseFolderSetting();
void WriteCaseFolderSetting(const QString& folder);

}  // namespace torvex
