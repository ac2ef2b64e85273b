/*
 * Builds a dialog's widgets from a template and then serves them by id. BuildFromTemplate makes
 * the client area, BuildControls creates a widget per row, and AddControl enters it in the hashes
 * that the lookups and UpdateData read, so building has to come first. The setters find their
 * widget through Control or Combo and do nothing for an unknown id. UpdateData copies between the
 * widgets and the strings that Text hands out: save before reading Text, write after changing it.
 */
#include "dialog/TemplateDialog.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "base/qt/Utf8Text.h"
#include "dialog/ControlText.h"
#include "dialog/DialogUnits.h"
#include "dialog/TemplateMenu.h"
#include "dialog/TextFit.h"
#include "res/ControlIds.h"

namespace torvex {

using res::ControlKind;

namespace {

constexpr bool IsTextBound(const res::ControlTemplate& row) {
    return row.textBound || row.kind == ControlKind::Edit ||
           row.kind == ControlKind::ReadOnlyEdit || row.kind == ControlKind::MultiLineEdit ||
           row.kind == ControlKind::ComboDropDown;
}

}  // namespace

TemplateDialog::TemplateDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent) {
    // setWindowFlags takes the flags as given, without the Qt::Dialog type that QDialog's
    // constructor adds by itself, so with a parent this is a separate window only if `flags` names
    // a window type.
    setWindowFlags(flags);
}

void TemplateDialog::BuildFromTemplate(const res::DialogTemplate* dialog,
                                       std::span<const res::MenuEntry> menu,
                                       DefaultButton defaultButton) {
    m_client = new QWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_client);
    // SetFixedSize ties the dialog to its layout: the client at its template size plus the menu
    // bar, not resizable by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (dialog)
        BuildControls(*dialog, defaultButton);
    if (!menu.empty()) {
        m_menuBar = new QMenuBar(this);
        layout->setMenuBar(m_menuBar);
        m_actions = BuildTemplateMenu(*m_menuBar, menu);
    }
}

void TemplateDialog::BuildControls(const res::DialogTemplate& dialog, DefaultButton defaultButton) {
    setWindowTitle(FromUtf8(dialog.caption));
    QFont font(FromUtf8(dialog.fontFace));
    font.setPixelSize(FontPixels(dialog.fontPoints));
    // Set before the loop, because the controls inherit this font and are fitted as they are
    // created.
    setFont(font);
    m_client->setFixedSize(DialogUnitsToPixels(dialog.width, dialog.height));
    for (const res::ControlTemplate& row : dialog.controls) {
        QWidget* widget = CreateTemplateControl(dialog, row, m_client, defaultButton);
        if (auto* label = qobject_cast<QLabel*>(widget))
            m_labelColumns.Add(dialog, row, label);
        // QHash keeps one entry per id, so rows sharing IDC_STATIC would overwrite each other.
        if (row.id != res::IDC_STATIC)
            AddControl(row, widget);
    }
    m_labelColumns.EvenOut();
}

void TemplateDialog::AddControl(const res::ControlTemplate& row, QWidget* widget) {
    widget->setObjectName(FromUtf8(row.name));
    m_controls.insert(row.id, widget);
    m_idsByName.insert(FromUtf8(row.name), row.id);
    // The member starts empty whatever the control shows, so a write before the first save or
    // assignment blanks the control.
    if (IsTextBound(row))
        m_texts.insert(row.id, BoundText{widget, QString()});
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->isEditable())
        combo->lineEdit()->installEventFilter(this);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        if (row.id == res::IDOK)
            connect(button, &QPushButton::clicked, this, &QDialog::accept);
        else if (row.id == res::IDCANCEL)
            connect(button, &QPushButton::clicked, this, &QDialog::reject);
    }
}

// ---- Controls ---------------------------------------------------------------------------------

QWidget* TemplateDialog::Control(int id) const {
    return m_controls.value(id, nullptr);
}
QComboBox* TemplateDialog::Combo(int id) const {
    return qobject_cast<QComboBox*>(Control(id));
}
QLineEdit* TemplateDialog::Edit(int id) const {
    return qobject_cast<QLineEdit*>(Control(id));
}

int TemplateDialog::ControlId(std::string_view name) const {
    return m_idsByName.value(FromUtf8(name), -1);
}

QAction* TemplateDialog::MenuAction(int command) const {
    return m_actions.value(command, nullptr);
}

void TemplateDialog::ShowControl(int id, bool shown) {
    if (QWidget* widget = Control(id))
        widget->setVisible(shown);
}

void TemplateDialog::EnableControl(int id, bool enabled) {
    if (QWidget* widget = Control(id))
        widget->setEnabled(enabled);
}

int TemplateDialog::Selection(int id) const {
    const QComboBox* combo = Combo(id);
    return combo ? combo->currentIndex() : -1;
}

// With three items, index 2 picks the last, while 3 or -1 leaves no item chosen.
void TemplateDialog::Select(int id, int index) {
    QComboBox* combo = Combo(id);
    if (!combo)
        return;
    const QSignalBlocker blocker(combo);
    const bool valid = index >= 0 && index < combo->count();
    // No item chosen leaves what an editable list's text part holds: the text transfer owns it.
    const QString typed = combo->currentText();
    // Index -1 also empties the line edit, hence `typed` is read before and put back after.
    combo->setCurrentIndex(valid ? index : -1);
    if (!valid && combo->isEditable())
        combo->setEditText(typed);
}

void TemplateDialog::FillList(int id, const QStringList& items) {
    QComboBox* combo = Combo(id);
    if (!combo)
        return;
    const QSignalBlocker blocker(combo);
    FillFittedList(combo, items);
    // Adding to an empty list makes its first item current, which is undone here; an editable list
    // loses its typed text too.
    combo->setCurrentIndex(-1);
}

void TemplateDialog::ShowListItems(int id, const QStringList& items) {
    const QComboBox* combo = Combo(id);
    if (!combo)
        return;
    // Unequal counts skip the loop; the same items in another order count as different.
    bool same = combo->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i)
        same = combo->itemText(i) == items[i];
    if (!same)
        FillList(id, items);
}

// ---- Text transfer ----------------------------------------------------------------------------

QString& TemplateDialog::Text(int id) {
    auto it = m_texts.find(id);
    if (it == m_texts.end()) {
        // Unknown ids share this string, so whatever a caller assigned to it earlier is dropped.
        m_noText.clear();
        return m_noText;
    }
    return it->member;
}

const QString& TemplateDialog::Text(int id) const {
    auto it = m_texts.constFind(id);
    return it == m_texts.cend() ? m_noText : it->member;
}

void TemplateDialog::UpdateData(bool save) {
    ++(save ? m_transfers.saves : m_transfers.writes);
    // A count, not a flag: when a handler calls UpdateData again during a transfer, InTransfer
    // stays true until the outer call ends.
    ++m_transferDepth;
    // A hash has no fixed order, so a handler can't rely on other texts having been written yet.
    for (BoundText& bound : m_texts) {
        const QString shown = ReadControlText(bound.widget);
        if (save)
            bound.member = shown;
        else if (shown != bound.member)
            WriteControlText(bound.widget, bound.member);
    }
    // A handler shows, hides and relabels, then writes: the columns follow what it shows.
    if (!save)
        m_labelColumns.EvenOut();
    --m_transferDepth;
}

// Enter in an editable list's text part neither picks an item nor runs a handler.
bool TemplateDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace torvex
