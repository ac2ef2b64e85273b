/*
 * Turns one row of a dialog template into a placed, ready-to-use widget. CreateTemplateControl
 * computes the rectangle, CreateWidget picks the class by the row's kind, and the common steps
 * then follow: geometry, items or text fitting, stacking, visibility and enabling. The widget is
 * created as a child of `client`, which owns it through Qt's parent relation.
 */
#include "dialog/TemplateControls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/qt/Utf8Text.h"
#include "dialog/DialogUnits.h"
#include "dialog/FieldEdit.h"
#include "dialog/GraphFrame.h"
#include "dialog/LabelSpace.h"
#include "dialog/PlainTextBox.h"
#include "dialog/TextFit.h"
#include "dialog/TitledFrame.h"
#include "res/Pictures.h"
#include "res/ResourceIds.h"

namespace torvex {

using res::ControlKind;
using res::ControlTemplate;

namespace {

Qt::Alignment AlignmentOf(res::Align align) {
    switch (align) {
        case res::Align::Centre:
            return Qt::AlignHCenter;
        case res::Align::Right:
            return Qt::AlignRight;
        case res::Align::Left:
            break;
    }
    return Qt::AlignLeft;
}

// The picture a Picture row shows from the start: the program icon fitted into the box, any
// other picture rasterised at the box's size.
QPixmap TemplatePicture(int picture, QSize size) {
    // Scaling keeps the proportions, so a 32 by 32 icon in a 48 by 40 box becomes 40 by 40.
    if (picture == res::IDR_MAINFRAME)
        return res::LoadPixmap(picture).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return res::LoadPixmap(picture, size);
}

QWidget* CreateLabel(const ControlTemplate& row, QWidget* client) {
    auto* label = new QLabel(FromUtf8(row.text), client);
    // By default a label guesses whether its text is rich text; this shows markup characters as
    // they are.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(AlignmentOf(row.align) | Qt::AlignTop);
    return label;
}

QWidget* CreateEdit(const ControlTemplate& row, QWidget* client) {
    auto* edit = new FieldEdit(client);
    edit->setReadOnly(row.kind == ControlKind::ReadOnlyEdit);
    edit->setAlignment(AlignmentOf(row.align) | Qt::AlignVCenter);
    edit->setTextMargins(1, 0, 1, 0);
    return edit;
}

QWidget* CreateMultiLineEdit(QWidget* client) {
    auto* edit = new PlainTextBox(client);
    // Tab moves to the next control, as in the one-line fields, instead of entering a tab
    // character.
    edit->setTabChangesFocus(true);
    return edit;
}

QWidget* CreateList(const ControlTemplate& row, QWidget* client) {
    auto* combo = new QComboBox(client);
    if (row.kind == ControlKind::ComboDropDown) {
        // Has to come first, because it creates the edit part that the completer belongs to.
        combo->setEditable(true);
        // Enter must not add typed text to the items, and without a completer the typed text is
        // not extended to match one.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
    }
    combo->setMaxVisibleItems(15);
    return combo;
}

QWidget* CreateButton(const ControlTemplate& row, QWidget* client, DefaultButton defaultButton) {
    auto* button = new QPushButton(FromUtf8(row.text), client);
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter could press one.
    // With None, even a DefaultPushButton row becomes an ordinary button.
    if (defaultButton == DefaultButton::None)
        button->setAutoDefault(false);
    else if (row.kind == ControlKind::DefaultPushButton)
        button->setDefault(true);
    return button;
}

QWidget* CreatePicture(const ControlTemplate& row, const QRect& rect, QWidget* client) {
    auto* picture = new QLabel(client);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A picture number of 0 leaves the label empty but still in its place.
    if (row.picture != 0)
        picture->setPixmap(TemplatePicture(row.picture, rect.size()));
    return picture;
}

// `rect` is the template rectangle before PlacedRect adjusts it; only a picture needs it here, to
// size its pixmap.
QWidget* CreateWidget(const ControlTemplate& row, const QRect& rect, QWidget* client,
                      DefaultButton defaultButton) {
    switch (row.kind) {
        case ControlKind::Static:
            return CreateLabel(row, client);
        case ControlKind::Edit:
        case ControlKind::ReadOnlyEdit:
            return CreateEdit(row, client);
        case ControlKind::MultiLineEdit:
            return CreateMultiLineEdit(client);
        case ControlKind::ComboDropDown:
        case ControlKind::ComboDropList:
            return CreateList(row, client);
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton:
            return CreateButton(row, client, defaultButton);
        case ControlKind::GroupBox:
            return new TitledFrame(FromUtf8(row.text), client);
        case ControlKind::Picture:
            return CreatePicture(row, rect, client);
        case ControlKind::Frame:
            // Leaves the switch for the shared return below, which gives the function a result on
            // every path.
            break;
    }
    return new GraphFrame(client);
}

}  // namespace

QWidget* CreateTemplateControl(const res::DialogTemplate& dialog, const ControlTemplate& row,
                               QWidget* client, DefaultButton defaultButton) {
    // Only left-aligned labels can get a width other than the template's, from the free room on
    // their line.
    const QRect rect = DialogRect(row.x, row.y, LabelWidthUnits(dialog, row), row.h);
    QWidget* widget = CreateWidget(row, rect, client, defaultButton);
    // For a list, row.h is the height when open; PlacedRect replaces it with the height of one
    // line.
    widget->setGeometry(PlacedRect(row.kind, rect));
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        // Items are added once the list has its place, fitted to it.
        QStringList items;
        for (std::string_view item : row.items)
            items.append(FromUtf8(item));
        FillFittedList(list, items);
        // A combo box selects its first item by itself when items are added to an empty list, so
        // the selection is cleared after filling.
        list->setCurrentIndex(-1);
    } else {
        FitTextWidth(widget, FromUtf8(row.text));
    }
    // A group box goes behind its siblings so that it does not cover the controls inside it,
    // whatever the order of the rows.
    if (row.kind == ControlKind::GroupBox)
        widget->lower();
    // Called for shown rows too, because a child added to a window already on screen stays hidden
    // until it is shown.
    widget->setVisible(!row.hidden);
    widget->setEnabled(!row.disabled);
    return widget;
}

}  // namespace torvex
