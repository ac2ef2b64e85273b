// A small dialog built from a template: its controls, menu, buttons and the text transfer.
#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "dialog/TemplateDialog.h"
#include "res/ControlRow.h"

namespace torvex::test {
namespace {

using namespace res::row;
using namespace Qt::StringLiterals;
using enum res::ControlKind;

constexpr int kName = 1001;
constexpr int kNote = 1002;
constexpr int kChoice = 1003;
constexpr int kCaption = 1004;
constexpr int kResult = 1005;

// Two items begin with "beta" once case is ignored, so the selected index shows which one a search
// meets first.
constexpr std::string_view kChoices[] = {"alpha", "beta", "Beta two"};

// Bound gives a Static label a member text that UpdateData fills; kResult goes without it and
// starts hidden. The first label has no id of its own, which shows that such labels are not looked
// up.
constexpr res::ControlTemplate kControls[] = {
    Plain(Static, "plain label", 5, 5, 40, 8),
    Ctl(kName, "IDC_NAME", Edit, "", 50, 5, 60, 12, Shown),
    Ctl(kNote, "IDC_NOTE", MultiLineEdit, "", 5, 20, 100, 30, Shown),
    Ctl(kChoice, "IDC_CHOICE", ComboDropDown, "", 5, 55, 60, 60, Shown, kChoices),
    Ctl(kCaption, "IDC_CAPTION", Static, "caption", 70, 55, 40, 8, Bound),
    Ctl(kResult, "IDC_RESULT", Static, "not bound", 70, 65, 40, 8, Hidden),
    Ctl(res::IDOK, "IDOK", DefaultPushButton, "OK", 5, 80, 40, 14, Shown),
    Ctl(res::IDCANCEL, "IDCANCEL", PushButton, "Cancel", 50, 80, 40, 14, Shown),
};

constexpr res::DialogTemplate kDialog{7, "Small", 120, 100, "IPAPGothic", 9, kControls};

constexpr int kOpen = 40001;
constexpr int kDeep = 40002;
constexpr int kOrphan = 40003;

// An entry gives its depth, its id and its text. Id 0 marks a popup, or a separator where the text
// is empty. Deep, at depth 2, goes into More; depth 5 has no popup above it, so that entry is left
// out.
constexpr res::MenuEntry kMenu[] = {
    {1, kOrphan, "no popup yet"},  // an item before any popup is left out
    {0, 0, "File"},
    {1, kOpen, "Open"},
    {1, 0, ""},
    {1, 0, "More"},
    {2, kDeep, "Deep"},
    {5, 40004, "too deep"},
};

class SmallDialog : public TemplateDialog {
  public:
    explicit SmallDialog(const res::DialogTemplate* dialog = &kDialog,
                         DefaultButton defaultButton = DefaultButton::FromTemplate)
        : TemplateDialog(nullptr, Qt::Dialog) {
        // Runs in the derived constructor, once the base is complete. `dialog` may be null, which
        // leaves a window without controls.
        BuildFromTemplate(dialog, kMenu, defaultButton);
    }
};

// Null if the id is unknown or belongs to another kind of control.
QPushButton* Button(const TemplateDialog& dialog, int id) {
    return qobject_cast<QPushButton*>(dialog.Control(id));
}

TEST(TemplateDialog, FindsEachNamedControlByIdAndName) {
    SmallDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), u"Small");
    EXPECT_NE(dialog.Edit(kName), nullptr);
    EXPECT_NE(dialog.Combo(kChoice), nullptr);
    EXPECT_EQ(dialog.Combo(kName), nullptr);  // an edit is not a list
    EXPECT_EQ(dialog.ControlId("IDC_NOTE"), kNote);
    EXPECT_EQ(dialog.Control(kNote)->objectName(), u"IDC_NOTE");
    EXPECT_EQ(dialog.ControlId("IDC_MISSING"), -1);
    EXPECT_EQ(dialog.Control(res::IDC_STATIC), nullptr);  // plain labels are not looked up
    EXPECT_EQ(dialog.Control(4711), nullptr);
    // isHidden is asked because the dialog itself is not shown: isVisible would be false for the
    // other controls as well.
    EXPECT_TRUE(dialog.Control(kResult)->isHidden());
}

