#include "form/WrappedText.h"

#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>
#include <optional>

namespace torvex {

namespace {

// The smallest letters of a wrapped text, and the narrowings tried at each size, in percent.
constexpr int kSmallestPixels = 9;
constexpr int kStretches[] = {100, 95, 90, 85, 80};
// Between a wrapped box's frame and its text.
constexpr int kBoxMargin = 2;

constexpr QStringView kNeverStartsALine =
    u"、。，．・：；？！ー―—）」』】〕〉》］｝ゝゞヽヾ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵ"
    u"ヶ)]},.:;!?";
constexpr QStringView kNeverEndsALine = u"（「『【〔〈《［｛([";

bool IsHiragana(QChar c) {
    return c.unicode() >= 0x3041 && c.unicode() <= 0x309F;
}

// Kana, kanji, full-width forms and Japanese punctuation.
bool IsJapanese(QChar c) {
    return c.unicode() >= 0x3000;
}

// How `text` lies on lines `width` pixels wide at `font`, as Qt wraps it at words.
struct Wrapping {
    qreal height = 0;
    bool betweenWords = true;
};

Wrapping Wrap(const QString& text, const QFont& font, int width) {
    Wrapping wrapping;
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    for (const QString& paragraph : QString(text).remove(u'\r').split(u'\n')) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            wrapping.height += line.height();
            wrapping.betweenWords = wrapping.betweenWords && line.naturalTextWidth() <= width &&
                                    StartsAWord(paragraph, line.textStart());
        }
        layout.endLayout();
    }
    return wrapping;
}

// The largest font from `normal` down at which `text` fits `room` with its lines starting words;
// else the largest at which it fits at all; none when even the smallest is too small.
std::optional<QFont> FittedFont(const QFont& normal, const QString& text, QSize room) {
    QFont font = normal;
    std::optional<QFont> fits;
    for (int pixels = QFontInfo(normal).pixelSize(); pixels >= kSmallestPixels; --pixels) {
        font.setPixelSize(pixels);
        for (const int stretch : kStretches) {
            font.setStretch(stretch == 100 ? QFont::AnyStretch : stretch);
            const Wrapping wrapping = Wrap(text, font, room.width());
            if (wrapping.height > room.height())
                continue;
            if (wrapping.betweenWords)
                return font;
            if (!fits)
                fits = font;
        }
    }
    return fits;
}

}  // namespace

bool StartsAWord(QStringView text, qsizetype at) {
    if (at <= 0 || at >= text.size())
        return true;
    const QChar c = text[at];
    const QChar before = text[at - 1];
    if (kNeverStartsALine.contains(c) || kNeverEndsALine.contains(before) || IsHiragana(c))
        return false;
    if (before.isSpace())
        return true;
    if (IsJapanese(c))
        return IsHiragana(before) || before.isPunct() || !IsJapanese(before);
    return IsJapanese(before);
}

void ShowWrapped(QLabel& label, const QString& text) {
    label.setWordWrap(true);
    label.setText(text);
    QFont normal = label.parentWidget()->font();
    const std::optional<QFont> font = FittedFont(normal, text, label.contentsRect().size());
    if (!font)
        normal.setPixelSize(kSmallestPixels);
    label.setFont(font.value_or(normal));
    label.setToolTip(font ? QString() : text);
}

void FitWrappedBox(QPlainTextEdit& box, const QString& text) {
    box.setWordWrapMode(QTextOption::WordWrap);
    box.document()->setDocumentMargin(kBoxMargin);
    const int margin = qCeil(box.document()->documentMargin());
    // The room inside the box's frame, without a scroll bar, since the text is to need none.
    const QSize room = box.contentsRect().size() - QSize(2 * margin, 2 * margin);
    QFont normal = box.parentWidget()->font();
    const std::optional<QFont> font = FittedFont(normal, text, room);
    if (!font)
        normal.setPixelSize(kSmallestPixels);
    box.setFont(font.value_or(normal));
}

}  // namespace torvex
