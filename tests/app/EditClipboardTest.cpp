// The Edit commands and the clipboard keys on every kind of control, with clipboard contents a
// user can leave behind: nothing, an image only, a format no control reads, huge text, text with
// line breaks and NUL characters.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "form/TorvexDlg.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "tests/form/FormUser.h"

namespace torvex {
namespace {

// Holds a factory instead of a finished QMimeData because the clipboard takes ownership of what it
// is given, and one test run fills it 13 times: once at the start, then before each of the 4
// commands and 8 keys.
struct ClipboardContent {
    const char* name;
    std::function<QMimeData*()> make;  // nullptr: the clipboard is cleared
    bool holdsText;
};

void PrintTo(const ClipboardContent& c, std::ostream* os) {
    *os << c.name;
}

// What a desktop's clipboard gives when nothing was copied: data without a single format.
QMimeData* NoFormat() {
    return new QMimeData;
}

QMimeData* ImageOnly() {
    auto* data = new QMimeData;
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    data->setImageData(image);
    return data;
}

QMimeData* UnknownFormatOnly() {
    auto* data = new QMimeData;
    data->setData(QStringLiteral("application/x-unknown"), QByteArray("\x01\x02", 2));
    return data;
}

QMimeData* Text(const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

// Cleared and Empty take different routes: the first calls clear(), the second sets a data object
// without formats. HugeText is 10 characters repeated 20,000 times, so 200,000 characters.
const ClipboardContent kContents[] = {
    {"Cleared", nullptr, false},
    {"Empty", NoFormat, false},
    {"ImageOnly", ImageOnly, false},
    {"UnknownFormatOnly", UnknownFormatOnly, false},
    {"HugeText", [] { return Text(QStringLiteral("12345.678 ").repeated(20'000)); }, true},
    {"TextWithCrAndNul",
     [] { return Text(QStringLiteral("12\r3\n4") + QChar(u'\0') + QStringLiteral("5\r\n")); },
     true},
};

struct ControlCase {
    const char* name;
    int id;
};

void PrintTo(const ControlCase& c, std::ostream* os) {
    *os << c.name;
}

const ControlCase kControls[] = {
    {"VerdictBox", res::IDC_VERDICT_TEXT},
    {"InputEdit", res::IDC_DECEL_RATIO},
    {"ResultField", res::IDC_R_TOTAL_INERTIA},
    {"EditableList", res::IDC_MOTOR_MODEL},
    {"List", res::IDC_MECHANISM},
};

const int kMenuCommands[] = {res::IDM_EDIT_PASTE, res::IDM_EDIT_CUT, res::IDM_EDIT_COPY,
                             res::IDM_EDIT_CLEAR};

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Ctrl+V and Shift+Insert are both paste shortcuts, so both are pressed.
const Key kKeys[] = {
    {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier},
    {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_Delete, Qt::NoModifier}, {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Backspace, Qt::NoModifier},
};

// Puts `text` into an edit, with the cursor at its end or all of it selected.
void SetText(QWidget* control, const QString& text, bool selected) {
    // An editable combo box is replaced by its inner line edit. A plain drop-down list has none,
    // matches neither cast below and keeps its text.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        control = combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
        if (selected)
            edit->selectAll();
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        // setPlainText leaves the cursor at the start, so this branch has to move it;
        // QLineEdit::setText already puts it at the end.
        box->setPlainText(text);
        if (selected)
            box->selectAll();
        else
            box->moveCursor(QTextCursor::End);
    }
}

void FillClipboard(const ClipboardContent& content) {
    // An empty std::function throws when called, so the row without a factory has to branch to
    // clear().
    if (content.make)
        QApplication::clipboard()->setMimeData(content.make());
    else
        QApplication::clipboard()->clear();
}

using EditParam = std::tuple<ClipboardContent, ControlCase>;

class EditWithAnyClipboard : public ::testing::TestWithParam<EditParam> {
  protected:
    void SetUp() override {
        dialog.show();
        // Keyboard focus needs an active window; without this the focus check in the test could
        // fail.
        QApplication::setActiveWindow(&dialog);
        // The motor and the mechanism show the input edits.
        for (int id : {res::IDC_MOTOR_MODEL, res::IDC_MECHANISM}) {
            dialog.Combo(id)->setCurrentIndex(0);
            // setCurrentIndex does not emit activated, which Qt keeps for choices made by the
            // user, so the signal is sent by hand to run the dialog's handlers.
            emit dialog.Combo(id)->activated(0);
        }
    }

    void Run(int command) { dialog.MenuAction(command)->trigger(); }

    // Declared before the dialog, which is constructed with it and therefore has to be destroyed
    // first.
    ProgramState state;
    CTorvexDlg dialog{state, res::JapaneseResources()};
};

TEST_P(EditWithAnyClipboard, NeverCrashesAndPastesOnlyText) {
    const auto& [content, controlCase] = GetParam();
    QWidget* control = dialog.Control(controlCase.id);
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->isVisible());
    control->setFocus();
    ASSERT_TRUE(control->hasFocus());
    // Keys go to the widget that really holds the focus, which may differ from the control if that
    // hands its focus on.
    QWidget* keyTarget = QApplication::focusWidget();
    SetText(control, QStringLiteral("42"), false);
    // Read back instead of assumed to be "42", because SetText leaves a non-editable list
    // unchanged.
    const QString before = test::ShownText(control);

    // Pasting what holds no text changes nothing.
    FillClipboard(content);
    Run(res::IDM_EDIT_PASTE);
    QTest::keyClick(keyTarget, Qt::Key_V, Qt::ControlModifier);
    // With text on the clipboard the outcome depends on the kind of control, so no result is
    // compared.
    if (!content.holdsText) {
        EXPECT_EQ(test::ShownText(control), before);
    }

    // Cut and copy can replace the clipboard and the commands can change the text, so both are set
    // again before each step. The text is selected to give cut, copy and clear something to work
    // on.
    for (int command : kMenuCommands) {
        FillClipboard(content);
        SetText(control, QStringLiteral("42"), true);
        Run(command);
    }
    for (const Key& key : kKeys) {
        FillClipboard(content);
        SetText(control, QStringLiteral("42"), true);
        QTest::keyClick(keyTarget, key.key, key.modifiers);
    }
    // The loops above check no text; getting here with the dialog still open is the result they
    // are run for.
    EXPECT_TRUE(dialog.isVisible());
}

// Six contents by five controls give 30 tests, with names such as Cleared_VerdictBox.
INSTANTIATE_TEST_SUITE_P(Controls, EditWithAnyClipboard,
                         ::testing::Combine(::testing::ValuesIn(kContents),
                                            ::testing::ValuesIn(kControls)),
                         [](const ::testing::TestParamInfo<EditParam>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace torvex
