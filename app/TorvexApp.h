#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/EnglishLibraryLoader.h"
#include "app/LanguageSetting.h"
#include "app/QtTranslation.h"
#include "form/ProgramState.h"
#include "res/Resources.h"

namespace torvex {

class CaseModel;
class CTorvexDlg;

// The application: restores the interface language, loads the English resources, and runs the
// main dialog modally until it ends with a code other than a language switch. A switch stores
// the language, changes the resources and opens a dialog of the other language over the same
// case model, where the dialog before stood and with the Tools windows that were open beside it;
// the case, the current case path and the folder of the file dialogs live on.
class CTorvexApp {
  public:
    // `libraryFolder` is the program's folder: the English resource library is looked for there,
    // and the guides there and in the installed documentation folder. `commandLine` names the
    // case to open once the first window is up.
    explicit CTorvexApp(QString libraryFolder, CommandLine commandLine = {});
    ~CTorvexApp();

    // Runs the whole program and returns the process exit status.
    int InitInstance();

    // With --startup-report: what the start found (library, guides, case), one item a line.
    const QString& StartupReport() const { return m_startupReport; }

    // The dialog of the current modal run (nullptr outside one).
    CTorvexDlg* CurrentDialog() const { return m_dialog.get(); }

  private:
    void UseLanguage(res::Language language);
    void ReportMissingEnglishOnce();
    void CreateDialog();
    void OpenStartCase();
    void WriteStartupReport();

    QString m_libraryFolder;
    CommandLine m_commandLine;
    QStringList m_startMessages;  // with --startup-report, the messages instead of boxes
    QString m_startupReport;
    bool m_startupComplete = false;
    ProgramState m_state;
    LanguageSetting m_language;
    // Declared before everything that may point into the library, so it is unloaded last.
    std::optional<res::EnglishLibrary> m_englishLibrary;
    const res::ResourceSet* m_english = nullptr;
    const res::ResourceSet* m_resources = nullptr;
    std::unique_ptr<CaseModel> m_model;  // the case, which every dialog of the run shows
    std::unique_ptr<CTorvexDlg> m_dialog;
    int m_exitCode = 0;
    bool m_missingEnglishReported = false;
    QtTranslation m_qtTranslation;
};

}  // namespace torvex
