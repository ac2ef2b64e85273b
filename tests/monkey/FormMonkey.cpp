/*
 * Drives the main dialog with random user actions and checks that the form still keeps its rules.
 * Run takes a snapshot, lets Act choose a weighted action, handles the pending events and then
 * either starts a new dialog, if the action ended the old one, or asks BrokenRule for a verdict.
 * Actions add to the snapshot what the rules must know, such as a user edit or a clicked
 * calculation. The random choices made here go through Pick, so a seed and a number of actions
 * describe a run, and both stand in the report of a broken rule or a crash.
 */
#include "tests/monkey/FormMonkey.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <array>
#include <csignal>
#include <cstdio>
#include <vector>

#include "app/EnglishLibraryLoader.h"
#include "app/MainDialog.h"
#include "form/DialogExitCodes.h"
#include "form/TorvexDlg.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "res/VerdictMessages.h"
#include "tests/TorvexDlgTestAccess.h"
#include "tests/monkey/FormInvariants.h"
#include "tests/monkey/ModalCanceller.h"
#include "tests/monkey/ToolWindowInvariants.h"
#include "tests/monkey/UserTyping.h"

namespace torvex::monkey {

namespace {

constexpr std::size_t kRecentActions = 25;

// Out of this many actions after one in a Tools window, all but one stay in the Tools windows.
constexpr int kStayInToolWindow = 3;

// The verdict map, while it is shown, is let finish and checked whole after this many actions.
constexpr long kFinishedMapEvery = 300;

// Typed texts: numbers of every form, full-width digits, huge and tiny numbers, words.
const std::array<const char*, 34> kTexts{
    "0",      "1",        "100",   "12.5",     "-3.25",  "0.0",    "-0",     "+0",       "0e5",
    "1e3",    "2.5E-3",   "1e308", "1e309",    "-1e400", "1e-400", "0.0001", "99999999", ".5",
    "5.",     "1,000",    " 12",   "12 ",      "0x1F",   "nan",    "inf",    "-inf",     "abc",
    "１２３", "１２．５", "－５",  "モーター", "😀",      "e",      "",
};

// One key press. The edits flag goes into the snapshot through NoteUserEdit, and while it is false
// BrokenEditRule does not judge the press. Space counts as an edit, since it types a character.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
    bool edits;  // changes the text of an input edit that has the focus
};

// Keys a user presses in the focused control. F4 and Alt+Down, which only open lists, and
// Escape, which ends the dialog, are among them.
const std::array<Key, 22> kKeys{{
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace", true},
    {Qt::Key_Delete, Qt::NoModifier, "Delete", true},
    {Qt::Key_Left, Qt::NoModifier, "Left", false},
    {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right", false},
    {Qt::Key_Home, Qt::NoModifier, "Home", false},
    {Qt::Key_End, Qt::ShiftModifier, "Shift+End", false},
    {Qt::Key_Up, Qt::NoModifier, "Up", false},
    {Qt::Key_Down, Qt::NoModifier, "Down", false},
    {Qt::Key_Tab, Qt::NoModifier, "Tab", false},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab", false},
    {Qt::Key_Space, Qt::NoModifier, "Space", true},
    {Qt::Key_Return, Qt::NoModifier, "Return", false},
    {Qt::Key_Escape, Qt::NoModifier, "Escape", false},
    {Qt::Key_F4, Qt::NoModifier, "F4", false},
    {Qt::Key_Down, Qt::AltModifier, "Alt+Down", false},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A", false},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z", true},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z", true},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X", true},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C", false},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V", true},
    {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert", true},
}};

// Commands that open windows of their own (the guide viewer or its message, the About box).
bool OpensItsOwnWindow(int command) {
    return command == res::IDM_HELP_MANUAL || command == res::IDM_APP_ABOUT;
}

// Commands that end the dialog; a new one starts with an empty form, or after a language switch
// with the case of the old one.
bool EndsTheDialog(int command) {
    return command == res::IDM_APP_EXIT || command == res::IDM_LANG_JAPANESE ||
           command == res::IDM_LANG_ENGLISH;
}

// Out of this many picks of a key or a command that ends the dialog, one is kept, so that the
// form gets filled in between.
constexpr int kEndingDamping = 10;

