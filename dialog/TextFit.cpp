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

// Narrows the control's font so that `text` fits its room, down to the narrowest stretch.
// Returns whether the text is still cut off.
bool CondenseToFit(QWidget* control, const QString& text) {
    const int room = TextRoom(control);
    if (room <= 0)
        return false;
    QFont font = control->font();
    font.setStretch(QFont::AnyStretch);
    // No glyph is wider than the em square: a short text fits without being measured.
    const bool surelyFits = font.pixelSize() > 0 && text.size() * font.pixelSize() <= room;
    const int need = surelyFits ? 0 : QFontMetrics(font).horizontalAdvance(text);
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

// The opened list draws its items in the normal-width font, however the closed list is
// condensed, and is at least as wide as a closed list that would show its longest item whole.
void WidenOpenedList(QComboBox* list) {
    QFont normal = list->font();
    normal.setStretch(QFont::AnyStretch);
    const QFontMetrics metrics(normal);
    int longest = 0;
    for (int i = 0; i < list->count(); ++i) {
        list->setItemData(i, normal, Qt::FontRole);
        longest = std::max(longest, metrics.horizontalAdvance(list->itemText(i)));
    }
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    QAbstractItemView* view = list->view();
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

void FitListWidth(QComboBox* list) {
    QString longest;
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < list->count(); ++i)
        if (metrics.horizontalAdvance(list->itemText(i)) > metrics.horizontalAdvance(longest))
            longest = list->itemText(i);
    CondenseToFit(list, longest);
    WidenOpenedList(list);
    TellCutItems(list);
}

void FitTextWidth(QWidget* control, const QString& text) {
    // The tooltip this fitting gave the control last: a tooltip that the form gave it (a reason
    // shown on a result, say) stays while the text fits.
    static constexpr char kFitTip[] = "fitTextWidthTip";
    const bool cut = CondenseToFit(control, text);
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
