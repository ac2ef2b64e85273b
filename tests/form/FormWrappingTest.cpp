// The status line beside Calculate and the verdict box wrap their texts between words, in both
// languages, and the verdict box shows the out-of-date note with two messages whole.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <functional>
#include <ostream>

#include "base/qt/Utf8Text.h"
#include "engine/CaseInputs.h"
#include "form/WrappedText.h"
#include "res/CaseFieldLabels.h"
#include "res/MessageIds.h"
#include "res/ResourceIds.h"
#include "tests/BuiltEnglish.h"
#include "tests/form/FormUser.h"

namespace torvex::test {
namespace {

using namespace res;
using namespace Qt::StringLiterals;

// Japanese characters that end the word before them: punctuation, closing brackets, small kana
// and the long vowel mark; and hiragana, which in these texts are particles and endings.
bool EndsTheWordBefore(QChar c) {
    static const QString kClosing = u"。、．，：）」』ーぁぃぅぇぉっゃゅょァィゥェォッャュョ"_s;
    return kClosing.contains(c) || (c.unicode() >= 0x3041 && c.unicode() <= 0x309F);
}

// The lines `text` starting at each line start breaks in the middle of a word: a Japanese line
// that starts with a character that belongs to the word before, or a Latin line that does not
// follow a space.
QStringList BreaksInWords(const QString& text, const QList<qsizetype>& lineStarts) {
    QStringList broken;
    for (const qsizetype start : lineStarts) {
        if (start == 0)
            continue;
        const QChar c = text[start];
        const QChar before = text[start - 1];
        const bool latin = c.unicode() < 0x3000 && before.unicode() < 0x3000;
        if (EndsTheWordBefore(c) || (latin && !before.isSpace()))
            broken << text.left(start) + u" / "_s + text.mid(start);
    }
    return broken;
}

// The line starts of a label's text as the label draws it, wrapping words in its width.
QList<qsizetype> LabelLineStarts(const QLabel& label) {
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QList<qsizetype> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        starts << line.textStart();
    }
    layout.endLayout();
    return starts;
}

struct StatusCase {
    const char* name;
    bool english;
    std::function<void(FormUser&)> enter;
};

void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.name;
}

// A form in the language of `english`, shown.
struct ShownForm {
    explicit ShownForm(bool english) : user(state, english ? BuiltEnglish() : JapaneseResources()) {
        user.dialog->show();
    }
    ProgramState state;
    FormUser user;
};

void TypeBadSpeed(FormUser& user) {
    EnterWorkedBaseCase(user);
    user.Type(IDC_SPEED, u"12abc"_s);
}

void LeaveScrewDiameterHidden(FormUser& user) {
    ChooseMechanism(user, kBallScrewHorizontal);
    user.Choose(IDC_MECH_MASS_MODE, 1);
    for (const TypedText& typed : kWorkedBaseCaseTexts)
        user.Type(typed.id, QString::fromUtf8(typed.text));
    user.Type(IDC_MECH_FIELD5, u""_s);
    user.Choose(IDC_MECH_MASS_MODE, 0);
}

void TypeEfficiencyAbove100(FormUser& user) {
    EnterWorkedBaseCase(user);
    user.Choose(IDC_RED1_TYPE, 1);
    user.Type(IDC_RED1_EFFICIENCY, u"150"_s);
}

const StatusCase kStatusCases[] = {
    {"FreshJapanese", false, [](FormUser&) {}},
    {"FreshEnglish", true, [](FormUser&) {}},
    {"IncompleteJapanese", false, [](FormUser& user) { ChooseMechanism(user, kRotaryTable); }},
    {"IncompleteEnglish", true, [](FormUser& user) { ChooseMechanism(user, kRotaryTable); }},
    {"NotANumberJapanese", false, TypeBadSpeed},
    {"NotANumberEnglish", true, TypeBadSpeed},
    {"HiddenFieldJapanese", false, LeaveScrewDiameterHidden},
    {"HiddenFieldEnglish", true, LeaveScrewDiameterHidden},
    {"PercentageJapanese", false, TypeEfficiencyAbove100},
    {"PercentageEnglish", true, TypeEfficiencyAbove100},
};