const std::array<int, 4> kEditCommands{res::IDM_EDIT_CUT, res::IDM_EDIT_COPY, res::IDM_EDIT_PASTE,
                                       res::IDM_EDIT_CLEAR};

// What the crash handler prints: the run that was going on.
const FormMonkey* g_running = nullptr;
std::string (*g_describe)(const FormMonkey&) = nullptr;

extern "C" void ReportCrash(int signal) {
    if (g_running != nullptr && g_describe != nullptr) {
        const std::string report = g_describe(*g_running);
        std::fprintf(stderr, "\nmonkey: signal %d\n%s\n", signal, report.c_str());
    }
    // With the default action restored, raising the signal again ends the process as the crash
    // would have, so the caller still sees which signal it was and no second report is printed.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

// Builds the folder of files that the dialogs open and save, then the first dialog. The Tools
// window driver gets Pick, Record and RandomText as callbacks, so what it draws and records
// through them joins the same random sequence and the same list of actions.
FormMonkey::FormMonkey(std::uint64_t seed)
    : m_seed(seed),
      m_random(seed),
      m_tools({[this](int count) { return Pick(count); },
               [this](std::string action) { Record(std::move(action)); },
               [this] { return RandomText(); }}) {
    // Copies, since Save writes back to the case opened last.
    for (const QString& example :
         QDir(QStringLiteral(TORVEX_EXAMPLES)).entryList({QStringLiteral("*.tvx")}))
        QFile::copy(QStringLiteral(TORVEX_EXAMPLES "/") + example, m_folder.filePath(example));
    QFile refused(m_folder.filePath(QStringLiteral("refused.tvx")));
    refused.open(QIODevice::WriteOnly);
    refused.write(QByteArray(1000, '7'));  // one field far longer than a field may be
    QFile empty(m_folder.filePath(QStringLiteral("empty.tvx")));
    empty.open(QIODevice::WriteOnly);
    StartDialog(res::Language::Japanese, true);
}

FormMonkey::~FormMonkey() {
    // A crash after this point must not be described by a monkey that is gone.
    g_running = nullptr;
}

// Replaces the dialog. The old one moves into a local variable and lives until the end, so that in
// a language switch the new dialog can take its place on the same model and state. With newRun all
// three are made anew, in an order where nothing outlives what it refers to.
void FormMonkey::StartDialog(res::Language language, bool newRun) {
    // A language switch shows the same case in the other language; a new run starts anew.
    std::unique_ptr<CTorvexDlg> before = std::move(m_dialog);
    ++m_dialogs;
    const bool inEnglish = language == res::Language::English;
    // The library is loaded once, at the first switch to English. If loading gives nothing, that
    // is remembered too, and the dialog gets the Japanese resources.
    if (inEnglish && !m_english)
        m_english.emplace(LoadEnglishLibrary(QCoreApplication::applicationDirPath()));
    const res::ResourceSet* english = inEnglish && *m_english ? &(*m_english)->Set() : nullptr;
    const res::ResourceSet& resources = english ? *english : res::JapaneseResources();
    if (newRun) {
        before.reset();  // the dialog goes before the model it shows
        m_model.reset();
        // The old model is already gone here, as it works on the state that this line replaces;
        // the new one is built on the new state.
        m_state = std::make_unique<ProgramState>();
        m_model = std::make_unique<CaseModel>(*m_state, res::VerdictMessagesOf(resources),
                                              GraphGeometries{});
    }
    m_dialog =
        MakeMainDialog(*m_state, *m_model, resources, QCoreApplication::applicationDirPath());
    if (before && !newRun)
        TakePlaceOf(*before, *m_dialog);
    m_dialog->SetInterfaceLanguage(language);
    const QString folder = m_folder.path();
    // Besides example cases the choices hold the folder itself, a path in a missing folder and the
    // two bad files, so that failed opening gets its turn. A save in the same run can create a.tvx
    // and b.tvx.
    const QStringList openPaths{QString(),
                                folder + QStringLiteral("/a.tvx"),
                                folder + QStringLiteral("/b.tvx"),
                                folder + QStringLiteral("/refused.tvx"),
                                folder + QStringLiteral("/empty.tvx"),
                                folder,
                                folder + QStringLiteral("/missing/c.tvx"),
                                folder + QStringLiteral("/belt-horizontal-kx10-s1.tvx"),
                                folder + QStringLiteral("/ballscrew-vertical-gear.tvx"),
                                folder + QStringLiteral("/rotary-table-rads-kgfcm.tvx")};
    const QStringList savePaths{QString(), folder + QStringLiteral("/a.tvx"),
                                folder + QStringLiteral("/b.tvx"), folder,
                                folder + QStringLiteral("/missing/c.tvx")};
    // The steps belong to the dialog just made, so each new one needs them again. The lambda
    // copies the list of paths because it is called after this function has returned. A path set
    // by OpenExampleCase comes first and uses no random number.
    TorvexDlgTestAccess::FileSteps(*m_dialog).chooseOpenPath =
        [this, openPaths](QWidget*, const QString&, const QString&) {
            return !m_exampleToOpen.isEmpty() ? m_exampleToOpen
                                              : openPaths[Pick(static_cast<int>(openPaths.size()))];
        };
    TorvexDlgTestAccess::FileSteps(*m_dialog).chooseSavePath =
        [this, savePaths](QWidget*, const QString&, const QString&) {
            return savePaths[Pick(static_cast<int>(savePaths.size()))];
        };
    // Printing goes to a PDF file and needs no printer. The step agrees one time in four and
    // otherwise acts as if the user had cancelled.
    TorvexDlgTestAccess::FileSteps(*m_dialog).choosePrinter = [this](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_folder.filePath(QStringLiteral("print.pdf")));
        return Pick(4) == 0;
    };
    TorvexDlgTestAccess::FileSteps(*m_dialog).showError = [this](QWidget*, const QString& message) {
        m_lastError = message;
    };
    TorvexDlgTestAccess::FileSteps(*m_dialog).askToSaveChanges = [this](QWidget*,
                                                                        const CaseChangeQuestion&) {
        constexpr CaseChangeAnswer kAnswers[] = {CaseChangeAnswer::Save, CaseChangeAnswer::Discard,
                                                 CaseChangeAnswer::Cancel};
        // The number in the record is the place in kAnswers: 0 saves, 1 discards, 2 cancels.
        const int answer = Pick(3);
        Record("answer the question about the changed case with " + std::to_string(answer));
        return kAnswers[answer];
    };
    m_dialog->show();
    QApplication::setActiveWindow(m_dialog.get());
}

