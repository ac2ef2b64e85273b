#include "form/CommandKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>

#include "dialog/TemplateDialog.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"

namespace torvex {

namespace {

struct CommandKey {
    int command;
    QKeySequence::StandardKey standard;  // the platform's key for such a command
    const char* key;                     // the key where the platform has none
};

constexpr CommandKey kCommandKeys[] = {
    {res::IDM_FILE_OPEN, QKeySequence::Open, "Ctrl+O"},
    {res::IDM_FILE_SAVE, QKeySequence::Save, "Ctrl+S"},
    {res::IDM_FILE_SAVE_AS, QKeySequence::SaveAs, "Ctrl+Shift+S"},
    {res::IDM_FILE_PRINT, QKeySequence::Print, "Ctrl+P"},
    {res::IDM_HELP_MANUAL, QKeySequence::HelpContents, "F1"},
};

constexpr Qt::Key kCalculateKey = Qt::Key_F5;

QList<QKeySequence> KeysOf(const CommandKey& entry) {
    const QList<QKeySequence> platform = QKeySequence::keyBindings(entry.standard);
    return platform.isEmpty() ? QList{QKeySequence(QString::fromLatin1(entry.key))} : platform;
}

}  // namespace

void AddCommandKeys(TemplateDialog& dialog) {
    for (const CommandKey& entry : kCommandKeys)
        if (QAction* action = dialog.MenuAction(entry.command))
            action->setShortcuts(KeysOf(entry));

    auto* calculate = new QAction(&dialog);
    calculate->setShortcut(kCalculateKey);
    // Calculate has no menu item; its button's tooltip names the key.
    if (QWidget* button = dialog.Control(res::IDC_CALCULATE))
        button->setToolTip(calculate->shortcut().toString(QKeySequence::NativeText));
    dialog.addAction(calculate);
    QObject::connect(calculate, &QAction::triggered, &dialog, [&dialog] {
        // A disabled button ignores the click.
        if (auto* button = qobject_cast<QAbstractButton*>(dialog.Control(res::IDC_CALCULATE)))
            button->click();
    });
}

}  // namespace torvex
