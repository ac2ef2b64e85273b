/*
 * Works out a field's tooltip at the moment it is asked for. The event handler intercepts the
 * tooltip request and shows what ShownToolTip returns, which in turn measures the text through
 * TextIsCut. Nothing is cached, so a change of text, font or width needs no update here.
 */
#include "dialog/FieldEdit.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace torvex {
namespace {

// A line edit leaves this many pixels free on each side of its text.
constexpr int kTextSideMargin = 2;

}  // namespace

bool FieldEdit::TextIsCut() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // With contents 60 pixels wide and text margins of 1 on each side, 60 - 2 - 4 leaves 54 for
    // the text.
    const int room = contents.marginsRemoved(textMargins()).width() - 2 * kTextSideMargin;
    return QFontMetrics(font()).horizontalAdvance(displayText()) > room;
}

QString FieldEdit::ShownToolTip() const {
    const QString note = toolTip();
    if (!TextIsCut() || displayText() == note)
        return note;
    return note.isEmpty() ? displayText() : displayText() + QLatin1Char('\n') + note;
}

bool FieldEdit::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QLineEdit::event(event);
    const QString tip = ShownToolTip();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        // An ignored tooltip event goes on to the parent widget, which may show its own.
        event->ignore();
    } else {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this, QRect(),
                           toolTipDuration());
    }
    return true;
}

}  // namespace torvex