// Gives a number from 0 to count - 1. The count must be at least 1, since the distribution needs a
// range that is not empty. One draw more or less shifts all that follow, so a change in the number
// of draws makes an old seed run differently.
int FormMonkey::Pick(int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(m_random);
}

// Numbers the entry with the action going on, so several entries can carry the same number, such
// as a clipboard line and the key that pastes. The actions here record themselves before they act,
// so a crash report can show the one that crashed.
void FormMonkey::Record(std::string action) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "text" + string.
    std::string entry("#");
    entry += std::to_string(m_action);
    entry += ' ';
    entry += action;
    m_recent.push_back(std::move(entry));
    if (m_recent.size() > kRecentActions)
        m_recent.pop_front();
}

// The loop counts actions from 0, so a rerun that includes the failing one needs one more: a rule
// broken in action 41 gives 42 in the rerun line. ReportCrash prints this text too, by way of
// g_describe.
std::string FormMonkey::Report(const QString& problem) const {
    std::string report =
        "monkey: seed " + std::to_string(m_seed) + ", action " + std::to_string(m_action) + ": " +
        problem.toStdString() + "\nrerun: TORVEX_MONKEY_SEED=" + std::to_string(m_seed) +
        " TORVEX_MONKEY_ACTIONS=" + std::to_string(m_action + 1) + "\nlast actions:";
    for (const std::string& action : m_recent)
        report += "\n  " + action;
    return report;
}

std::string FormMonkey::Summary() const {
    return "monkey: seed " + std::to_string(m_seed) + ", " + std::to_string(m_action) +
           " actions, " + std::to_string(m_dialogs) + " dialogs, " +
           std::to_string(m_calculations) + " calculations checked, " + std::to_string(m_complete) +
           " actions on a complete form, " + std::to_string(m_besideToolWindows) +
           " with Tools windows open, " + m_tools.Summary() + ", " +
           std::to_string(m_modalsCancelled) + " modal windows cancelled, " +
           std::to_string(m_finishedMaps) + " finished maps with " +
           std::to_string(m_mapCellsChecked) + " cells checked";
}

