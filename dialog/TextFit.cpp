#include "dialog/TextFit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolTip>
#include <algorithm>

namespace torvex {
namespace {

constexpr int kNarrowestStretch = 70;        // percent of the normal width
constexpr int kNarrowestNumberStretch = 60;  // digits of a result stay legible narrower than words
constexpr int kStretchStep = 5;
constexpr int kEditPadding = 8;  // frame and inner margins of a one-line field
constexpr int kButtonPadding = 8;
constexpr int kListTextMargin = 4;  // inside the text field of a closed list

// The room for text inside a control, or -1 for controls whose text is not fitted.
int TextRoom(const QWidget* control) {
    if (qobject_cast<const QLabel*>(control))
        return control->width();
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->isReadOnly() ? edit->width() - kEditPadding : -1;
    if (qobject_cast<const QPushButton*>(control))
        return control->width() - kButtonPadding;
    if (auto* list = qobject_cast<const QComboBox*>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, list);
        return field.width() - kListTextMargin;
    }
    return -1;
}

// How far a control's text may be narrowed: read-only fields hold numbers, labels and lists words.
int NarrowestStretch(const QWidget* control) {
    auto* edit = qobject_cast<const QLineEdit*>(control);
    return edit && edit->isReadOnly() ? kNarrowestNumberStretch : kNarrowestStretch;
}

// Narrows the control's font so that a text `need` pixels wide at the normal width fits its room,
// down to the narrowest stretch (0 when the text is surely short enough to need no measuring).
// Returns whether the text is still cut off.
bool CondenseToWidth(QWidget* control, const QString& text, int need) {
    const int room = TextRoom(control);
    if (room <= 0)
        return false;
    QFont font = control->font();
    font.setStretch(QFont::AnyStretch);
    // Stretches come in steps, so that the few narrowed fonts are shared by many controls.
    const int narrowest = NarrowestStretch(control);
    const int stretch =
        need > room ? std::max(narrowest, room * 100 / need / kStretchStep * kStretchStep) : 0;
    if (stretch != 0)
        font.setStretch(stretch);
    if (font != control->font())
        control->setFont(font);
    return stretch == narrowest && QFontMetrics(font).horizontalAdvance(text) > room;
}

// The width of `text` at the control's normal width, or 0 when no glyph needs measuring: no
// glyph is wider than the em square, so a short text fits without being measured.
int NormalWidth(const QWidget* control, const QString& text) {
    QFont font = control->font();
    font.setStretch(QFont::AnyStretch);
    const int room = TextRoom(control);
    if (room <= 0 || (font.pixelSize() > 0 && text.size() * font.pixelSize() <= room))
        return 0;
    return QFontMetrics(font).horizontalAdvance(text);
}

// The opened list draws its items in the normal-width font, however the closed list is
// condensed, and is at least as wide as a closed list that would show its longest item whole
// (`longest` pixels at the normal width). The opened list of a list whose closed list shows
// every item whole at the normal width is wide enough already: its view, costly to create, is
// then left to be made when the list is first opened.
void WidenOpenedList(QComboBox* list, int longest) {
    QFont normal = list->font();
    if (normal.stretch() != QFont::AnyStretch) {
        normal.setStretch(QFont::AnyStretch);
        for (int i = 0; i < list->count(); ++i)
            list->setItemData(i, normal, Qt::FontRole);
    }
    const bool fitsClosed =
        list->font().stretch() == QFont::AnyStretch && longest <= TextRoom(list);
    QAbstractItemView* view = fitsClosed ? list->findChild<QAbstractItemView*>() : list->view();
    if (!view)
        return;
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    int width = list->style()
                    ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(longest, 0), list)
                    .width();
    if (list->count() > list->maxVisibleItems())
        width += view->verticalScrollBar()->sizeHint().width();
    view->setMinimumWidth(width);
}

// Shows the whole chosen item as the tooltip of a closed list that cannot show it even condensed;
// a list whose item fits shows no tooltip.
class CutItemToolTip : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* list = qobject_cast<QComboBox*>(watched);
        if (!list || event->type() != QEvent::ToolTip || !list->toolTip().isEmpty())
            return false;
        const QString item = list->currentText();
        if (QFontMetrics(list->font()).horizontalAdvance(item) > TextRoom(list))
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), item, list);
        else
            QToolTip::hideText();
        return true;
    }
};

void TellCutItems(QComboBox* list) {
    static const QString kName = QStringLiteral("cutItemToolTip");
    if (list->isEditable() || list->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new CutItemToolTip(list);
    filter->setObjectName(kName);
    list->installEventFilter(filter);
}

}  // namespace

void FillFittedList(QComboBox* list, const QStringList& items) {
    // Each item is measured once, at the normal width: the longest decides the closed list's
    // stretch and the opened list's width. The font is set while the list is empty, so that
    // its opened list is not laid out again for the new font.
    list->clear();
    QFont normal = list->font();
    normal.setStretch(QFont::AnyStretch);
    const QFontMetrics metrics(normal);
    QString longest;
    int longestWidth = 0;
    for (const QString& item : items) {
        const int width = metrics.horizontalAdvance(item);
        if (width > longestWidth) {
            longest = item;
            longestWidth = width;
        }
    }
    CondenseToWidth(list, longest, longestWidth);
    list->addItems(items);
    WidenOpenedList(list, longestWidth);
    TellCutItems(list);
}

void FitTextWidth(QWidget* control, const QString& text) {
    // The tooltip this fitting gave the control last: a tooltip that the form gave it (a reason
    // shown on a result, say) stays while the text fits.
    static constexpr char kFitTip[] = "fitTextWidthTip";
    const bool cut = CondenseToWidth(control, text, NormalWidth(control, text));
    // A field shows its cut text itself, beside the tooltip the form gave it (FieldEdit).
    if (qobject_cast<QLineEdit*>(control))
        return;
    if (!cut && control->toolTip() != control->property(kFitTip).toString())
        return;
    const QString tip = cut ? text : QString();
    control->setProperty(kFitTip, tip);
    if (control->toolTip() != tip)
        control->setToolTip(tip);
}

}  // namespace torvex
