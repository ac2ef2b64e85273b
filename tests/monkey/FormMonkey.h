#pragma once

#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/EnglishLibraryLoader.h"
#include "form/ProgramState.h"
#include "model/CaseModel.h"
#include "tests/monkey/FormInvariants.h"
#include "tests/monkey/ToolWindowMonkey.h"

class QWidget;

namespace torvex {
class CTorvexDlg;
}

namespace torvex::monkey {

// A seeded random user of the main dialog, built and wired as the application builds it:
// clicks, typing, keys, list choices, menu commands and Edit commands with random clipboard
// contents, and between them the Tools windows opened, worked and closed. File and print dialogs
// are answered by stubs (paths in a private folder, a PDF printer, errors kept instead of
// shown), any other modal window is cancelled; Help and About, which open windows of their own,
// are left out. A language switch or the end of the dialog starts a new dialog as the
// application would; the question about a changed case gets a random answer. After every action
// the form's rules and what each open Tools window shows are checked, and every few hundred
// actions the finished verdict map; the same seed gives the same actions.
class FormMonkey {
  public:
    explicit FormMonkey(std::uint64_t seed);
    ~FormMonkey();

    // Runs `count` actions. On a broken rule returns a report: the seed, the action's number,
    // the rule and the last actions. A crash prints the same report from its signal handler.
    std::optional<std::string> Run(long count);

    // What the run did: dialogs started, calculations checked against the engine, and the work
    // in the Tools windows.
    std::string Summary() const;

  private:
    // A language switch hands the new dialog the `carried` case of the old one.
    void StartDialog(res::Language language, bool newRun);
    void Act();
    void Record(std::string action);
    std::string Report(const QString& problem) const;

    // The actions.
    void ClickControl();
    void ClickButton();
    // What the current action is about to do, for the rules checked after it.
    void NoteCalculation(QWidget* clicked);
    void NoteUserEdit(bool edits);
    void TypeText();
    void PressKey();
    void ChooseItem();
    void RunMenuCommand();
    void RunEditCommand();
    void MoveWindow();
    // File > Open of one of the example cases, so that the windows beside the dialog see
    // complete cases too.
    void OpenExampleCase();
    void OpenToolWindow();
    void ActInToolWindow();
    // The first rule the last action broke: of the form, of an open Tools window, or, now and
    // then, of the finished verdict map.
    std::optional<QString> BrokenRule();
    // The Tools windows are worked with cases of short texts only; see HoldsLongText.
    void CloseToolWindowsOverLongText();

    // Choices.
    int Pick(int count);
    QWidget* PickShownControl(bool inputsOnly);
    QString RandomText();
    void FillClipboard();

    std::uint64_t m_seed;
    std::mt19937_64 m_random;
    long m_action = 0;
    std::deque<std::string> m_recent;
    QTemporaryDir m_folder;
    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<CaseModel> m_model;  // the case every dialog of a run shows
    // Loaded at the first switch to English and kept, as the application keeps it, for every
    // dialog after it.
    std::optional<Expected<res::EnglishLibrary, std::string>> m_english;
    std::unique_ptr<CTorvexDlg> m_dialog;
    QString m_lastError;
    QString m_exampleToOpen;  // the path File > Open is given, when it is not a random one
    long m_dialogs = 0;
    long m_calculations = 0;
    long m_complete = 0;
    FormSnapshot m_snapshot;  // the form before the current action
    ToolWindowMonkey m_tools;
    long m_modalsCancelled = 0;
    long m_besideToolWindows = 0;  // actions after which a Tools window is shown
    long m_finishedMaps = 0;
    long m_nextFinishedMap = 0;  // the action from which the next finished map is checked
    long m_mapCellsChecked = 0;
};

}  // namespace torvex::monkey