// Picks among the visible controls of the dialog template, or returns null when there is none.
// With inputsOnly it returns line edits that accept typing; for a list that is the edit inside it.
QWidget* FormMonkey::PickShownControl(bool inputsOnly) {
    std::vector<QWidget*> shown;
    for (const res::ControlTemplate& row : m_dialog->Resources().mainDialog->controls) {
        QWidget* control = row.id >= 0 ? m_dialog->Control(row.id) : nullptr;
        if (control == nullptr || !control->isVisible())
            continue;
        if (inputsOnly) {
            // A list that cannot be typed in has no line edit, so the null reaches the test below
            // and drops the list.
            if (auto* combo = qobject_cast<QComboBox*>(control))
                control = combo->lineEdit();
            auto* edit = qobject_cast<QLineEdit*>(control);
            if (edit == nullptr || edit->isReadOnly() || !edit->isEnabled())
                continue;
        }
        shown.push_back(control);
    }
    return shown.empty() ? nullptr
                         : shown[static_cast<std::size_t>(Pick(static_cast<int>(shown.size())))];
}

// One text in four is a number of 1 to 60 digits, half of these negative; one in four is a plain
// number from -1000 to 98999; the other half come from kTexts.
QString FormMonkey::RandomText() {
    switch (Pick(4)) {
        case 0: {  // a number with many digits
            QString digits;
            const int length = 1 + Pick(60);
            for (int i = 0; i < length; ++i)
                digits += QChar(u'0' + Pick(10));
            return Pick(2) ? digits : QStringLiteral("-") + digits;
        }
        case 1:  // a plain number
            return QString::number(Pick(100000) - 1000);
        default:
            return QString::fromUtf8(kTexts[static_cast<std::size_t>(Pick(kTexts.size()))]);
    }
}

// Cases 0 to 5 are fixed contents, among them none at all, data without plain text and several
// lines, which a one-line edit has to cope with. The seventh is a RandomText.
void FormMonkey::FillClipboard() {
    QClipboard* clipboard = QApplication::clipboard();
    switch (Pick(7)) {
        case 0:
            Record("clipboard: empty");
            clipboard->clear();
            break;
        case 1: {
            Record("clipboard: an image only");
            // The clipboard takes ownership in setMimeData, so the object is not deleted here.
            auto* data = new QMimeData;
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            data->setImageData(image);
            clipboard->setMimeData(data);
            break;
        }
        case 2:
            Record("clipboard: 200000 digits");
            clipboard->setText(QString(200000, u'7'));
            break;
        case 3:
            Record("clipboard: text with CR and NUL");
            // The length of 8 is given because the NUL would otherwise end the text after five
            // characters: 1, 2, CR, 3, 4. The literal is in two parts because \0 directly followed
            // by 56 would be read as one octal escape, \056, a full stop.
            clipboard->setText(
                QString::fromUtf16(u"12\r34\0"
                                   u"56",
                                   8));
            break;
        case 4:
            Record("clipboard: lines");
            clipboard->setText(QStringLiteral("1\n2\r\n3"));
            break;
        case 5: {
            Record("clipboard: HTML only");
            auto* data = new QMimeData;
            data->setHtml(QStringLiteral("<b>5</b>"));
            clipboard->setMimeData(data);
            break;
        }
        default: {
            const QString text = RandomText();
            Record("clipboard: \"" + text.toStdString() + "\"");
            clipboard->setText(text);
            break;
        }
    }
}

void FormMonkey::ClickControl() {
    QWidget* control = PickShownControl(false);
    if (control == nullptr)
        return;
    Record("click " + control->objectName().toStdString());
    if (qobject_cast<QComboBox*>(control)) {
        control->setFocus(Qt::MouseFocusReason);  // a click would only open its list
        return;
    }
    // Before the click, because the calculation may replace some of the inputs it was given.
    NoteCalculation(control);
    // The point lies inside the control. A width or height of 0 is raised to 1, since Pick needs a
    // count of at least 1.
    const QPoint at(Pick(std::max(1, control->width())), Pick(std::max(1, control->height())));
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
}

