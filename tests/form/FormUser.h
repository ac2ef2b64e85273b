#pragma once

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <memory>
#include <vector>

#include "form/ProgramState.h"
#include "form/TorvexDlg.h"
#include "res/ControlIds.h"
#include "res/Resources.h"
#include "tests/TorvexDlgTestAccess.h"

namespace torvex::test {

// The text a control shows, whatever its kind.
inline QString ShownText(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    if (auto* lines = qobject_cast<QPlainTextEdit*>(control))
        return lines->toPlainText();
    return {};
}

// The main dialog in the hands of a user: picks items from lists, types into edits, clicks.
class FormUser {
  public:
    explicit FormUser(ProgramState& state,
                      const res::ResourceSet& resources = res::JapaneseResources())
        : dialog(std::make_unique<CTorvexDlg>(state, resources)) {
        // The question about a changed case is answered here instead of in a message box.
        TorvexDlgTestAccess::FileSteps(*dialog).askToSaveChanges =
            [this](QWidget*, const CaseChangeQuestion& question) {
                questions << question.text;
                return answer;
            };
    }
    FormUser(const FormUser&) = delete;
    FormUser& operator=(const FormUser&) = delete;

    // Picks item `index` of a list from its drop-down.
    void Choose(int id, int index) {
        QComboBox* combo = dialog->Combo(id);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    // Picks the item with the given text.
    void Choose(int id, const QString& item) { Choose(id, dialog->Combo(id)->findText(item)); }

    // Clears an edit, or the text part of a list, and types `text` key by key.
    void Type(int id, const QString& text) {
        QLineEdit* edit = dialog->Edit(id);
        if (!edit)
            edit = dialog->Combo(id)->lineEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        for (QChar ch : text) {
            if (ch.unicode() < 0x80)
                QTest::keyClick(edit, ch.toLatin1());
            else  // a character of an input method, e.g. a full-width digit
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch),
                                    Qt::NoModifier);
        }
    }

    void Click(int id) { qobject_cast<QPushButton*>(dialog->Control(id))->click(); }

    // What a control shows.
    QString Shown(int id) const { return ShownText(dialog->Control(id)); }

    QStringList Items(int id) const {
        QStringList items;
        const QComboBox* combo = dialog->Combo(id);
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    // Chooses a command from the menu.
    void Command(int command) { dialog->MenuAction(command)->trigger(); }

    int Selected(int id) const { return dialog->Selection(id); }

    // Shown on the form when the form is shown (the dialog itself need not be on screen).
    bool Visible(int id) const { return !dialog->Control(id)->isHidden(); }
    bool Enabled(int id) const { return dialog->Control(id)->isEnabled(); }

    // The mark of input `id` (none until it was first marked), and whether it shows.
    QWidget* MarkOf(int id) const {
        return dialog->findChild<QWidget*>(dialog->Control(id)->objectName() +
                                           QStringLiteral("_MARK"));
    }
    bool Marked(int id) const {
        const QWidget* mark = MarkOf(id);
        return mark && !mark->isHidden();
    }

    std::unique_ptr<CTorvexDlg> dialog;
    // How the question about a changed case is answered, and the questions asked.
    CaseChangeAnswer answer = CaseChangeAnswer::Discard;
    QStringList questions;
};

// An edit and the text the user types into it.
struct TypedText {
    int id;
    const char* text;
};

// The worked base case as typed (on KX10-S1, belt horizontal, no reducer, application motion):
// a 1 kg table on 20 mm pulleys of 0.05 kg·cm², 1000 mm/s² to 100 mm/s over 100 mm.
inline const std::vector<TypedText> kWorkedBaseCaseTexts{
    {res::IDC_LOAD_WEIGHT, "1"},  {res::IDC_MECH_FIELD3, "0.1"}, {res::IDC_MECH_FIELD4, "0.05"},
    {res::IDC_MECH_FIELD5, "20"}, {res::IDC_EXT_FORCE, "0"},     {res::IDC_FRICTION, "0"},
    {res::IDC_SPEED, "100"},      {res::IDC_ACCEL, "1000"},      {res::IDC_DISTANCE, "100"}};

inline constexpr int kBeltHorizontal = 0;
inline constexpr int kBallScrewHorizontal = 2;
inline constexpr int kRotaryTable = 4;
inline constexpr int kMotorMotion = 1;

// A motor and a mechanism chosen: the operating conditions are on the form.
inline void ChooseMechanism(FormUser& user, int mechanism) {
    user.Choose(res::IDC_MOTOR_MODEL, 0);
    user.Choose(res::IDC_MECHANISM, mechanism);
}

// The worked base case typed into a new form, ready to calculate.
inline void EnterWorkedBaseCase(FormUser& user) {
    ChooseMechanism(user, kBeltHorizontal);
    for (const TypedText& typed : kWorkedBaseCaseTexts)
        user.Type(typed.id, QString::fromUtf8(typed.text));
}

// A rotary table sized under application motion: every input present, so the form is complete.
inline void CompleteRotaryCase(FormUser& user) {
    ChooseMechanism(user, kRotaryTable);
    user.Type(res::IDC_LOAD_WEIGHT, QStringLiteral("5"));
    user.Type(res::IDC_FRICTION, QStringLiteral("0.1"));
    user.Type(res::IDC_MECH_FIELD3, QStringLiteral("10"));
    user.Type(res::IDC_EXT_FORCE, QStringLiteral("0.2"));
    user.Type(res::IDC_SPEED, QStringLiteral("60"));
    user.Type(res::IDC_ACCEL, QStringLiteral("100"));
    user.Type(res::IDC_DISTANCE, QStringLiteral("90"));
}

}  // namespace torvex::test
