#include "form/TypedNumbers.h"

#include <QLineEdit>

#include "engine/NumberText.h"

namespace torvex {

namespace {

// Every mapped character is one UTF-16 unit and becomes one, so positions keep their meaning;
// surrogate halves are not mapped and pass unchanged.
QString AsciiNumberText(QString text) {
    for (QChar& unit : text)
        unit = QChar(static_cast<char16_t>(AsciiNumberCharacter(unit.unicode())));
    return text;
}

}  // namespace

void KeepTypedNumbersAscii(QLineEdit& edit) {
    // textEdited comes from typing, input-method commits, paste and delete, never from setText.
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&edit](const QString& typed) {
        const QString ascii = AsciiNumberText(typed);
        if (ascii == typed)
            return;
        const int cursor = edit.cursorPosition();
        edit.setText(ascii);
        edit.setCursorPosition(cursor);
    });
}

}  // namespace torvex