// Takes the focus and its text anew, because the action may have moved the focus since
// TakeSnapshot. It must be called after the focus is set and before the text changes; otherwise
// BrokenEditRule would compare the wrong edit or miss the change.
void FormMonkey::NoteUserEdit(bool edits) {
    m_snapshot.focus = QApplication::focusWidget();
    auto* edit = qobject_cast<QLineEdit*>(m_snapshot.focus);
    m_snapshot.focusText = edit != nullptr ? edit->text() : QString();
    m_snapshot.userEdit = edits;
}

// Only an enabled Calculate button counts, since a disabled one calculates nothing. Without this
// note BrokenResultRule has no inputs to start from and passes.
void FormMonkey::NoteCalculation(QWidget* clicked) {
    if (clicked == m_dialog->Control(res::IDC_CALCULATE) && clicked->isEnabled()) {
        // The button's handler starts by taking the texts of the controls, as here.
        m_dialog->UpdateData(true);
        m_snapshot.calculatedFrom = TorvexDlgTestAccess::CaptureCase(*m_dialog);
    }
}

void FormMonkey::ClickButton() {
    std::vector<QPushButton*> buttons;
    for (const res::ControlTemplate& row : m_dialog->Resources().mainDialog->controls) {
        auto* button =
            row.id >= 0 ? qobject_cast<QPushButton*>(m_dialog->Control(row.id)) : nullptr;
        if (button != nullptr && button->isVisible())
            buttons.push_back(button);
    }
    if (buttons.empty())
        return;
    QPushButton* button = buttons[static_cast<std::size_t>(Pick(static_cast<int>(buttons.size())))];
    Record("click button " + button->objectName().toStdString());
    NoteCalculation(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void FormMonkey::TypeText() {
    QWidget* control = PickShownControl(true);
    if (control == nullptr)
        return;
    auto* edit = qobject_cast<QLineEdit*>(control);
    const bool replace = Pick(2) == 0;
    const QString text = RandomText();
    Record(std::string(replace ? "type over " : "type into ") +
           edit->parentWidget()->objectName().toStdString() + "/" +
           edit->objectName().toStdString() + ": \"" + text.toStdString() + "\"");
    edit->setFocus(Qt::MouseFocusReason);
    NoteUserEdit(true);
    if (replace) {
        edit->selectAll();
        // The old text goes by a key press, so the edit treats it as a change made by the user,
        // just like the typing that follows.
        QTest::keyClick(edit, Qt::Key_Delete);
    } else {
        // Adding 1 allows the place after the last character: 100 has four places, 0 to 3.
        edit->setCursorPosition(Pick(static_cast<int>(edit->text().size()) + 1));
    }
    TypeAsUser(*edit, text);
}

void FormMonkey::PressKey() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || Pick(4) == 0) {
        focus = PickShownControl(false);
        if (focus == nullptr)
            return;
        focus->setFocus(Qt::TabFocusReason);
    }
    const Key* key = &kKeys[static_cast<std::size_t>(Pick(kKeys.size()))];
    // An Escape is kept one time in ten and drawn again otherwise. With 22 keys this makes it 1
    // press in 211 instead of 1 in 22.
    while (key->key == Qt::Key_Escape && Pick(kEndingDamping) != 0)
        key = &kKeys[static_cast<std::size_t>(Pick(kKeys.size()))];
    const bool pastes = (key->modifiers == Qt::ControlModifier && key->key == Qt::Key_V) ||
                        (key->modifiers == Qt::ShiftModifier && key->key == Qt::Key_Insert);
    if (pastes)
        FillClipboard();
    Record(std::string("key ") + key->name + " in " + focus->objectName().toStdString());
    NoteUserEdit(key->edits);
    QTest::keyClick(focus, key->key, key->modifiers);
}

void FormMonkey::ChooseItem() {
    std::vector<QComboBox*> lists;
    for (const res::ControlTemplate& row : m_dialog->Resources().mainDialog->controls) {
        auto* combo = row.id >= 0 ? qobject_cast<QComboBox*>(m_dialog->Control(row.id)) : nullptr;
        if (combo != nullptr && combo->isVisible() && combo->isEnabled() && combo->count() > 0)
            lists.push_back(combo);
    }
    if (lists.empty())
        return;
    QComboBox* combo = lists[static_cast<std::size_t>(Pick(static_cast<int>(lists.size())))];
    const int index = Pick(combo->count());
    Record("choose item " + std::to_string(index) + " of " + combo->objectName().toStdString());
    combo->setCurrentIndex(index);
    // A combo box sends activated only for a user's choice, not when code sets the index, so it is
    // sent by hand after the index has changed. Choosing the current item again sends it too.
    emit combo->activated(index);
}

