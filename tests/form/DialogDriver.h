#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <memory>

#include "form/ProgramState.h"
#include "form/TorvexDlg.h"
#include "res/ControlIds.h"
#include "res/Resources.h"

namespace torvex::test {

// A main dialog driven like a user: choices from lists, typed texts, menu commands.
class DialogDriver {
  public:
    explicit DialogDriver(ProgramState& state)
        : m_dialog(std::make_unique<CTorvexDlg>(state, res::JapaneseResources())) {}

    CTorvexDlg& Dialog() { return *m_dialog; }

    // Picks item `index` of a list as the user would.
    void Choose(int id, int index) {
        QComboBox* combo = m_dialog->Combo(id);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    // Replaces the text of an edit as typing would.
    void Type(int id, const QString& text) {
        QLineEdit* edit = m_dialog->Edit(id);
        edit->setText(text);
        emit edit->textEdited(text);
    }

    void Command(int command) { m_dialog->MenuAction(command)->trigger(); }

    // What a control shows.
    QString Shown(int id) const {
        QWidget* control = m_dialog->Control(id);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            return edit->text();
        if (auto* label = qobject_cast<QLabel*>(control))
            return label->text();
        if (auto* combo = qobject_cast<QComboBox*>(control))
            return combo->currentText();
        return {};
    }

    QStringList Items(int id) const {
        QStringList items;
        const QComboBox* combo = m_dialog->Combo(id);
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    int Selected(int id) const { return m_dialog->Selection(id); }

  private:
    std::unique_ptr<CTorvexDlg> m_dialog;
};

inline constexpr int kBeltHorizontal = 0;
inline constexpr int kBallScrewHorizontal = 2;
inline constexpr int kRotaryTable = 4;
inline constexpr int kMotorMotion = 1;

// A motor and a mechanism chosen: the operating conditions are on the form.
inline void ChooseMechanism(DialogDriver& form, int mechanism) {
    form.Choose(res::IDC_MOTOR_MODEL, 0);
    form.Choose(res::IDC_MECHANISM, mechanism);
}

// A rotary table sized under application motion: every input present, so the form is complete.
inline void CompleteRotaryCase(DialogDriver& form) {
    ChooseMechanism(form, kRotaryTable);
    form.Type(res::IDC_LOAD_WEIGHT, QStringLiteral("5"));
    form.Type(res::IDC_FRICTION, QStringLiteral("0.1"));
    form.Type(res::IDC_MECH_FIELD3, QStringLiteral("10"));
    form.Type(res::IDC_EXT_FORCE, QStringLiteral("0.2"));
    form.Type(res::IDC_SPEED, QStringLiteral("60"));
    form.Type(res::IDC_ACCEL, QStringLiteral("100"));
    form.Type(res::IDC_DISTANCE, QStringLiteral("90"));
}

}  // namespace torvex::test