TEST(TemplateDialog, LeavesOutMenuEntriesWithoutAPlaceAndKeepsTheRest) {
    SmallDialog dialog;
    ASSERT_NE(dialog.MenuBar(), nullptr);
    ASSERT_NE(dialog.MenuAction(kOpen), nullptr);
    EXPECT_EQ(dialog.MenuAction(kOpen)->text(), u"Open");
    ASSERT_NE(dialog.MenuAction(kDeep), nullptr);
    EXPECT_EQ(dialog.MenuAction(kOrphan), nullptr);
    EXPECT_EQ(dialog.MenuAction(40004), nullptr);
    const QList<QAction*> file = dialog.MenuBar()->actions().front()->menu()->actions();
    // Open, the separator and More; Deep sits one level further down and does not count.
    ASSERT_EQ(file.size(), 3);
    EXPECT_TRUE(file[1]->isSeparator());
}

TEST(TemplateDialog, WithoutATemplateIsAnEmptyWindow) {
    SmallDialog dialog(nullptr);
    EXPECT_EQ(dialog.Control(kName), nullptr);
    EXPECT_EQ(dialog.Selection(kChoice), -1);
    dialog.ShowControl(kName, true);
    dialog.Select(kChoice, 1);
    // Text is assigned to, so even an unknown id must yield something to write into. The value
    // must not survive, or a later call would read a text that belongs to no control.
    dialog.Text(kName) = u"lost"_s;
    EXPECT_TRUE(dialog.Text(kName).isEmpty());  // a dummy that forgets what it was given
    dialog.UpdateData(false);
    dialog.UpdateData(true);
}

struct ButtonCase {
    int id;
    int result;
};

TEST(TemplateDialog, OkAcceptsAndCancelRejects) {
    for (const ButtonCase& c :
         {ButtonCase{res::IDOK, QDialog::Accepted}, ButtonCase{res::IDCANCEL, QDialog::Rejected}}) {
        SmallDialog dialog;
        // Rejected is 0, which is also the result a QDialog starts with; -1 makes sure that Cancel
        // has set it.
        dialog.setResult(-1);
        Button(dialog, c.id)->click();
        EXPECT_EQ(dialog.result(), c.result) << c.id;
    }
}

TEST(TemplateDialog, DefaultButtonComesFromTheTemplateOrIsNone) {
    SmallDialog marked;
    EXPECT_TRUE(Button(marked, res::IDOK)->isDefault());
    EXPECT_FALSE(Button(marked, res::IDCANCEL)->isDefault());

    SmallDialog none(&kDialog, DefaultButton::None);
    for (int id : {res::IDOK, res::IDCANCEL}) {
        EXPECT_FALSE(Button(none, id)->isDefault()) << id;
        // A push button in a QDialog has autoDefault on from the start, so clearing isDefault
        // alone would still let Enter press it.
        EXPECT_FALSE(Button(none, id)->autoDefault()) << id;
    }
}

TEST(TemplateDialog, BindsTheTextsOfEditsEditableListsAndMarkedLabelsOnly) {
    SmallDialog dialog;
    dialog.Edit(kName)->setText(u"typed"_s);
    qobject_cast<QPlainTextEdit*>(dialog.Control(kNote))->setPlainText(u"one\ntwo"_s);
    dialog.Combo(kChoice)->setEditText(u"free"_s);
    // The label is changed after it was built, so a copy made by UpdateData(true) would show up as
    // "shown" in the last check.
    qobject_cast<QLabel*>(dialog.Control(kResult))->setText(u"shown"_s);
    dialog.UpdateData(true);
    EXPECT_EQ(dialog.Text(kName), u"typed");
    EXPECT_EQ(dialog.Text(kNote), u"one\r\ntwo");  // the member keeps the texts' line breaks
    EXPECT_EQ(dialog.Text(kChoice), u"free");
    EXPECT_EQ(dialog.Text(kCaption), u"caption");
    EXPECT_TRUE(dialog.Text(kResult).isEmpty());  // a label without binding has no member
}