void FormMonkey::RunMenuCommand() {
    std::vector<int> commands;
    for (const res::MenuEntry& entry : m_dialog->Resources().menu) {
        if (entry.command != 0 && !OpensItsOwnWindow(entry.command))
            commands.push_back(entry.command);
    }
    const auto pick = [&] {
        return commands[static_cast<std::size_t>(Pick(static_cast<int>(commands.size())))];
    };
    int command = pick();
    while (EndsTheDialog(command) && Pick(kEndingDamping) != 0)
        command = pick();
    Record("menu command " + std::to_string(command));
    m_dialog->MenuAction(command)->trigger();
}

void FormMonkey::RunEditCommand() {
    if (Pick(2) == 0) {
        if (QWidget* control = PickShownControl(false)) {
            Record("focus " + control->objectName().toStdString());
            control->setFocus(Qt::MouseFocusReason);
        }
    }
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()); edit && Pick(2) == 0) {
        Record("select all");
        edit->selectAll();
    }
    FillClipboard();
    const int command = kEditCommands[static_cast<std::size_t>(Pick(kEditCommands.size()))];
    Record("edit command " + std::to_string(command));
    // Copy leaves the text as it was; cut, paste and clear may change it. The note comes after the
    // focus, selection and clipboard are set, so it holds the text just before the command.
    NoteUserEdit(command != res::IDM_EDIT_COPY);
    m_dialog->MenuAction(command)->trigger();
}

void FormMonkey::MoveWindow() {
    const QPoint to(Pick(400), Pick(300));
    Record("move the window to " + std::to_string(to.x()) + "," + std::to_string(to.y()));
    m_dialog->move(to);
}

void FormMonkey::OpenExampleCase() {
    const QStringList examples =
        QDir(QStringLiteral(TORVEX_EXAMPLES)).entryList({QStringLiteral("*.tvx")});
    if (examples.isEmpty())
        return;
    const QString& example = examples[Pick(static_cast<int>(examples.size()))];
    Record("open the example " + example.toStdString());
    // A fresh copy: Save writes back to the case opened last.
    m_exampleToOpen = m_folder.filePath(QStringLiteral("example.tvx"));
    // QFile::copy does not overwrite, so the copy left by an earlier call has to go first.
    QFile::remove(m_exampleToOpen);
    QFile::copy(QStringLiteral(TORVEX_EXAMPLES "/") + example, m_exampleToOpen);
    m_dialog->MenuAction(res::IDM_FILE_OPEN)->trigger();
    // Cleared after the command has run, so that the next open picks from the list again.
    m_exampleToOpen.clear();
}

void FormMonkey::OpenToolWindow() {
    m_tools.OpenWindow(*m_dialog);
}

void FormMonkey::ActInToolWindow() {
    m_tools.Act(*m_dialog);
}

// Runs one action. The weights add up to 111, and a roll from 0 to 110 is reduced by each weight
// until it falls below the next: 25 loses 14 and then 6, and the 5 left is below 22, so text is
// typed. If a window that belongs to the dialog is active, two actions out of three go there
// without a roll.
void FormMonkey::Act() {
    struct Action {
        int weight;
        void (FormMonkey::*run)();
        bool inTheDialog;  // the user works in the dialog, so it is the active window
    };
    static constexpr std::array<Action, 11> kActions{{
        {14, &FormMonkey::ClickControl, true},
        {6, &FormMonkey::ClickButton, true},
        {22, &FormMonkey::TypeText, true},
        {20, &FormMonkey::PressKey, true},
        {20, &FormMonkey::ChooseItem, true},
        {6, &FormMonkey::RunMenuCommand, true},
        {10, &FormMonkey::RunEditCommand, true},
        {2, &FormMonkey::MoveWindow, true},
        {1, &FormMonkey::OpenExampleCase, true},
        {2, &FormMonkey::OpenToolWindow, true},
        {8, &FormMonkey::ActInToolWindow, false},
    }};
    // The dialog's own file dialogs are stubs; a window beside it may open real ones.
    const ModalCanceller canceller([this](QWidget& modal) {
        ++m_modalsCancelled;
        Record("cancel the modal window " + NameOf(modal));
    });
    // A user who works in a Tools window mostly goes on there for a while.
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active->parentWidget() == m_dialog.get() &&
        Pick(kStayInToolWindow) != 0) {
        ActInToolWindow();
        return;
    }
    int total = 0;
    for (const Action& action : kActions)
        total += action.weight;
    int roll = Pick(total);
    for (const Action& action : kActions) {
        if (roll < action.weight) {
            // Makes the dialog active again if another window was, so that focus and keys go to
            // the window the action works in.
            if (action.inTheDialog && active != m_dialog.get())
                QApplication::setActiveWindow(m_dialog.get());
            (this->*action.run)();
            return;
        }
        roll -= action.weight;
    }
}

