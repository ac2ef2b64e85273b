#pragma once

#include <QString>
#include <QStringView>

class QLabel;
class QPlainTextEdit;

namespace torvex {

// Texts that wrap onto the lines of a box of fixed size: the status line beside Calculate and the
// verdict box. Qt may end a line between any two Japanese characters that the Unicode rules
// allow, so the last kana of a word can stand alone on the next line ("くださ" / "い。"). These
// boxes take the largest letters (down to a legible size, and a little narrowed first) at which
// every line starts a word and the lines fit the box.

// Whether a line that starts at `at` in `text` starts a word: after a space (but for a particle
// after a number), after Japanese punctuation or closing brackets, or at a kanji or katakana
// after hiragana; never at hiragana, small kana, the long vowel mark, closing brackets or
// punctuation, after an opening bracket, or within a Latin word.
bool StartsAWord(QStringView text, qsizetype at);

// Shows `text` wrapped in `label`; a text that fits no size is cut, and shown whole as the
// label's tooltip.
void ShowWrapped(QLabel& label, const QString& text);

// Fits the font of `box`, which wraps at words, to `text`, the text it is about to show.
void FitWrappedBox(QPlainTextEdit& box, const QString& text);

}  // namespace torvex