struct ListWrite {
    const char16_t* member;
    int selection;
    const char16_t* shown;
};

// A list selects the first item that begins with the member text, ignoring case.
const ListWrite kListWrites[] = {
    {u"beta", 1, u"beta"},
    {u"BE", 1, u"beta"},
    {u"Beta t", 2, u"Beta two"},
    {u"gamma", -1, u"gamma"},
};

// An item shorter than the text does not match: "Beta t" passes over "beta" and takes item 2,
// while "BE" fits items 1 and 2 and takes 1. A match shows the item in its own spelling. Without
// one, as for "gamma", nothing is selected and the text stays in the edit.
TEST(TemplateDialog, WritingAListSelectsTheFirstItemThatBeginsWithTheText) {
    for (const ListWrite& c : kListWrites) {
        SmallDialog dialog;
        dialog.Text(kChoice) = QString::fromUtf16(c.member);
        dialog.UpdateData(false);
        EXPECT_EQ(dialog.Selection(kChoice), c.selection)
            << QString::fromUtf16(c.member).toStdString();
        EXPECT_EQ(dialog.Combo(kChoice)->currentText(), QString::fromUtf16(c.shown));
    }
}

TEST(TemplateDialog, WritingTouchesOnlyTextsThatDifferAndSendsNoNotification) {
    SmallDialog dialog;
    QLineEdit* name = dialog.Edit(kName);
    dialog.Text(kName) = u"same"_s;
    dialog.UpdateData(false);
    // QLineEdit::setText moves the cursor to the end, which is 4 for "same", so a needless write
    // would show as a change from 3.
    name->setCursorPosition(3);
    const QSignalSpy changes(name, &QLineEdit::textChanged);

    dialog.UpdateData(false);  // nothing differs: the cursor stays where the user left it
    EXPECT_EQ(name->cursorPosition(), 3);

    dialog.Text(kName) = u"other"_s;
    dialog.UpdateData(false);
    EXPECT_EQ(name->text(), u"other");
    EXPECT_EQ(name->cursorPosition(), 0);
    // The spy covers both later writes. The second does change the text, but it must not be
    // reported as if the user had typed it.
    EXPECT_EQ(changes.count(), 0);
}

TEST(TemplateDialog, SelectAndFillChangeListsWithoutNotifications) {
    SmallDialog dialog;
    const QSignalSpy activated(dialog.Combo(kChoice), &QComboBox::currentIndexChanged);
    dialog.Select(kChoice, 2);
    EXPECT_EQ(dialog.Selection(kChoice), 2);
    dialog.Select(kChoice, 7);  // out of range: no selection
    EXPECT_EQ(dialog.Selection(kChoice), -1);
    // A combo box filled from empty selects its first item by itself, so ending without a
    // selection, and without a signal, takes care in FillList.
    dialog.FillList(kChoice, {u"x"_s, u"y"_s});
    EXPECT_EQ(dialog.Combo(kChoice)->count(), 2);
    EXPECT_EQ(dialog.Selection(kChoice), -1);
    EXPECT_EQ(activated.count(), 0);
}

// Left to itself, an editable QComboBox takes the typed text on Enter as a choice, by selecting a
// match or adding an item, and emits activated. Here "alp" stays as typed, neither completed to
// "alpha" nor reported.
TEST(TemplateDialog, EnterInAnEditableListsTextIsSwallowed) {
    SmallDialog dialog;
    const QSignalSpy activated(dialog.Combo(kChoice), &QComboBox::activated);
    dialog.Combo(kChoice)->setEditText(u"alp"_s);
    QTest::keyClick(dialog.Combo(kChoice)->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(activated.count(), 0);
    EXPECT_EQ(dialog.Combo(kChoice)->currentText(), u"alp");
}

}  // namespace
}  // namespace torvex::test