class StatusLine : public testing::TestWithParam<StatusCase> {};

TEST_P(StatusLine, BreaksBetweenWordsAndShowsTheTextWhole) {
    ShownForm form(GetParam().english);
    GetParam().enter(form.user);
    const auto* label = qobject_cast<QLabel*>(form.user.dialog->Control(IDC_INPUT_STATUS));
    ASSERT_FALSE(label->text().isEmpty());
    EXPECT_EQ(BreaksInWords(label->text(), LabelLineStarts(*label)).join(u"\n"_s).toStdString(),
              "");
    EXPECT_TRUE(label->toolTip().isEmpty()) << label->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(States, StatusLine, testing::ValuesIn(kStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What the verdict box shows, line by line as its document lays it out.
QStringList BoxBreaksInWords(const QPlainTextEdit& box) {
    QStringList broken;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        QList<qsizetype> starts;
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            starts << block.layout()->lineAt(i).textStart();
        broken << BreaksInWords(block.text(), starts);
    }
    return broken;
}

QPlainTextEdit* VerdictBox(FormUser& user) {
    return qobject_cast<QPlainTextEdit*>(user.dialog->Control(IDC_VERDICT_TEXT));
}

// The verdict box of a case calculated with an unusable input, after a change of another input:
// the out-of-date note above messages, one naming the input.
TEST(VerdictBox, ShowsTheNoteAndAMessageBetweenWords) {
    for (const bool english : {false, true}) {
        ShownForm form(english);
        TypeBadSpeed(form.user);
        form.user.Click(IDC_CALCULATE);
        form.user.Type(IDC_LOAD_WEIGHT, u"2"_s);
        QPlainTextEdit* box = VerdictBox(form.user);
        ASSERT_GE(box->toPlainText().count(u'\n'), 2) << box->toPlainText().toStdString();
        QApplication::processEvents();
        EXPECT_EQ(BoxBreaksInWords(*box).join(u"\n"_s).toStdString(), "") << english;
        EXPECT_EQ(box->verticalScrollBar()->maximum(), 0) << english;
    }
}

// The worst case the box must show whole: the out-of-date note and the two longest messages of
// the verdict, an input named by the longest label of the form.
QString WorstVerdict(const ResourceSet& resources) {
    const auto text = [&resources](int id) { return FromUtf8(resources.string(id)).trimmed(); };
    QString longestLabel;
    for (int field = 0; field < static_cast<int>(kCaseInputs.size()); ++field) {
        const QString label =
            FromUtf8(CaseInputLabel(resources, SizingCase{}, Mechanism::BallScrewVertical, field));
        if (label.size() > longestLabel.size())
            longestLabel = label;
    }
    QStringList messages{text(IDS_INERTIA_NG),
                         text(IDS_SPEED_NG),
                         text(IDS_TORQUE_NG),
                         text(IDS_TORQUE_CAUTION),
                         text(IDS_VERDICT_INPUT_UNUSABLE).arg(longestLabel),
                         text(IDS_VERDICT_RESULT_NOT_FINITE)};
    std::ranges::sort(messages,
                      [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return QStringList{text(IDS_RESULTS_OUT_OF_DATE), messages[0], messages[1]}.join(u'\n');
}

TEST(VerdictBox, ShowsTheNoteAndTheTwoLongestMessagesWithoutAScrollBar) {
    for (const bool english : {false, true}) {
        ShownForm form(english);
        QPlainTextEdit* box = VerdictBox(form.user);
        const QString verdict = WorstVerdict(form.user.dialog->Resources());
        FitWrappedBox(*box, verdict);
        box->setPlainText(verdict);
        QApplication::processEvents();
        EXPECT_EQ(box->verticalScrollBar()->maximum(), 0)
            << verdict.toStdString() << " " << box->font().pixelSize() << " "
            << box->font().stretch() << " " << box->viewport()->height();
        EXPECT_EQ(BoxBreaksInWords(*box).join(u"\n"_s).toStdString(), "") << english;
    }
}

}  // namespace
}  // namespace torvex::test
