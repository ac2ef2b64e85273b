#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "casefile/CaseFileCodec.h"
#include "casefile/Utf.h"
#include "engine/SizingResult.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "tests/TorvexDlgTestAccess.h"
#include "tests/form/FormUser.h"

namespace torvex {
namespace {

using namespace res;
using test::FormUser;

// A vertical ball screw behind a 1:3 gear on KX20-B: with a 500 kg table it cannot lift
// (torque ratio 321.304 %, "NG"); with no table it passes at 8.261 %.
const QString kLiftCase = QStringLiteral(TORVEX_EXAMPLES "/ballscrew-vertical-gear.tvx");
constexpr std::size_t kTableMassField = 22;  // the table mass's place in a case file
const QString kFullWidth500 = QStringLiteral(u"\uFF15\uFF10\uFF10");

// Types `text` as key presses, each carrying its character the way an input method sends it.
void TypeAsKeys(QLineEdit& edit, const QString& text) {
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Types `text` as an input method does: composed first, then committed in one piece.
void TypeAsInputMethodCommit(QLineEdit& edit, const QString& text) {
    QInputMethodEvent composing(text, {});
    QCoreApplication::sendEvent(&edit, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(&edit, &commit);
}

struct TypingPath {
    const char* name;
    std::function<void(QLineEdit&, const QString&)> type;
};

void PrintTo(const TypingPath& path, std::ostream* os) {
    *os << path.name;
}

// Main dialogs whose File > Open answers with a prepared path.
class TypedNumbers : public ::testing::Test {
  public:
    void SetUp() override { Answer(form); }

    void Answer(FormUser& user) {
        TorvexDlgTestAccess::FileSteps(*user.dialog) = {
            [this](QWidget*, const QString&, const QString&) { return openPath; },
            [](QWidget*, const QString&, const QString&) { return QString(); },
            [](QPrinter&, QWidget*) { return false; },
            [this](QWidget*, const QString& message) { messages << message; },
            {},  // a changed case is replaced without a question
        };
    }

    void Open(FormUser& user, const QString& path) {
        openPath = path;
        user.Command(IDM_FILE_OPEN);
        ASSERT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    }

    // Every result text a form shows.
    static std::vector<QString> Results(const FormUser& user) {
        std::vector<QString> results;
        for (const ResultField& field : kResultFields)
            results.push_back(user.Shown(user.dialog->ControlId(field.control)));
        return results;
    }

    // The lift case opened in `user`'s fresh form, its table mass typed anew, then calculated.
    std::vector<QString> LiftResults(FormUser& user,
                                     const std::function<void(QLineEdit&)>& typeMass) {
        Answer(user);
        Open(user, kLiftCase);
        QLineEdit& mass = *user.dialog->Edit(IDC_LOAD_WEIGHT);
        mass.selectAll();
        QTest::keyClick(&mass, Qt::Key_Delete);
        typeMass(mass);
        user.Click(IDC_CALCULATE);
        return Results(user);
    }

    ProgramState state;
    FormUser form{state};
    QString openPath;
    QStringList messages;
};

class TypedFullWidthNumber : public TypedNumbers,
                             public ::testing::WithParamInterface<TypingPath> {};

TEST_P(TypedFullWidthNumber, BecomesAsciiAndCalculatesAsAsciiDoes) {
    ProgramState asciiState;
    FormUser asciiForm(asciiState);
    const std::vector<QString> ascii = LiftResults(
        asciiForm, [](QLineEdit& mass) { QTest::keyClicks(&mass, QStringLiteral("500")); });
    ASSERT_EQ(asciiForm.Shown(IDC_R_TORQUE_RATIO), QStringLiteral("321.304"));
    ASSERT_EQ(asciiForm.Shown(IDC_VERDICT_MARK), QStringLiteral("NG"));

    const std::vector<QString> fullWidth =
        LiftResults(form, [](QLineEdit& mass) { GetParam().type(mass, kFullWidth500); });
    EXPECT_EQ(form.Shown(IDC_LOAD_WEIGHT), QStringLiteral("500"));
    EXPECT_EQ(form.Shown(IDC_R_TORQUE_RATIO), QStringLiteral("321.304"));
    EXPECT_EQ(form.Shown(IDC_VERDICT_MARK), QStringLiteral("NG"));
    EXPECT_EQ(fullWidth, ascii);
}

INSTANTIATE_TEST_SUITE_P(Paths, TypedFullWidthNumber,
                         testing::Values(TypingPath{"KeyPresses", TypeAsKeys},
                                         TypingPath{"InputMethodCommit", TypeAsInputMethodCommit}),
                         [](const auto& info) { return std::string(info.param.name); });

// Signs, decimal point, exponent mark and the ideographic full stop arrive as ASCII; other
// full-width characters stay, so the text still shows what does not read as a number.
TEST_F(TypedNumbers, ConvertOnlyTheCharactersOfANumber) {
    QLineEdit& speed = *form.dialog->Edit(IDC_SPEED);
    TypeAsInputMethodCommit(speed, QStringLiteral(u"\uFF0D\uFF11\uFF0E\uFF15\uFF45\uFF0B\uFF12"));
    EXPECT_EQ(speed.text(), QStringLiteral("-1.5e+2"));

    speed.clear();
    TypeAsKeys(speed, QStringLiteral(u"\u2212\uFF12\u3002\uFF15\uFF25\uFF0D\uFF11\uFF4B\uFF47"));
    EXPECT_EQ(speed.text(), QStringLiteral(u"-2.5E-1\uFF4B\uFF47"));
}

TEST_F(TypedNumbers, KeepTheCursorWhereTheCharacterWasTyped) {
    QLineEdit& distance = *form.dialog->Edit(IDC_DISTANCE);
    TypeAsKeys(distance, QStringLiteral(u"\uFF11\uFF12"));
    distance.setCursorPosition(1);
    TypeAsInputMethodCommit(distance, QStringLiteral(u"\uFF13"));
    EXPECT_EQ(distance.text(), QStringLiteral("132"));
    EXPECT_EQ(distance.cursorPosition(), 2);
}

// The motor model's text is a name, not a number: typed full-width characters stay.
TEST_F(TypedNumbers, LeaveTheMotorModelTextAlone) {
    QLineEdit& model = *form.dialog->Combo(IDC_MOTOR_MODEL)->lineEdit();
    model.clear();
    TypeAsInputMethodCommit(model, QStringLiteral(u"KX\uFF12\uFF10"));
    EXPECT_EQ(model.text(), QStringLiteral(u"KX\uFF12\uFF10"));
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A case file keeps one 8-bit character per UTF-16 unit, its low byte, so full-width digits
// written into a file by another program come back as control characters. They open as the
// file's reader reads them, unconverted, and read as no number, as for the command-line sizer.
TEST_F(TypedNumbers, OpenACaseFileTextAsStored) {
    const QByteArray bytes = ReadAll(kLiftCase);
    const auto fields = DecodeCaseFile(std::span<const unsigned char>(
        reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size())));
    ASSERT_TRUE(fields);
    CaseTexts texts;
    for (std::size_t i = 0; i < fields->size() && i < texts.size(); ++i)
        texts[i] = Utf8ToUtf16((*fields)[i]);
    texts[kTableMassField] = kFullWidth500.toStdU16String();
    const auto image = EncodeCaseFile(texts);
    ASSERT_TRUE(image);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full-width.tvx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(image->data()), qsizetype(image->size()));
    file.close();

    const QString stored = QStringLiteral(u"\u0015\u0010\u0010");
    Open(form, path);
    EXPECT_EQ(form.Shown(IDC_LOAD_WEIGHT), stored);
    form.Click(IDC_CALCULATE);
    EXPECT_EQ(form.Shown(IDC_LOAD_WEIGHT), stored);
    EXPECT_EQ(form.Shown(IDC_R_TORQUE_RATIO), QStringLiteral("8.261"));
    // The stored text is no number: the figures read it as 0, the verdict names the field.
    EXPECT_EQ(form.Shown(IDC_VERDICT_MARK), QStringLiteral("NG"));
    EXPECT_TRUE(form.Shown(IDC_VERDICT_TEXT).startsWith(u"使用不可：\u3000「テーブル重量」"))
        << form.Shown(IDC_VERDICT_TEXT).toStdString();
}

// Texts the program puts into the fields itself are shown as written.
TEST_F(TypedNumbers, LeaveTheProgramsOwnTextsAlone) {
    form.dialog->Text(IDC_LOAD_WEIGHT) = kFullWidth500;
    form.dialog->UpdateData(false);
    EXPECT_EQ(form.Shown(IDC_LOAD_WEIGHT), kFullWidth500);
}

}  // namespace
}  // namespace torvex