// Runs after the rules have been checked, so the action that brought in the long text is still
// judged with the windows open.
void FormMonkey::CloseToolWindowsOverLongText() {
    const std::vector<QWidget*> windows = ShownToolWindows(*m_dialog);
    if (windows.empty() || !HoldsLongText(m_dialog->CurrentInputs().form))
        return;
    Record("close the Tools windows: the case holds a long text");
    for (QWidget* window : windows)
        window->close();
}

// The qualified name calls the free function, which this member hides. After the form's own rules
// come the expectations noted by the Tools window driver, then the rules that apply only while
// such a window is shown.
std::optional<QString> FormMonkey::BrokenRule() {
    if (auto broken = monkey::BrokenRule(*m_dialog, m_snapshot))
        return broken;
    if (auto broken = m_tools.TakeBrokenExpectation())
        return broken;
    if (ShownToolWindows(*m_dialog).empty())
        return std::nullopt;
    ++m_besideToolWindows;
    if (auto broken = BrokenToolWindowRule(*m_dialog, m_snapshot))
        return broken;
    if (m_action < m_nextFinishedMap || HoldsLongText(m_dialog->CurrentInputs().form))
        return std::nullopt;
    // The cell count tells whether a map was checked, which the result alone does not say. Only
    // then is the next check put off by 300 actions, for example from action 450 to 750; without a
    // checked map the next action tries again.
    const long cellsBefore = m_mapCellsChecked;
    auto broken = BrokenFinishedMap(
        *m_dialog, [this](int count) { return Pick(count); }, m_mapCellsChecked);
    if (m_mapCellsChecked != cellsBefore) {
        ++m_finishedMaps;
        m_nextFinishedMap = m_action + kFinishedMapEvery;
    }
    return broken;
}

// Returns the report of the first broken rule, or nothing after count actions without one. The
// monkey stays registered for the crash handler afterwards, until it is destroyed.
std::optional<std::string> FormMonkey::Run(long count) {
    g_running = this;
    g_describe = [](const FormMonkey& monkey) {
        return monkey.Report(QStringLiteral("the program crashed"));
    };
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, ReportCrash);
    for (m_action = 0; m_action < count; ++m_action) {
        m_snapshot = TakeSnapshot(*m_dialog);
        Act();
        m_calculations += m_snapshot.calculatedFrom ? 1 : 0;
        m_complete += m_state->inputReadyMask == INPUT_READY_ALL ? 1 : 0;
        // Lets queued signals and repaints run, so that the rules judge a settled form.
        QCoreApplication::processEvents();
        // An open list or menu would take the keys and clicks of the next action.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        // A dialog that is no longer visible has ended. Only a language switch keeps the case; any
        // other end starts a new run in Japanese.
        if (!m_dialog->isVisible()) {
            const int code = m_dialog->result();
            const bool switched = code == kExitSwitchToJapanese || code == kExitSwitchToEnglish;
            Record("the dialog ended with " + std::to_string(code));
            StartDialog(
                code == kExitSwitchToEnglish ? res::Language::English : res::Language::Japanese,
                !switched);
            // The rules are skipped, since the snapshot describes the old dialog and its focus
            // pointer may lead to a control that is gone.
            continue;
        }
        if (const auto broken = BrokenRule())
            return Report(*broken);
        CloseToolWindowsOverLongText();
    }
    return std::nullopt;
}

}  // namespace torvex::monkey
