/*
 * Types a text into a widget one character at a time, choosing for each the kind of key event that
 * can carry it.
 */
#include "tests/monkey/UserTyping.h"

#include <QTest>

namespace torvex::monkey {

void TypeAsUser(QWidget& widget, const QString& text) {
    for (const QChar ch : text) {
        // A space (0x20) fails this test and goes the second way.
        if (ch.unicode() > 0x20 && ch.unicode() < 0x7F)
            QTest::keyClick(&widget, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
    }
}

}  // namespace torvex::monkey
