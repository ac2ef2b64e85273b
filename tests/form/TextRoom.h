#pragma once

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <optional>

#include "dialog/TitledFrame.h"

namespace torvex::test {

// One line of text as a control draws it: the text, the font, and the width the control's style
// gives it to draw in (measured from the widget, independently of how the dialog fits texts).
struct TextInControl {
    QString text;
    QFont font;
    int room;
};

inline int Advance(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

inline int ButtonRoom(QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

// A closed list draws its item one pixel inside its text field on each side.
inline int ClosedListRoom(QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    return list->style()
               ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
               .width() -
           2;
}

// A one-line field keeps two pixels inside its text margins on each side.
inline int FieldRoom(QLineEdit* edit) {
    return edit->contentsRect().width() - edit->textMargins().left() - edit->textMargins().right() -
           4;
}

// A group's title sits between the frame's left corner and a gap as wide on the right.
inline int TitleRoom(TitledFrame* group) {
    const QRect title = group->TitleArea();
    return group->width() - 2 * title.left() -
           (title.width() - Advance(group->font(), group->title()));
}

// The text of a control that shows one line of fixed or result text; nothing for the fields the
// user types into, texts that wrap onto more lines, and pictures.
inline std::optional<TextInControl> TextIn(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control);
        label && label->pixmap().isNull() && !label->wordWrap())
        return TextInControl{label->text(), label->font(), label->contentsRect().width()};
    if (auto* button = qobject_cast<QPushButton*>(control))
        return TextInControl{button->text(), button->font(), ButtonRoom(button)};
    if (auto* list = qobject_cast<QComboBox*>(control); list && !list->isEditable())
        return TextInControl{list->currentText(), list->font(), ClosedListRoom(list)};
    if (auto* edit = qobject_cast<QLineEdit*>(control); edit && edit->isReadOnly())
        return TextInControl{edit->text(), edit->font(), FieldRoom(edit)};
    if (auto* group = qobject_cast<TitledFrame*>(control))
        return TextInControl{group->title(), group->font(), TitleRoom(group)};
    return std::nullopt;
}

}  // namespace torvex::test
