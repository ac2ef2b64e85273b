/*
 * Builds a QDialog from a dialog template using stock Qt widgets. MakePlainDialog sets the title
 * and font, then turns each template row into a child of one fixed-size client widget through
 * MakeControl, which hands lists to MakeList and frames to MakeFrame. The widgets are created with
 * parents, so destroying the returned dialog frees them too. resources.mainDialog must point to a
 * template, since it is dereferenced without a test.
 */
#include "bench/PlainDialog.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/qt/Utf8Text.h"
#include "dialog/DialogUnits.h"
#include "dialog/TemplateMenu.h"

namespace torvex::bench {
namespace {

using res::ControlKind;
using res::ControlTemplate;

QWidget* MakeList(const ControlTemplate& row, QWidget* client) {
    auto* list = new QComboBox(client);
    // ComboDropDown accepts typed text; ComboDropList only lets the user pick an item.
    list->setEditable(row.kind == ControlKind::ComboDropDown);
    for (std::string_view item : row.items)
        list->addItem(FromUtf8(item));
    // Qt selects the first item added to an empty combo box; -1 puts the list back to showing no
    // choice.
    list->setCurrentIndex(-1);
    return list;
}

QWidget* MakeFrame(QWidget* client) {
    auto* frame = new QFrame(client);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return frame;
}

QWidget* MakeControl(const ControlTemplate& row, QWidget* client) {
    const QString text = FromUtf8(row.text);
    switch (row.kind) {
        case ControlKind::Static:
        case ControlKind::Picture:
            return new QLabel(text, client);
        case ControlKind::Edit:
        case ControlKind::ReadOnlyEdit: {
            auto* edit = new QLineEdit(text, client);
            edit->setReadOnly(row.kind == ControlKind::ReadOnlyEdit);
            return edit;
        }
        case ControlKind::MultiLineEdit:
            return new QPlainTextEdit(text, client);
        case ControlKind::ComboDropDown:
        case ControlKind::ComboDropList:
            return MakeList(row, client);
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton:
            return new QPushButton(text, client);
        case ControlKind::GroupBox:
            return new QGroupBox(text, client);
        case ControlKind::Frame:
            // With no default label, the compiler can warn about a kind added later and not
            // handled here.
            break;
    }
    return MakeFrame(client);
}

}  // namespace

std::unique_ptr<QDialog> MakePlainDialog(const res::ResourceSet& resources) {
    const res::DialogTemplate& dialog = *resources.mainDialog;
    auto window = std::make_unique<QDialog>();
    window->setWindowTitle(FromUtf8(dialog.caption));
    QFont font(FromUtf8(dialog.fontFace));
    // A size in pixels keeps the text independent of the screen's DPI.
    font.setPixelSize(FontPixels(dialog.fontPoints));
    window->setFont(font);
    auto* client = new QWidget(window.get());
    client->setFixedSize(DialogUnitsToPixels(dialog.width, dialog.height));
    for (const ControlTemplate& row : dialog.controls) {
        QWidget* control = MakeControl(row, client);
        control->setGeometry(PlacedRect(row.kind, DialogRect(row.x, row.y, row.w, row.h)));
        // A group box created after the controls it surrounds would lie over them, so it goes to
        // the bottom of the stack.
        if (row.kind == ControlKind::GroupBox)
            control->lower();
        control->setVisible(!row.hidden);
        control->setEnabled(!row.disabled);
    }
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* menuBar = new QMenuBar(window.get());
    BuildTemplateMenu(*menuBar, resources.menu);
    layout->setMenuBar(menuBar);
    layout->addWidget(client);
    return window;
}

}  // namespace torvex::bench
