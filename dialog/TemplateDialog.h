#pragma once

#include <QDialog>
#include <QHash>
#include <QString>
#include <span>
#include <string_view>

#include "dialog/LabelColumns.h"
#include "dialog/TemplateControls.h"
#include "res/Resources.h"

class QAction;
class QComboBox;
class QLineEdit;
class QMenuBar;

namespace torvex {

// A dialog whose controls come from a dialog template and whose menu bar, when it has one, from a
// menu: controls are found by id or name, shown, enabled, selected and filled, and the texts of
// the text-bound controls travel between the controls and one member text each.
class TemplateDialog : public QDialog {
    Q_OBJECT

  public:
    // ---- Controls ---------------------------------------------------------------------------
    QWidget* Control(int id) const;  // nullptr when the template has no such control
    QComboBox* Combo(int id) const;
    QLineEdit* Edit(int id) const;
    int ControlId(std::string_view name) const;  // -1 when unknown
    QAction* MenuAction(int command) const;      // nullptr when the menu has no such command
    QMenuBar* MenuBar() const { return m_menuBar; }

    void ShowControl(int id, bool shown);
    void EnableControl(int id, bool enabled);
    int Selection(int id) const;  // -1 for no selection or no such list
    void Select(int id, int index);
    void FillList(int id, const QStringList& items);  // empties the list, then adds the items
    // Fills the list with `items` unless it holds them already (then its selection stays).
    void ShowListItems(int id, const QStringList& items);

    // ---- Text transfer ----------------------------------------------------------------------
    // The member text of a text-bound control (an empty dummy for other ids).
    QString& Text(int id);
    const QString& Text(int id) const;
    // save = true: controls to members; false: members to controls, touching only texts that
    // differ, with the controls' notifications ignored while it runs.
    void UpdateData(bool save);
    bool InTransfer() const { return m_transferDepth > 0; }
    // How often the texts have travelled each way since the dialog was built.
    struct TransferCounts {
        int saves = 0;   // controls to members
        int writes = 0;  // members to controls
    };
    const TransferCounts& Transfers() const { return m_transfers; }

  protected:
    TemplateDialog(QWidget* parent, Qt::WindowFlags flags);

    // Builds the controls of `dialog` (none for nullptr: an empty window) and a menu bar from
    // `menu` when it has entries. OK accepts the dialog and Cancel rejects it.
    void BuildFromTemplate(const res::DialogTemplate* dialog, std::span<const res::MenuEntry> menu,
                           DefaultButton defaultButton);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct BoundText {
        QWidget* widget;
        QString member;
    };

    void BuildControls(const res::DialogTemplate& dialog, DefaultButton defaultButton);
    void AddControl(const res::ControlTemplate& row, QWidget* widget);

    QWidget* m_client = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QHash<int, QWidget*> m_controls;
    QHash<QString, int> m_idsByName;
    QHash<int, BoundText> m_texts;
    QHash<int, QAction*> m_actions;
    LabelColumns m_labelColumns;
    QString m_noText;
    int m_transferDepth = 0;
    TransferCounts m_transfers;
};

}  // namespace torvex
