// Every choice of every list can be read: the opened list shows each item whole, in every
// mechanism and reducer layout; a text too long for its field is offered whole as a tooltip.
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <string>

#include "base/qt/Utf8Text.h"
#include "res/ControlIds.h"
#include "res/MessageIds.h"
#include "tests/form/FormUser.h"

namespace torvex::test {
namespace {

using namespace res;

struct LayoutCase {
    const char* name;
    int mechanism;
    int reducer;   // kind of reducer 1, and of reducer 2 when not "none"
    int massMode;  // of the mechanism, where it has a mass row
};

// Belt horizontal/vertical, ball screw horizontal/vertical, rotary; no reducer, gear, pulley.
const LayoutCase kLayouts[] = {
    {"belt horizontal, no reducer", 0, 0, 0},
    {"belt vertical, gear", 1, 1, 1},
    {"screw horizontal, pulley", 2, 2, 2},
    {"screw vertical, gear", 3, 1, 0},
    {"rotary, pulley", 4, 2, 0},
};

// The text of an opened list's items starts a few pixels inside its frame; both sides are kept.
constexpr int kItemMargin = 8;

// The font an opened list draws item `i` in: the item's own font, else the list's.
QFont ItemFont(const QComboBox* list, int i) {
    const QVariant own = list->itemData(i, Qt::FontRole);
    return own.isValid() ? own.value<QFont>() : list->font();
}

// The closed list may condense its text to fit; the opened list shows every item at the normal
// width and is wide enough for each.
void ExpectEveryItemWhole(QComboBox* list, const char* layout) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    int room = view->viewport()->width();
    if (view->verticalScrollBar()->isVisible())
        room = std::min(room, view->verticalScrollBar()->x());
    for (int i = 0; i < list->count(); ++i) {
        const QFont font = ItemFont(list, i);
        const std::string where = std::string(layout) + ": " + list->objectName().toStdString() +
                                  " item " + list->itemText(i).toStdString();
        EXPECT_TRUE(font.stretch() == QFont::AnyStretch || font.stretch() == QFont::Unstretched)
            << where << " is condensed to " << font.stretch();
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(list->itemText(i)) + 2 * kItemMargin, room)
            << where;
    }
    list->hidePopup();
}

TEST(FormReadability, OpenedListsShowEveryItemWholeInEveryLayout) {
    for (const LayoutCase& row : kLayouts) {
        ProgramState state;
        FormUser user{state};
        user.dialog->show();
        user.Choose(IDC_MOTOR_MODEL, 0);
        user.Choose(IDC_RED1_TYPE, row.reducer);
        if (row.reducer != 0)
            user.Choose(IDC_RED2_TYPE, row.reducer);
        user.Choose(IDC_MECHANISM, row.mechanism);
        if (user.Visible(IDC_MECH_MASS_MODE))
            user.Choose(IDC_MECH_MASS_MODE, row.massMode);
        for (QComboBox* list : user.dialog->findChildren<QComboBox*>())
            if (list->isVisible() && list->count() > 0)
                ExpectEveryItemWhole(list, row.name);
    }
}

struct CutTextCase {
    int mechanism;
    int list;
    int item;
    bool cut;  // the closed list cannot show the item whole
};

const CutTextCase kCutTextCases[] = {
    {3, IDC_MECH_MASS_MODE, 0, true},  // ボールネジイナーシャ
    {3, IDC_FRICTION_MODE, 0, false},  // 摩擦力
    {0, IDC_MECHANISM, 0, false},      // ベルト水平
};

// A closed list whose chosen item is cut off tells the whole item when the pointer rests on it.
TEST(FormReadability, ClosedListTellsTheWholeItemItCannotShow) {
    for (const CutTextCase& row : kCutTextCases) {
        ProgramState state;
        FormUser user{state};
        user.dialog->show();
        user.Choose(IDC_MOTOR_MODEL, 0);
        user.Choose(IDC_MECHANISM, row.mechanism);
        user.Choose(row.list, row.item);
        QComboBox* list = user.dialog->Combo(row.list);
        const QPoint inside = list->rect().center();
        QHelpEvent hover(QEvent::ToolTip, inside, list->mapToGlobal(inside));
        QApplication::sendEvent(list, &hover);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(),
                  row.cut ? list->currentText() : QString())
            << row.mechanism << " " << row.list;
        QToolTip::hideText();
    }
}

