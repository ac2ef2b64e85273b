/*
 * Puts one test, a non-null source that has text, before both base class calls, so what is offered
 * and what is inserted agree.
 */
#include "dialog/PlainTextBox.h"

#include <QMimeData>

namespace torvex {

namespace {

bool HoldsText(const QMimeData* source) {
    return source && source->hasText();
}

}  // namespace

bool PlainTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return HoldsText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void PlainTextBox::insertFromMimeData(const QMimeData* source) {
    if (HoldsText(source))
        QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace torvex