// The tooltip shown when the pointer rests on `control`, or empty when none is shown.
QString RestingTip(QWidget* control) {
    // A tooltip that is told to hide lingers for a moment; wait until it is gone.
    QToolTip::hideText();
    for (int waited = 0; QToolTip::isVisible() && waited < 2000; waited += 20)
        QTest::qWait(20);
    const QPoint inside = control->rect().center();
    QHelpEvent hover(QEvent::ToolTip, inside, control->mapToGlobal(inside));
    QApplication::sendEvent(control, &hover);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

struct ResultCase {
    int field;
    const char* text;
    bool whole;  // shown whole, at most condensed
};

// The narrow result fields: speeds and accelerations of four to five digits stay whole; a text
// too long even condensed is offered whole as the field's tooltip.
const ResultCase kResultCases[] = {
    {IDC_R_MAX_SPEED, "3600.000", true},     {IDC_R_ACCEL, "3769.911", true},
    {IDC_R_MAX_SPEED, "21600.000", true},    {IDC_R_ACCEL_TIME, "0.100", true},
    {IDC_R_ACCEL, "-1234567.891", false},    {IDC_R_TORQUE_RATIO, "123456789.000", false},
    {IDC_R_MOTOR_INERTIA, "0.000012", true},
};

TEST(FormReadability, NarrowResultFieldsShowTheirNumbersOrOfferThemWhole) {
    ProgramState state;
    FormUser user{state};
    for (const ResultCase& row : kResultCases) {
        const QString text = QString::fromLatin1(row.text);
        user.dialog->Text(row.field) = text;
        user.dialog->UpdateData(false);
        QLineEdit* field = user.dialog->Edit(row.field);
        const int need = QFontMetrics(field->font()).horizontalAdvance(text);
        const int room = field->contentsRect().width() - field->textMargins().left() -
                         field->textMargins().right() - 4;
        EXPECT_EQ(need <= room, row.whole) << row.text << " needs " << need << " of " << room;
        EXPECT_EQ(RestingTip(field), row.whole ? QString() : text) << row.text;
    }
}

struct WholeTextCase {
    const char* name;
    int field;
    const char* longText;
    const char* shortText;
};

const WholeTextCase kWholeTextCases[] = {
    {"result", IDC_R_TORQUE_RATIO, "123456789012.000", "12.000"},
    {"readout", IDC_PARAM_P, "12345678901234567", "2500"},
    {"input", IDC_LOAD_WEIGHT, "1234567890.123456", "1"},
};

// Shows `text` in a field: typed by the user into an input, written by the form elsewhere.
void Show(FormUser& user, int field, const QString& text) {
    if (user.dialog->Edit(field)->isReadOnly()) {
        user.dialog->Text(field) = text;
        user.dialog->UpdateData(false);
    } else {
        user.Type(field, text);
    }
}

TEST(FormReadability, ATextTooLongForItsFieldIsItsTooltipUntilItFitsAgain) {
    ProgramState state;
    FormUser user{state};
    user.dialog->show();
    ChooseMechanism(user, kBeltHorizontal);
    for (const WholeTextCase& row : kWholeTextCases) {
        QLineEdit* field = user.dialog->Edit(row.field);
        Show(user, row.field, QString::fromLatin1(row.longText));
        EXPECT_EQ(RestingTip(field), QString::fromLatin1(row.longText)) << row.name;
        Show(user, row.field, QString::fromLatin1(row.shortText));
        EXPECT_EQ(RestingTip(field), QString()) << row.name;
    }
}

// An input marked as not wholly a number keeps its reason: below the whole text when the text is
// cut, alone when it fits.
TEST(FormReadability, AMarkedInputShowsItsReasonBelowItsCutText) {
    ProgramState state;
    FormUser user{state};
    user.dialog->show();
    ChooseMechanism(user, kBeltHorizontal);
    QLineEdit* field = user.dialog->Edit(IDC_LOAD_WEIGHT);
    const QString cut = QStringLiteral("12345678901234567x");
    user.Type(IDC_LOAD_WEIGHT, cut);
    const QString reason = field->toolTip();
    ASSERT_FALSE(reason.isEmpty());
    EXPECT_EQ(RestingTip(field), cut + QLatin1Char('\n') + reason);
    user.Type(IDC_LOAD_WEIGHT, QStringLiteral("1x"));
    EXPECT_EQ(RestingTip(field), field->toolTip());
    EXPECT_FALSE(field->toolTip().isEmpty());
}

// A load factor too long for its field is shown whole, and its warning above 100 % stays.
TEST(FormReadability, AnOverRatedLoadFactorTooLongForItsFieldKeepsItsWarning) {
    ProgramState state;
    FormUser user{state};
    user.dialog->show();
    ChooseMechanism(user, kBeltHorizontal);
    for (const TypedText& input : kWorkedBaseCaseTexts)
        user.Type(input.id, QString::fromUtf8(input.text));
    user.Type(IDC_LOAD_WEIGHT, QStringLiteral("600000000"));
    user.Click(IDC_CALCULATE);
    const QString loadFactor = user.Shown(IDC_R_LOAD_FACTOR);
    ASSERT_GT(loadFactor.toDouble(), 100);
    EXPECT_EQ(RestingTip(user.dialog->Control(IDC_R_LOAD_FACTOR)),
              loadFactor + QLatin1Char('\n') +
                  FromUtf8(JapaneseResources().string(IDS_LOAD_FACTOR_OVER_RATED)));
}

}  // namespace
}  // namespace torvex::test
